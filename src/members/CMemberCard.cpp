/*
 * Writes a member's ID, name and position to a card and reads them back, using the handle that
 * checkReader obtains. Both directions share one layout: the ID in bytes 1 and 2, high byte first,
 * the name's length at 4 and its text from 5, the position's length at 21 and its text from 22.
 * Texts are GB18030, and the lengths count bytes, not characters.
 */
#include "members/CMemberCard.h"

#include "platform/cardreader/CardReader.h"

#include <QLoggingCategory>
#include <QStringDecoder>
#include <QStringEncoder>

Q_LOGGING_CATEGORY(lcMemberCard, "kel.members.card", QtInfoMsg)

namespace CMemberCard {

// Encodes one character at a time, a surrogate pair as one, so the limit never cuts a character in
// half: with a limit of 5, three two-byte characters keep 4 bytes.
QByteArray cardText(const QString& text, int limit)
{
    QStringEncoder encoder("GB18030");
    QByteArray kept;
    for (int i = 0; i < text.size();) {
        const int len = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const QByteArray one = encoder.encode(QStringView(text).mid(i, len));
        if (kept.size() + one.size() > limit)
            break;
        kept += one;
        i += len;
    }
    return kept;
}

QString decodeCardText(const QByteArray& bytes, CardText field)
{
    // Only a name ends at its first zero byte; -1 means the bytes are decoded whole.
    const qsizetype end = field == CardText::Name ? bytes.indexOf('\0') : -1;
    QStringDecoder decoder("GB18030");
    return decoder.decode(end < 0 ? bytes : bytes.left(end));
}

ReaderCheck checkReader(int& handle, int& status)
{
    handle = IC_InitComm(100);
    if (handle < 0)
        return ReaderCheck::NoReader;
    // Narrowing to 16 bits restores the sign: 65535 becomes -1 and counts as an error.
    status = qint16(IC_Status(handle));
    if (status < 0)
        return ReaderCheck::ReaderError;
    if (status == 1)
        return ReaderCheck::NoCard;
    if (IC_Check_24C64(handle) < 0)
        return ReaderCheck::WrongCard;
    return ReaderCheck::Ok;
}

static bool writeBytes(int handle, int offset, const QByteArray& bytes)
{
    return IC_Write(handle, offset, int(bytes.size()), reinterpret_cast<const unsigned char*>(bytes.constData())) >= 0;
}

WriteResult writeMember(int handle, int id, const QString& name, const QString& position)
{
    // The card holds 12 bits of the ID; a cut ID would seat somebody else.
    if (id < 0 || id > kMaxCardId)
        return WriteResult::IdTooLarge;
    const QByteArray nameBytes = cardText(name, kNameArea);
    const QByteArray positionBytes = cardText(position, kPositionArea);
    qCDebug(lcMemberCard) << "name bytes on the card:" << nameBytes.size();
    QByteArray idBytes;
    // ID 1234 (0x04D2) is stored as 0x04 and 0xD2 and read back as 4 * 256 + 210. The high byte is
    // at most 0x0F, so it never looks like the 0xFF that readMember takes for an empty card.
    idBytes.append(char((id & 0x0F00) >> 8));
    idBytes.append(char(id & 0xFF));
    const bool written = writeBytes(handle, 0, QByteArray(1, '\0')) && writeBytes(handle, 1, idBytes)
        && writeBytes(handle, 3, QByteArray(1, '\0')) && writeBytes(handle, 4, QByteArray(1, char(nameBytes.size())))
        && writeBytes(handle, 5, nameBytes) && writeBytes(handle, 21, QByteArray(1, char(positionBytes.size())))
        && writeBytes(handle, 22, positionBytes);
    if (!written)
        return WriteResult::Failed;
    IC_DevBeep(handle, 20);
    return WriteResult::Ok;
}

static bool readBytes(int handle, int offset, int length, QByteArray& out)
{
    out = QByteArray(length, '\0');
    return IC_Read(handle, offset, length, reinterpret_cast<unsigned char*>(out.data())) >= 0;
}

ReadResult readMember(int handle, Content& content)
{
    QByteArray id, l1, name, l2, position;
    if (!readBytes(handle, 1, 2, id))
        return ReadResult::Failed;
    if (uchar(id.at(0)) == 0xFF)
        return ReadResult::Empty;
    // The reads run left to right, so each length byte is there before the text read that needs
    // it.
    if (!readBytes(handle, 4, 1, l1) || !readBytes(handle, 5, uchar(l1.at(0)), name)
        || !readBytes(handle, 21, 1, l2) || !readBytes(handle, 22, uchar(l2.at(0)), position))
        return ReadResult::Failed;
    content.id = uchar(id.at(0)) * 256 + uchar(id.at(1));
    content.name = decodeCardText(name, CardText::Name);
    content.position = decodeCardText(position, CardText::Position);
    return ReadResult::Ok;
}

}
