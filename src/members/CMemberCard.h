#ifndef KEL_MEMBERS_CMEMBERCARD_H
#define KEL_MEMBERS_CMEMBERCARD_H

#include <QByteArray>
#include <QString>

// The member IC card layout (a 24C64 card, big-endian numbers):
//   0 00 | 1-2 member ID (12 bits) | 3 00 | 4 name length | 5..20 name |
//   21 position length | 22.. position
// Texts are GB18030. Byte 1 = FF marks an erased card.
namespace CMemberCard {

constexpr int kMaxCardId = 4095;
constexpr int kNameArea = 16;
constexpr int kPositionArea = 255;

enum class ReaderCheck { Ok, NoReader, ReaderError, NoCard, WrongCard };
enum class ReadResult { Ok, Empty, Failed };
enum class WriteResult { Ok, IdTooLarge, Failed };

// The GB18030 bytes of a text, cut after the last whole character that fits.
QByteArray cardText(const QString& text, int limit);
// GB18030 bytes read from a card. The name's area is padded, so a zero
// byte ends it; the position has its exact length and is decoded whole.
enum class CardText { Name, Position };
QString decodeCardText(const QByteArray& bytes, CardText field);

// Opens the reader and checks reader and card; the handle and status are
// reported back for the caller to keep.
ReaderCheck checkReader(int& handle, int& status);

// The seven writes of a member card, then the reader's beep. A failed write
// stops there without the beep.
WriteResult writeMember(int handle, int id, const QString& name, const QString& position);

struct Content {
    int id = 0;
    QString name;
    QString position;
};
ReadResult readMember(int handle, Content& content);

}

#endif
