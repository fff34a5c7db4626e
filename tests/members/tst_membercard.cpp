// Member cards written to and read from a real 24C64 card image file through
// the card reader layer and the member browser's card commands.

#include "support/MeetingTestSupport.h"
#include "support/MemberViews.h"
#include "support/PromptAnswers.h"

#include "members/CDlgAlterMember.h"
#include "members/CDlgBrowsePhoto.h"
#include "members/CMember.h"
#include "members/CMemberCard.h"
#include "members/CMemberMgr.h"
#include "members/CMyListWidget.h"
#include "members/MemberGlobals.h"
#include "platform/cardreader/CardReader.h"
#include "scene/SceneGlobals.h"
#include "scene/SceneNotices.h"
#include "support/TestHelpers.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using KelTest::hex;

// One message box the member browser raised, kept so that a test can check how many boxes came up
// as well as their exact wording.
struct Message {
    QString title;
    QString text;
};

}

// Every test starts from an empty member list and a blank card of 0xFF bytes. Boxes and dialogs
// are caught by handlers instead of waiting for a user, and land in m_messages and m_shown.
// Written cards are compared with literal bytes as well as read back, so a mistake shared by the
// writing and the reading side cannot cancel itself out.
class TestMemberCard : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void writtenCardBytes_data();
    void writtenCardBytes();
    void idAboveTwelveBitsIsRefused();
    void readerStates_data();
    void readerStates();
    void noCardCreatesNoImage();
    void emptyCardIsReported();
    void readOnlyImageFailsTheWrite();
    void readShowsTheCardDialog_data();
    void readShowsTheCardDialog();
    void cardTextsAreDecoded_data();
    void cardTextsAreDecoded();
    void onlyTheFirstSelectedMemberIsWritten();
    void nothingSelectedDoesNotOpenTheReader();
    void callsAreBoundsChecked();

private:
    // The tests look at the card through this path while the reader finds it through the settings
    // file, so it must name the same file that init passes to configure.
    QString imagePath() const { return g_strAppDir + QStringLiteral("card.img"); }
    void configure(const QString& imageFile);
    void writeImage(const QByteArray& bytes);
    QByteArray image() const;
    CMember* addMember(int id, const QString& name, const QString& career);
    void select(CDlgBrowsePhoto& dialog, const QList<int>& rows);

    QTemporaryDir m_dir;
    QList<Message> m_messages;
    // Only the number of entries is used. A dialog may be gone once its runner has returned, so
    // these pointers are not to be followed afterwards.
    QList<QDialog*> m_shown;
    Prompts::BoxHandler m_oldHandler;
    Prompts::DialogRunner m_oldRunner;
    // These m_last values describe the latest card dialog, and init does not reset them. A test
    // therefore checks that m_shown has one entry before it trusts them.
    QString m_lastTitle;
    QString m_lastName;
    QString m_lastPosition;
    QString m_lastPictureText;
    bool m_lastLooksReadOnly = false;
    bool m_lastEditable = false;
    QString m_lastSeatRow;
    QStringList m_lastButtons;
    bool m_lastModal = false;
    bool m_lastOkShown = false;
    bool m_lastHasPicture = false;
};

void TestMemberCard::initTestCase()
{
    QVERIFY(m_dir.isValid());
    MeetingTest::initMembers(m_dir);
}

// Sets up the reader and a blank card anew for each test and each data row, since the tests delete
// the settings file, point it elsewhere or replace the image.
void TestMemberCard::init()
{
    g_pMemberMgr->clear();
    m_messages.clear();
    m_shown.clear();
    // Records the box and answers with its first button, so a test never waits for input. The
    // handler returned here is the earlier one, which cleanup puts back.
    m_oldHandler = KelTest::answerBoxes([this](const QString& title, const QString& text, const QStringList&) {
        m_messages.append({title, text});
        return 0;
    });
    // Stands in for running the dialog: it copies what the dialog would show and returns at once.
    // The copies are needed because the tests look at them after sl_readIC has returned.
    m_oldRunner = Prompts::setDialogRunner([this](QDialog* dialog) -> int {
        m_shown.append(dialog);
        m_lastModal = dialog->isModal();
        // What the operator sees, checked while the dialog still exists.
        auto* card = qobject_cast<CDlgAlterMember*>(dialog);
        if (card) {
            m_lastTitle = card->windowTitle();
            m_lastName = card->m_pNameEdit->text();
            m_lastPosition = card->m_pPositionEdit->text();
            m_lastEditable = false;
            for (QLineEdit* edit : {card->m_pNameEdit, card->m_pPositionEdit, card->m_pSeatInfoEdit})
                m_lastEditable = m_lastEditable || (edit->isEnabled() && !edit->isReadOnly());
            // Fields that take no typing are drawn on the dialog's own
            // background, not as fields waiting for it.
            m_lastLooksReadOnly = true;
            for (QLineEdit* edit : {card->m_pNameEdit, card->m_pPositionEdit, card->m_pSeatInfoEdit}) {
                // The dialog is never shown, so its layout may not have sized the field yet. A
                // fixed size gives the sample below a known place: at one pixel per point, 200 by
                // 24 puts it at x 194, y 12, inside the frame and to the right of a short text.
                edit->resize(200, 24);
                const QImage drawn = edit->grab().toImage();
                const QColor inside = drawn.pixelColor(drawn.width() - 6, drawn.height() / 2);
                m_lastLooksReadOnly = m_lastLooksReadOnly && inside == card->palette().color(QPalette::Window);
            }
            m_lastSeatRow = card->m_pSeatInfoLabel->text() + QLatin1Char(' ') + card->m_pSeatInfoEdit->text();
            m_lastButtons.clear();
            // isHidden tells whether a button was hidden on purpose. isVisible would be false for
            // every button here, because the dialog itself is never shown.
            for (QPushButton* b : card->findChildren<QPushButton*>())
                if (!b->isHidden())
                    m_lastButtons << b->text();
            m_lastOkShown = !card->m_pOkButton->isHidden();
            m_lastPictureText = card->m_pPictureLabel->text();
            m_lastHasPicture = !card->m_pPictureLabel->pixmap().isNull();
        }
        // Rejected is the result of closing the dialog without accepting it.
        return int(QDialog::Rejected);
    });
    QFile::remove(cardReaderIniPath());
    // The image may still be write-protected from an earlier test, and some platforms refuse to
    // delete a read-only file, so the permissions come first.
    QFile::setPermissions(imagePath(), QFile::ReadOwner | QFile::WriteOwner);
    QFile::remove(imagePath());
    configure(QStringLiteral("card.img"));
    writeImage(QByteArray(kCardSize, char(0xFF)));
}

// Runs after a failed test too, so the handlers that capture this object and the write protection
// of the image do not outlive the test that needed them.
void TestMemberCard::cleanup()
{
    Prompts::setBoxHandler(m_oldHandler);
    Prompts::setDialogRunner(m_oldRunner);
    QFile::setPermissions(imagePath(), QFile::ReadOwner | QFile::WriteOwner);
    g_pMemberMgr->clear();
}

// Writes the setting to disk before returning, because the card reader layer reads the file on its
// own. An empty name stands for a settings file that names no image.
void TestMemberCard::configure(const QString& imageFile)
{
    QSettings ini(cardReaderIniPath(), QSettings::IniFormat);
    ini.setValue(QStringLiteral("config/ImageFile"), imageFile);
    ini.sync();
}

void TestMemberCard::writeImage(const QByteArray& bytes)
{
    QFile file(imagePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A missing image gives an empty array, not a failure, so the before and after comparisons in
// readerStates also work when there is no card.
QByteArray TestMemberCard::image() const
{
    QFile file(imagePath());
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// The ID is set after createMember, replacing whatever the member had, because the tests need
// exact values such as 4095 and 4096. The career text is what goes onto the card as the position.
CMember* TestMemberCard::addMember(int id, const QString& name, const QString& career)
{
    CMember* m = g_pMemberMgr->createMember();
    m->m_nId = id;
    m->m_strName = name;
    m->m_strCareer = career;
    return m;
}

// Clears the selection first, so that the given rows are the whole selection whatever was selected
// before.
void TestMemberCard::select(CDlgBrowsePhoto& dialog, const QList<int>& rows)
{
    dialog.m_pListWidget->clearSelection();
    MemberViews::select(dialog.m_pListWidget, rows);
}

// Bytes 1 and 2 hold the ID, high byte first; byte 4 is the length of the name, whose area is
// bytes 5 to 20; byte 21 is the length of the position, which starts at byte 22. Lengths count
// encoded bytes, not characters: two Chinese characters give 04.
void TestMemberCard::writtenCardBytes_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("position");
    QTest::addColumn<QByteArray>("head");     // bytes 0 .. 4 + name
    QTest::addColumn<QByteArray>("tail");     // bytes 21 .. position end
    QTest::addColumn<QString>("nameBack");
    QTest::addColumn<QString>("positionBack");

    QTest::newRow("id 300, two names")
        << 300 << QString::fromUtf8("张三") << QString::fromUtf8("主任") << hex("00 01 2C 00 04 D5 C5 C8 FD")
        << hex("04 D6 F7 C8 CE") << QString::fromUtf8("张三") << QString::fromUtf8("主任");
    // 4095 is 0F FF, the largest ID that fits twelve bits. The empty position still writes its
    // length byte, 00, so no old length is left on the card.
    QTest::newRow("id 4095") << 4095 << "A" << "" << hex("00 0F FF 00 01 41") << hex("00") << "A" << "";
    QTest::newRow("id 2") << 2 << "" << "x" << hex("00 00 02 00 00") << hex("01 78") << "" << "x";
    // 18 bytes: the ninth character does not fit the 16-byte name area.
    QTest::newRow("nine characters")
        << 7 << QString::fromUtf8("一二三四五六七八九") << ""
        << hex("00 00 07 00 10 D2 BB B6 FE C8 FD CB C4 CE E5 C1 F9 C6 DF B0 CB") << hex("00")
        << QString::fromUtf8("一二三四五六七八") << "";
    // A four-byte character at the end would need bytes 15 to 18.
    QTest::newRow("four-byte character")
        << 8 << QString::fromUtf8("一二三四五六七𠀀") << ""
        << hex("00 00 08 00 0E D2 BB B6 FE C8 FD CB C4 CE E5 C1 F9 C6 DF") << hex("00")
        << QString::fromUtf8("一二三四五六七") << "";
    // 200 two-byte characters: 127 fit the 255 bytes the length byte allows.
    QTest::newRow("long position")
        << 9 << "B" << QString(200, QChar(0x6C49)) << hex("00 00 09 00 01 42")
        << QByteArray(1, char(0xFE)) + QByteArray(254, char(0xBA))
        << "B" << QString(127, QChar(0x6C49));
}

// Writes one member through the browser, checks the whole image, then reads the same card back.
// The texts read back differ from the member's where they were cut to fit.
void TestMemberCard::writtenCardBytes()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    QFETCH(QString, position);
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, tail);
    QFETCH(QString, nameBack);
    QFETCH(QString, positionBack);

    addMember(id, name, position);
    CDlgBrowsePhoto dialog;
    select(dialog, {0});
    QSignalSpy told(SceneNotices::instance(), &SceneNotices::operatorNotice);
    dialog.sl_writeIC();
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(told.count(), 1);
    // The notice carries the member's full name even when the card holds a shortened one: nine
    // characters here, eight on the card.
    QCOMPARE(told.first().first().toString(), QStringLiteral("Card written for %1 (member ID %2).").arg(name).arg(id));

    // Starting from 0xFF also checks the bytes the write must leave alone. With the name "A" the
    // head ends at byte 5, so bytes 6 to 20 have to stay 0xFF. Comparing as hex text makes a
    // failure readable.
    QByteArray expected(kCardSize, char(0xFF));
    expected.replace(0, head.size(), head);
    expected.replace(21, tail.size(), tail);
    QCOMPARE(image().toHex(' '), expected.toHex(' '));

    dialog.sl_readIC();
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(m_shown.size(), 1);
    QCOMPARE(m_lastTitle, QStringLiteral("Card Person Information"));
    QCOMPARE(m_lastName, nameBack);
    QCOMPARE(m_lastPosition, positionBack);
}

// 4096 is 10 00 in hex, the first value past twelve bits. The write has to stop before it touches
// the card, so the old content survives whole.
void TestMemberCard::idAboveTwelveBitsIsRefused()
{
    addMember(4096, "Too far", "");
    CDlgBrowsePhoto dialog;
    select(dialog, {0});
    const QByteArray before = image();
    dialog.sl_writeIC();
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.at(0).title, QStringLiteral("Error"));
    QCOMPARE(m_messages.at(0).text, QStringLiteral("Member ID does not fit on a card"));
    QCOMPARE(image(), before);
}

// The rows follow the stages of reaching a card: no usable setting or folder, an image that cannot
// be opened, no image at all, and an image of the wrong size. The first two stages are errors, the
// last two are tips that the operator can act on.
void TestMemberCard::readerStates_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("no settings file") << "no ini" << "Error" << "Cann't find Writer";
    QTest::newRow("no image setting") << "empty setting" << "Error" << "Cann't find Writer";
    QTest::newRow("image folder missing") << "no folder" << "Error" << "Cann't find Writer";
    QTest::newRow("image unreadable") << "directory" << "Error" << "Writer connect error";
    QTest::newRow("no card") << "no file" << "Tips" << "Please insert card";
    QTest::newRow("wrong size") << "short" << "Tips" << "Insert card error";
    QTest::newRow("one byte too many") << "long" << "Tips" << "Insert card error";
}

void TestMemberCard::readerStates()
{
    QFETCH(QString, setup);
    QFETCH(QString, title);
    QFETCH(QString, text);
    if (setup == "no ini") {
        QFile::remove(cardReaderIniPath());
    } else if (setup == "empty setting") {
        configure(QString());
    } else if (setup == "no folder") {
        configure(m_dir.path() + "/missing/card.img");
    } else if (setup == "directory") {
        // A folder in the place of the image exists but cannot be opened as a file, which
        // separates a connect error from a missing card.
        QDir(g_strAppDir).mkdir("cardfolder");
        configure(QStringLiteral("cardfolder"));
    } else if (setup == "no file") {
        QFile::remove(imagePath());
    } else if (setup == "short") {
        writeImage(QByteArray(100, char(0xFF)));
    } else if (setup == "long") {
        writeImage(QByteArray(kCardSize + 1, char(0xFF)));
    }
    // Writing needs a selected member; without one sl_writeIC returns before it opens the reader,
    // and no message would come.
    addMember(5, "Five", "");
    const QByteArray before = image();
    // Writing and reading must report the same state in the same words. The messages are cleared
    // on each pass so that the count of one belongs to that pass alone.
    for (bool write : {true, false}) {
        m_messages.clear();
        CDlgBrowsePhoto dialog;
        select(dialog, {0});
        write ? dialog.sl_writeIC() : dialog.sl_readIC();
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages.at(0).title, title);
        QCOMPARE(m_messages.at(0).text, text);
        QVERIFY(m_shown.isEmpty());
        QCOMPARE(image(), before);
    }
}

// Opening a file for writing normally creates it, which here would make a card appear out of
// nothing. Both the browser's command and a direct IC_Write are checked for that.
void TestMemberCard::noCardCreatesNoImage()
{
    QFile::remove(imagePath());
    addMember(5, "Five", "");
    CDlgBrowsePhoto dialog;
    select(dialog, {0});
    dialog.sl_writeIC();
    QVERIFY(!QFileInfo::exists(imagePath()));
    const int handle = IC_InitComm(100);
    // Opening the reader succeeds without a card, so the failure below comes from the write
    // itself.
    QVERIFY(handle >= 0);
    const unsigned char byte = 0;
    QVERIFY(IC_Write(handle, 0, 1, &byte) < 0);
    QVERIFY(!QFileInfo::exists(imagePath()));
}

// The image is the one init wrote, 0xFF throughout. It must give a message and no dialog, not a
// member with a meaningless ID.
void TestMemberCard::emptyCardIsReported()
{
    CDlgBrowsePhoto dialog;
    dialog.sl_readIC();
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.at(0).title, QStringLiteral("Error"));
    QCOMPARE(m_messages.at(0).text, QStringLiteral("This is a Empty Card"));
    QVERIFY(m_shown.isEmpty());
}

void TestMemberCard::readOnlyImageFailsTheWrite()
{
    addMember(300, QString::fromUtf8("张三"), "");
    QVERIFY(QFile::setPermissions(imagePath(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    CDlgBrowsePhoto dialog;
    select(dialog, {0});
    QSignalSpy told(SceneNotices::instance(), &SceneNotices::operatorNotice);
    dialog.sl_writeIC();
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.at(0).title, QStringLiteral("Error"));
    QCOMPARE(m_messages.at(0).text, QStringLiteral("Write card failed"));
    QCOMPARE(told.count(), 0); // a failed write is not confirmed
    QCOMPARE(image(), QByteArray(kCardSize, char(0xFF)));
    // Reading a write-protected card still works.
    m_messages.clear();
    dialog.sl_readIC();
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.at(0).text, QStringLiteral("This is a Empty Card"));
}

void TestMemberCard::readShowsTheCardDialog_data()
{
    QTest::addColumn<bool>("known");
    QTest::newRow("member with that ID") << true;
    QTest::newRow("no member with that ID") << false;
}

// Puts a card with ID 00 2A, which is 42, into the reader. The dialog's texts must come from the
// card, while the picture comes from the listed member with that ID, if there is one.
void TestMemberCard::readShowsTheCardDialog()
{
    QFETCH(bool, known);
    QByteArray card(kCardSize, char(0xFF));
    card.replace(0, 9, hex("00 00 2A 00 04 D5 C5 C8 FD"));
    card.replace(21, 5, hex("04 D6 F7 C8 CE"));
    writeImage(card);
    if (known) {
        // The listed name differs from the card's on purpose: if the dialog took its name from the
        // list, the check for the card's name would fail.
        CMember* m = addMember(42, "Other name", "");
        QImage photo(30, 40, QImage::Format_RGB32);
        photo.fill(Qt::blue);
        // The file is saved as p42.jpg but the member names p42.JPG. On a file system that tells
        // case apart, the picture appears only if the lookup ignores case.
        QVERIFY(photo.save(g_strPhotoDir + "p42.jpg", "JPG"));
        m->m_strPhotoName = "p42.JPG";
    }
    CDlgBrowsePhoto dialog;
    dialog.sl_readIC();
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(m_shown.size(), 1);
    QVERIFY(m_lastModal);
    QCOMPARE(m_lastName, QString::fromUtf8("张三"));
    QCOMPARE(m_lastPosition, QString::fromUtf8("主任"));
    QVERIFY(!m_lastEditable);
    QVERIFY(m_lastLooksReadOnly);
    QVERIFY(!m_lastOkShown);
    // It shows what it read, the card's member ID included, and closes.
    QCOMPARE(m_lastSeatRow, QStringLiteral("Member ID: 42"));
    QCOMPARE(m_lastButtons, QStringList{QStringLiteral("Close")});
    QCOMPARE(m_lastHasPicture, known);
    if (!known)
        QCOMPARE(m_lastPictureText, QStringLiteral("Picture"));
}

// Name bytes 5.., position bytes 22..: the name stops at a zero byte, the
// position is every one of its L2 bytes.
void TestMemberCard::cardTextsAreDecoded_data()
{
    QTest::addColumn<QByteArray>("nameField");     // L1 and the name bytes
    QTest::addColumn<QByteArray>("positionField"); // L2 and the position bytes
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("position");
    QTest::newRow("plain") << hex("04 D5 C5 C8 FD") << hex("04 D6 F7 C8 CE") << QString::fromUtf8("张三")
                           << QString::fromUtf8("主任");
    // The length says four bytes, but the zero in third place ends the name, so the 41 after it,
    // an "A", is dropped.
    QTest::newRow("zero inside the name") << hex("04 D5 C5 00 41") << hex("02 D6 F7") << QString::fromUtf8("张")
                                          << QString::fromUtf8("主");
    // All five bytes count: two for the first character, one for the zero, two for the last,
    // giving a string of three characters with a null in the middle.
    QTest::newRow("zero inside the position")
        << hex("02 D5 C5") << hex("05 D6 F7 00 C8 CE") << QString::fromUtf8("张")
        << QString::fromUtf8("主") + QChar(0) + QString::fromUtf8("任");
    QTest::newRow("position ending in zeros")
        << hex("02 D5 C5") << hex("04 41 42 00 00") << QString::fromUtf8("张") << QString("AB") + QChar(0) + QChar(0);
    QTest::newRow("empty position") << hex("01 41") << hex("00") << QStringLiteral("A") << QString();
}

void TestMemberCard::cardTextsAreDecoded()
{
    QFETCH(QByteArray, nameField);
    QFETCH(QByteArray, positionField);
    QFETCH(QString, name);
    QFETCH(QString, position);
    // Each replacement removes as many bytes as it puts in, which keeps the image at kCardSize.
    // Any other size would be refused as a wrong card before a text was decoded.
    QByteArray card(kCardSize, char(0xFF));
    card.replace(0, 4, hex("00 00 2A 00"));
    card.replace(4, nameField.size(), nameField);
    card.replace(21, positionField.size(), positionField);
    writeImage(card);
    CDlgBrowsePhoto dialog;
    dialog.sl_readIC();
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(m_shown.size(), 1);
    QCOMPARE(m_lastName, name);
    QCOMPARE(m_lastPosition, position);
}

// Rows 1 and 2 hold IDs 3 and 4. The expected member is taken from the selection model before the
// write, so the test does not depend on which of the two rows comes first there.
void TestMemberCard::onlyTheFirstSelectedMemberIsWritten()
{
    addMember(2, "A", "");
    addMember(3, "B", "");
    addMember(4, "C", "");
    CDlgBrowsePhoto dialog;
    MemberViews::select(dialog.m_pListWidget, {2});
    MemberViews::select(dialog.m_pListWidget, {1});
    const QModelIndex first = dialog.m_pListWidget->selectionModel()->selectedIndexes().first();
    const int id = g_pMemberMgr->memberAt(first.row())->m_nId;
    dialog.sl_writeIC();
    // The IDs are below 256, so byte 2 holds the whole ID. If row 2 comes first, the card has 04
    // there and the name bytes 01 43, for "C".
    QCOMPARE(uchar(image().at(2)), uchar(id));
    QCOMPARE(image().mid(4, 2), hex("01") + QByteArray(1, id == 4 ? 'C' : 'B'));
}

// With a row selected, the same setup gives the "Cann't find Writer" box, as readerStates shows,
// so silence here means that the reader was not opened.
void TestMemberCard::nothingSelectedDoesNotOpenTheReader()
{
    // With no reader configured, opening it would tell the operator so.
    QFile::remove(cardReaderIniPath());
    addMember(2, "A", "");
    CDlgBrowsePhoto dialog;
    dialog.sl_writeIC();
    QVERIFY(m_messages.isEmpty());
}

// Calls the reader layer directly, past the browser, to check its limits at both ends of the card
// and its refusal of a handle it did not give out.
void TestMemberCard::callsAreBoundsChecked()
{
    const int handle = IC_InitComm(100);
    QVERIFY(handle >= 0);
    QCOMPARE(IC_Status(handle), qint16(0));
    QCOMPARE(IC_Check_24C64(handle), qint16(0));
    unsigned char buffer[4] = {1, 2, 3, 4};
    // Four bytes from kCardSize - 2 would end two bytes past the card.
    QVERIFY(IC_Read(handle, kCardSize - 2, 4, buffer) < 0);
    QVERIFY(IC_Write(handle, kCardSize - 2, 4, buffer) < 0);
    QVERIFY(IC_Write(handle, -1, 1, buffer) < 0);
    QVERIFY(IC_Read(handle + 1000, 0, 1, buffer) < 0);
    // A refused write must change nothing, not even the two bytes that would still have fitted.
    QCOMPARE(image(), QByteArray(kCardSize, char(0xFF)));
    // The last four bytes are the highest place where this length fits, so an off-by-one in the
    // limit would refuse this write. The size check at the end shows that the write did not make
    // the file grow.
    QCOMPARE(IC_Write(handle, kCardSize - 4, 4, buffer), qint16(0));
    unsigned char back[4] = {};
    QCOMPARE(IC_Read(handle, kCardSize - 4, 4, back), qint16(0));
    QCOMPARE(QByteArray(reinterpret_cast<char*>(back), 4), hex("01 02 03 04"));
    QCOMPARE(image().size(), kCardSize);
}

QTEST_MAIN(TestMemberCard)
#include "tst_membercard.moc"
