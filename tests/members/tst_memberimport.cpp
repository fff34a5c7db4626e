// Imports never replace the members with less than the operator chose: a
// workbook without a readable member replaces nothing, replacing asks
// first, rows that name listed members are asked about before anything
// changes, pictures go to the members they are named after, and one undo
// after any import brings back the members (IDs included), their seats and
// the photo files byte for byte. Driven through the real dialogs, a real
// main window and real workbook files; every question is answered through
// the prompts seams.

#include "support/KelTestSupport.h"
#include "support/MeetingTestSupport.h"
#include "support/MemberWork.h"
#include "support/PromptAnswers.h"

#include "app/CMem_OneProject.h"
#include "app/CZipFileMgr.h"
#include "app/CUserMgr.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "host/CUnitDataOpt.h"
#include "members/CAction_ImportMembers.h"
#include "members/CDlgBindSeatPerson.h"
#include "members/CDlgBrowsePhoto.h"
#include "members/CDlgExcelIn.h"
#include "members/CDlgLinkMember.h"
#include "members/CMember.h"
#include "members/CMemberAction.h"
#include "members/CMemberMgr.h"
#include "members/CMyListWidget.h"
#include "members/CTwtPersonInfo.h"
#include "members/MemberImport.h"
#include "members/MemberPhotos.h"
#include "members/PhotoFolder.h"
#include "platform/workbook/Workbook.h"
#include "scene/ArrangeTypes.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeView.h"
#include "scene/CTaskTab.h"
#include "tools/CAction_Size.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QStatusBar>
#include <QTableWidgetItem>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

using MemberTest::Work;
using MemberTest::work;

// One cell: a number when the text reads as one.
void put(Workbook& book, int row, int column, const QString& text)
{
    bool number = false;
    const double value = text.toDouble(&number);
    if (number)
        book.setNumber(0, row, column, value);
    else if (!text.isEmpty())
        book.setText(0, row, column, text);
}

QString writeBook(const QString& path, const QList<QStringList>& rows)
{
    const Workbook::Format format = path.endsWith(".xls") ? Workbook::Xls : Workbook::Xlsx;
    auto book = Workbook::create(format);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows.at(r).size(); ++c)
            put(*book, r, c, rows.at(r).at(c));
    QString error;
    if (!book->saveAs(path, format, &error))
        qWarning() << error;
    return path;
}

void writePicture(const QString& path, const QColor& colour)
{
    QImage image(12, 16, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY(image.save(path));
}

// The colour in the middle of a photo file; invalid when there is none.
QColor photoColour(const QString& path)
{
    const QImage image(path);
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}

bool near(const QColor& a, const QColor& b)
{
    return a.isValid() && b.isValid() && qAbs(a.red() - b.red()) < 24 && qAbs(a.green() - b.green()) < 24
        && qAbs(a.blue() - b.blue()) < 24;
}


QStringList names()
{
    QStringList n;
    for (const CMember* m : g_pMemberMgr->m_listMembers)
        n << m->m_strName;
    return n;
}

CMember* named(const QString& name)
{
    for (CMember* m : g_pMemberMgr->m_listMembers)
        if (m->m_strName == name)
            return m;
    return nullptr;
}

// A box as a test sees it.
struct Asked
{
    QMessageBox::Icon icon;
    QString title;
    QString text;
    QStringList buttons;
    int defaultButton;
};

}

class TestMemberImport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void recoverWithoutAMemberReplacesNothing_data();
    void recoverWithoutAMemberReplacesNothing();
    void recoverAsksFirst_data();
    void recoverAsksFirst();
    void oneUndoBringsBackTheWorkBefore_data();
    void oneUndoBringsBackTheWorkBefore();
    void rowsOfListedMembersAreAskedAbout_data();
    void rowsOfListedMembersAreAskedAbout();
    void sameFileTwiceAsksBeforeDoubling();
    void rowsFindTheirMembersByName_data();
    void rowsFindTheirMembersByName();
    void picturesGoToTheirMembers_data();
    void picturesGoToTheirMembers();
    void stepsLeavingTheHistoryKeepThePhotosShown();
    void aSharedPhotoGoesAsideWithItsLastMember();
    void membersComingBackKeepTheirIdsToThemselves();

private:
    CArrangeView* mainView() const { return m_window->meetingProject()->m_pageList.at(0); }
    CMember* member(const QString& name, int seatId, const QColor& photo = QColor());
    // Ann on seat 3 with a red photo, Bob on seat 5 with a blue one, Cy
    // without a seat or photo.
    void threeMembers();
    // "Add Import" or "Recover Import" of the file, the dialog closed after.
    void importExcel(const QString& file, bool replace, const QString& pictures = QString());
    void pressUndo() { QTest::keyClick(mainView(), Qt::Key_Z, Qt::ControlModifier); }
    void pressRedo() { QTest::keyClick(mainView(), Qt::Key_Y, Qt::ControlModifier); }
    int questions() const;

    QTemporaryDir m_dir;
    QTemporaryDir m_work;
    std::unique_ptr<MainWindow> m_window;
    CArrangeScene* m_main = nullptr;
    QList<Asked> m_asked;
    // The button pressed for each question, by its text; none given: the
    // box's default.
    QStringList m_answers;
    std::function<void()> m_onQuestion;
    QStringList m_files;
};

void TestMemberImport::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_work.isValid());
    KelTest::initGlobals(m_dir);
}

void TestMemberImport::init()
{
    QFile::remove(g_strProjectDir + "project.db");
    MeetingTest::resetMeetingState();
    MeetingTest::emptyPhotoFolder();
    KelTest::answerPromptsByDefault();
    // A meeting page of seats 3, 5, 7, shown in meeting edit.
    m_main = MeetingTest::openMeetingEditWithSeats(m_window, {3, 5, 7});
    QVERIFY(m_main);

    m_asked.clear();
    m_answers.clear();
    m_onQuestion = nullptr;
    m_files.clear();
    Prompts::setBoxHandler([this](const Prompts::Box& box) {
        const QStringList buttons = KelTest::buttonTexts(box);
        m_asked.append({box.icon, box.title, KelTest::boxText(box) + "\n" + box.informativeText, buttons,
                        box.defaultButton});
        if (box.icon != QMessageBox::Question)
            return 0;
        if (m_onQuestion)
            m_onQuestion();
        if (m_answers.isEmpty())
            return box.defaultButton;
        return int(buttons.indexOf(m_answers.takeFirst()));
    });
    Prompts::setFileHandler([this](const Prompts::FileQuestion&) { return m_files; });
}

void TestMemberImport::cleanup()
{
    KelTest::answerPromptsByDefault();
    g_pMemberMgr->clear();
    g_pMainWindow = nullptr;
    m_window.reset();
    m_main = nullptr;
    g_pUserMgr->m_nCurrentMode = USER_PROJECT;
    MeetingTest::resetMeetingState();
}

CMember* TestMemberImport::member(const QString& name, int seatId, const QColor& photo)
{
    CMember* m = g_pMemberMgr->createMember();
    m->m_strName = name;
    m->m_strCareer = name + " post";
    if (photo.isValid()) {
        writePicture(g_strPhotoDir + name.toLower() + ".jpg", photo);
        m->m_strPhotoName = name.toLower() + ".JPG";
    }
    g_pMemberMgr->linkMember(seatId, m);
    return m;
}

void TestMemberImport::threeMembers()
{
    member("Ann", 3, Qt::red);
    member("Bob", 5, Qt::blue);
    member("Cy", 0);
}

void TestMemberImport::importExcel(const QString& file, bool replace, const QString& pictures)
{
    m_files = QStringList{file};
    QPointer<CDlgExcelIn> dialog = new CDlgExcelIn(m_window.get());
    dialog->m_pFolderEdit->setText(pictures);
    (replace ? dialog->m_pRecoverButton : dialog->m_pAddButton)->click();
    dialog->close();
    QTRY_VERIFY(dialog.isNull());
}

int TestMemberImport::questions() const
{
    return int(std::count_if(m_asked.cbegin(), m_asked.cend(),
                             [](const Asked& a) { return a.icon == QMessageBox::Question; }));
}

// "Recover Import" of a sheet that yields no member (its first row under
// the name has no name, or there is no row under it) leaves members, seats
// and photo files as they were, asks nothing, records no step and says why.
void TestMemberImport::recoverWithoutAMemberReplacesNothing_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QString>("why");
    const QList<QStringList> firstNameless{
        {"Name", "Position", "Seat Number"}, {"", "Chair", "5"}, {"Dee", "Clerk", "7"}, {"Eve", "", "3"}};
    QTest::newRow("first row without a name, xlsx")
        << "nameless.xlsx" << firstNameless << "The import stopped at row 2, whose name is empty; rows 2 to 4";
    QTest::newRow("first row without a name, xls")
        << "nameless.xls" << firstNameless << "The import stopped at row 2, whose name is empty; rows 2 to 4";
    QTest::newRow("header alone") << "header.xlsx" << QList<QStringList>{{"Name", "Position"}}
                                  << "The sheet has no row under the name header.";
}

void TestMemberImport::recoverWithoutAMemberReplacesNothing()
{
    QFETCH(QString, file);
    QFETCH(QList<QStringList>, rows);
    QFETCH(QString, why);
    threeMembers();
    const Work before = work();
    const int steps = m_main->m_history.count();
    // Were it asked, it would be let replace.
    m_answers = QStringList{"Yes"};

    importExcel(writeBook(m_work.filePath(file), rows), true);

    QVERIFY2(work() == before, qPrintable(work().describe()));
    QCOMPARE(questions(), 0);
    QCOMPARE(m_main->m_history.count(), steps);
    QCOMPARE(m_asked.size(), 1);
    QCOMPARE(m_asked.at(0).icon, QMessageBox::Warning);
    QVERIFY2(m_asked.at(0).text.startsWith("No member was read from the sheet \"Sheet1\", so the member list was "
                                           "left as it is."),
             qPrintable(m_asked.at(0).text));
    QVERIFY2(m_asked.at(0).text.contains(why), qPrintable(m_asked.at(0).text));
    QVERIFY(m_window->statusBar()->currentMessage().contains("left as it is"));
}

// The question comes before anything changes, counts the members going and
// coming, and is "No" unless answered "Yes".
void TestMemberImport::recoverAsksFirst_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("Yes") << QStringList{"Yes"} << true;
    QTest::newRow("No") << QStringList{"No"} << false;
    QTest::newRow("the default") << QStringList() << false;
}

void TestMemberImport::recoverAsksFirst()
{
    QFETCH(QStringList, answers);
    QFETCH(bool, replaced);
    threeMembers();
    const Work before = work();
    const QString file =
        writeBook(m_work.filePath("two.xlsx"), {{"Name", "Position", "Seat Number"}, {"Dee", "", "7"}, {"Eve", "", "3"}});
    m_answers = answers;
    bool unchangedWhenAsked = false;
    m_onQuestion = [&] { unchangedWhenAsked = work() == before; };

    importExcel(file, true);

    QCOMPARE(questions(), 1);
    const Asked& q = m_asked.at(0);
    QCOMPARE(q.title, QStringLiteral("Recover Import"));
    QCOMPARE(q.buttons, (QStringList{"Yes", "No"}));
    QCOMPARE(q.defaultButton, 1);
    QVERIFY2(q.text.contains("The 3 member(s) of the list go") && q.text.contains("the 2 member(s) read from the "
                                                                                  "sheet \"Sheet1\""),
             qPrintable(q.text));
    QVERIFY(unchangedWhenAsked);
    if (!replaced) {
        QVERIFY(work() == before);
        QCOMPARE(m_asked.size(), 1);
        return;
    }
    QCOMPARE(names(), (QStringList{"Dee", "Eve"}));
    QCOMPARE(g_pMemberMgr->memberBySeat(3)->m_strName, QStringLiteral("Eve"));
    QCOMPARE(g_pMemberMgr->memberBySeat(5), nullptr);
    // The replaced members' photos are no longer in the photo folder.
    QVERIFY(QDir(g_strPhotoDir).entryList(QDir::Files).isEmpty());
}

// Whatever the import, one Ctrl+Z on the page brings back the members with
// their IDs and fields, the seats and the photo files byte for byte, and
// Ctrl+Y the import's result.
void TestMemberImport::oneUndoBringsBackTheWorkBefore_data()
{
    QTest::addColumn<QString>("import");
    QTest::addColumn<QStringList>("answers");
    QTest::newRow("Add Import skipping listed members") << "add again" << QStringList{"Skip"};
    QTest::newRow("Add Import updating listed members") << "add again" << QStringList{"Update"};
    QTest::newRow("Add Import adding listed members again") << "add again" << QStringList{"Add Anyway"};
    QTest::newRow("Recover Import") << "recover" << QStringList{"Yes"};
    QTest::newRow("Bind Person") << "bind" << QStringList();
    QTest::newRow("photo import") << "photos" << QStringList();
    QTest::newRow("photo import adding members") << "photos" << QStringList{"Add as New Members"};
    QTest::newRow("photo import of the binding dialog") << "link photos" << QStringList();
}

void TestMemberImport::oneUndoBringsBackTheWorkBefore()
{
    QFETCH(QString, import);
    QFETCH(QStringList, answers);
    threeMembers();
    g_pUnitDataOpt->clear();
    g_pUnitDataOpt->setName(7, "card text");
    QVERIFY(QDir(m_work.path()).mkpath("pics"));
    writePicture(m_work.filePath("pics/ann.png"), Qt::green);
    writePicture(m_work.filePath("pics/dee.png"), Qt::yellow);
    writePicture(m_work.filePath("pics/Bob.png"), Qt::magenta);
    writePicture(m_work.filePath("pics/Zed.png"), Qt::cyan);
    const QString sheet = writeBook(m_work.filePath("members.xlsx"), {{"Name", "Position", "Seat Number", "Picture Name"},
                                                                      {"Ann", "Speaker", "7", "ann.png"},
                                                                      {"Dee", "Clerk", "5", "dee.png"},
                                                                      {"Cy", "", "3", ""}});
    const Work before = work();
    const QStringList unitsBefore{g_pUnitDataOpt->name(3), g_pUnitDataOpt->name(5), g_pUnitDataOpt->name(7)};
    const int steps = m_main->m_history.count();
    m_answers = answers;

    if (import == "add" || import == "add again" || import == "recover") {
        importExcel(sheet, import == "recover", m_work.filePath("pics"));
    } else if (import == "bind") {
        CDlgBindSeatPerson dialog(m_window.get());
        dialog.m_pTable->loadSeats();
        QCOMPARE(dialog.m_pTable->rowCount(), 3);
        dialog.m_pTable->item(0, 2)->setText("Dee");
        dialog.m_pTable->item(0, 6)->setText(m_work.filePath("pics/dee.png"));
        dialog.m_pTable->item(1, 2)->setText("Ann");
        // A picture of the photo folder itself, whose member goes.
        dialog.m_pTable->item(1, 6)->setText(g_strPhotoDir + "ann.jpg");
        dialog.m_pTable->item(2, 2)->setText("Gus");
        dialog.m_pBtnBind->click();
        QCOMPARE(g_pUnitDataOpt->name(7), QStringLiteral("Gus"));
        QVERIFY(near(photoColour(g_strPhotoDir + "ann.jpg"), Qt::red));
    } else {
        m_files = QStringList{m_work.filePath("pics/ann.png"), m_work.filePath("pics/Bob.png"),
                              m_work.filePath("pics/Zed.png")};
        if (import == "photos") {
            CDlgBrowsePhoto browser;
            browser.m_pBtnImport->click();
        } else {
            QPointer<CDlgLinkMember> link = new CDlgLinkMember(m_window.get());
            link->m_pBtnImport->click();
            QCOMPARE(link->m_pListWidget->model()->rowCount(), g_pMemberMgr->m_listMembers.size());
            link->close();
        }
        QVERIFY(near(photoColour(g_strPhotoDir + "ann.jpg"), Qt::green));
    }
    const Work after = work();
    QVERIFY2(!(after == before), qPrintable(after.describe()));
    QCOMPARE(m_main->m_history.count(), steps + 1);

    pressUndo();
    QVERIFY2(work() == before, qPrintable(work().describe() + "\n" + before.describe()));
    QCOMPARE((QStringList{g_pUnitDataOpt->name(3), g_pUnitDataOpt->name(5), g_pUnitDataOpt->name(7)}), unitsBefore);
    QVERIFY(m_main->seatById(3)->toolTip().contains("Ann"));
    QVERIFY2(m_window->statusBar()->currentMessage().startsWith("Undone on page "),
             qPrintable(m_window->statusBar()->currentMessage()));
    pressRedo();
    QVERIFY2(work() == after, qPrintable(work().describe() + "\n" + after.describe()));
    pressUndo();
    QVERIFY(work() == before);
}

// A second "Add Import" of rows that name listed members asks, counting
// them, before anything changes; its answer decides what they become.
void TestMemberImport::rowsOfListedMembersAreAskedAbout_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("members"); // name:position:seat in list order
    QTest::addColumn<QString>("annPhoto");    // the colour of Ann's photo
    QTest::newRow("Update") << "Update" << QStringList{"Ann:Speaker:7", "Bob:Bob post:5", "Cy:Cy post:0", "Dee::0"}
                            << "green";
    QTest::newRow("Skip") << "Skip" << QStringList{"Ann:Ann post:3", "Bob:Bob post:5", "Cy:Cy post:0", "Dee::0"}
                          << "red";
    QTest::newRow("Add Anyway") << "Add Anyway"
                                << QStringList{"Ann:Ann post:3", "Bob:Bob post:5", "Cy:Cy post:0", "Ann:Speaker:7",
                                               "Bob::0", "Dee::0"}
                                << "red";
    QTest::newRow("Cancel") << "Cancel" << QStringList{"Ann:Ann post:3", "Bob:Bob post:5", "Cy:Cy post:0"} << "red";
    QTest::newRow("closed") << "(closed)" << QStringList{"Ann:Ann post:3", "Bob:Bob post:5", "Cy:Cy post:0"} << "red";
}

void TestMemberImport::rowsOfListedMembersAreAskedAbout()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, members);
    QFETCH(QString, annPhoto);
    threeMembers();
    const int annId = named("Ann")->m_nId;
    QVERIFY(QDir(m_work.path()).mkpath("pics"));
    writePicture(m_work.filePath("pics/ann.png"), Qt::green);
    const QString sheet = writeBook(m_work.filePath("again.xls"), {{"Name", "Position", "Seat Number", "Picture Name"},
                                                                   {"Ann", "Speaker", "7", "ann.png"},
                                                                   {"Bob", "", "", ""},
                                                                   {"Dee", "", "", ""}});
    const Work before = work();
    bool unchangedWhenAsked = false;
    m_onQuestion = [&] { unchangedWhenAsked = work() == before; };
    m_answers = QStringList{answer};

    importExcel(sheet, false, m_work.filePath("pics"));

    QCOMPARE(questions(), 1);
    const Asked& q = m_asked.at(0);
    QCOMPARE(q.title, QStringLiteral("Add Import"));
    QVERIFY2(q.text.startsWith("2 of the 3 row(s) read name members already in the list."), qPrintable(q.text));
    QCOMPARE(q.buttons, (QStringList{"Update", "Skip", "Add Anyway", "Cancel"}));
    QCOMPARE(q.buttons.value(q.defaultButton), QStringLiteral("Cancel"));
    QVERIFY(unchangedWhenAsked);

    QStringList got;
    for (const CMember* m : g_pMemberMgr->m_listMembers)
        got << QStringLiteral("%1:%2:%3").arg(m->m_strName, m->m_strCareer).arg(m->m_nSeatId);
    QCOMPARE(got, members);
    // The listed Ann keeps her ID, so her records and card stay hers.
    QCOMPARE(g_pMemberMgr->memberAt(0)->m_nId, annId);
    const QString annFile = MemberPhotos::findPhotoFile(g_pMemberMgr->memberAt(0)->m_strPhotoName);
    QVERIFY(near(photoColour(annFile), annPhoto == "green" ? QColor(Qt::green) : QColor(Qt::red)));
    if (answer == "Update") {
        QCOMPARE(g_pMemberMgr->memberBySeat(7), g_pMemberMgr->memberAt(0));
        QCOMPARE(g_pMemberMgr->memberBySeat(3), nullptr);
    }
    if (answer == "Cancel" || answer == "(closed)")
        QVERIFY(work() == before);
}

// The same workbook imported twice: the second "Add Import" asks about all
// its rows, and the default answer doubles nobody.
void TestMemberImport::sameFileTwiceAsksBeforeDoubling()
{
    const QString sheet = writeBook(m_work.filePath("hall.xlsx"), {{"Name", "Position", "Seat Number"},
                                                                   {"Ann", "Chair", "3"},
                                                                   {"Bob", "Clerk", "5"},
                                                                   {"Cy", "", ""}});
    importExcel(sheet, false);
    QCOMPARE(questions(), 0);
    const Work once = work();
    QCOMPARE(once.members.size(), 3);
    QCOMPARE(once.seats.size(), 2);

    importExcel(sheet, false);
    QCOMPARE(questions(), 1);
    QVERIFY2(m_asked.last().text.startsWith("3 of the 3 row(s) read name members already in the list."),
             qPrintable(m_asked.last().text));
    QVERIFY2(work() == once, qPrintable(work().describe()));
}

// Rows find the listed members of their name, pair by pair in order.
void TestMemberImport::rowsFindTheirMembersByName_data()
{
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QList<int>>("found"); // index of the listed member per row, -1 none
    QTest::newRow("the same sheet") << QStringList{"Ann", "Bob"} << QStringList{"Ann", "Bob"} << QList<int>{0, 1};
    QTest::newRow("two of one name each")
        << QStringList{"Wang", "Li", "Wang"} << QStringList{"Wang", "Wang", "Wang", "Li"} << QList<int>{0, 2, -1, 1};
    QTest::newRow("blanks around the name") << QStringList{" Ann"} << QStringList{"Ann  "} << QList<int>{0};
    QTest::newRow("another case is another name") << QStringList{"Ann"} << QStringList{"ANN"} << QList<int>{-1};
    QTest::newRow("nobody listed") << QStringList() << QStringList{"Ann"} << QList<int>{-1};
}

void TestMemberImport::rowsFindTheirMembersByName()
{
    QFETCH(QStringList, listed);
    QFETCH(QStringList, rows);
    QFETCH(QList<int>, found);
    QList<CMember*> members;
    for (const QString& n : listed) {
        members << g_pMemberMgr->createMember();
        members.last()->m_strName = n;
    }
    QList<MemberSheetImport::Row> sheet;
    for (const QString& n : rows) {
        MemberSheetImport::Row r;
        r.name = n;
        sheet << r;
    }
    const QList<CMember*> got = MemberImport::listedMembers(sheet, members);
    QList<int> indices;
    for (CMember* m : got)
        indices << int(members.indexOf(m));
    QCOMPARE(indices, found);
}

// The browser's "Import" gives each picture to the member it is named
// after (as named, else with case and width aside when that fits one
// member); the others are listed and become members only when the operator
// says so; the status line says what was attached.
void TestMemberImport::picturesGoToTheirMembers_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("members");
    QTest::newRow("unmatched left out") << QStringList() << QStringList{"Ann", "Li Wei", "Dee", "Dee", "Bob"};
    QTest::newRow("unmatched added") << QStringList{"Add as New Members"}
                                     << QStringList{"Ann", "Li Wei", "Dee", "Dee", "Bob", "Nobody"};
}

void TestMemberImport::picturesGoToTheirMembers()
{
    QFETCH(QStringList, answers);
    QFETCH(QStringList, members);
    member("Ann", 3, Qt::red);
    member("Li Wei", 0);
    member("Dee", 0);
    member("Dee", 0);
    member("Bob", 5);
    QVERIFY(QDir(m_work.path()).mkpath("pics"));
    const QString fullWidthBob = QString::fromUtf8("\xEF\xBC\xA2\xEF\xBC\xAF\xEF\xBC\xA2.png"); // "ＢＯＢ.png"
    const QList<std::pair<QString, QColor>> pictures{{"Ann.png", Qt::green},     {"li wei.PNG", Qt::yellow},
                                                     {fullWidthBob, Qt::cyan},   {"Dee.png", Qt::magenta},
                                                     {"Nobody.png", Qt::gray},   {"ann.bmp", Qt::black}};
    for (const auto& [file, colour] : pictures) {
        writePicture(m_work.filePath("pics/" + file), colour);
        m_files << m_work.filePath("pics/" + file);
    }
    m_answers = answers;
    CDlgBrowsePhoto browser;
    browser.m_pBtnImport->click();

    QCOMPARE(names(), members);
    QCOMPARE(browser.m_pListWidget->model()->rowCount(), members.size());
    QCOMPARE(questions(), 1);
    const Asked& q = m_asked.at(0);
    QVERIFY2(q.text.startsWith("1 picture(s) match no member by name:\nNobody.png\n"), qPrintable(q.text));
    QCOMPARE(q.buttons.value(q.defaultButton), QStringLiteral("Leave Them Out"));
    auto photoOf = [](int row) {
        return photoColour(MemberPhotos::findPhotoFile(g_pMemberMgr->memberAt(row)->m_strPhotoName));
    };
    QVERIFY(near(photoOf(0), Qt::green));
    QVERIFY(near(photoOf(1), Qt::yellow));
    QVERIFY(near(photoOf(4), Qt::cyan));
    QCOMPARE(g_pMemberMgr->memberAt(2)->m_strPhotoName, QString());
    QCOMPARE(g_pMemberMgr->memberAt(3)->m_strPhotoName, QString());
    // Bob stays on his seat, now with a photo.
    QCOMPARE(g_pMemberMgr->memberBySeat(5), g_pMemberMgr->memberAt(4));
    const QString told = m_window->statusBar()->currentMessage();
    QVERIFY2(told.startsWith("Pictures given to 3 member(s) and copied into the photo folder."), qPrintable(told));
    QVERIFY2(told.contains("1 picture(s) were left out: their name fits more than one member.")
                 && told.contains("1 picture(s) were left out: an earlier picture went to the same member."),
             qPrintable(told));
    QCOMPARE(told.contains("match no member and were left out"), answers.isEmpty());
    QCOMPARE(m_main->m_history.actions().back()->m_strText, QStringLiteral("Add Member Photo"));
}

// A step that leaves the history takes the photos it kept aside with it
// and never one the members on show use, even of the same name; a member
// that came back keeps its photo.
void TestMemberImport::stepsLeavingTheHistoryKeepThePhotosShown()
{
    threeMembers();
    QVERIFY(QDir(m_work.path()).mkpath("pics"));
    writePicture(m_work.filePath("pics/ann.png"), Qt::green);
    const QString sheet = writeBook(m_work.filePath("same.xlsx"), {{"Name", "Picture Name"}, {"Ann", "ann.png"}});
    m_answers = QStringList{"Yes"};
    importExcel(sheet, true, m_work.filePath("pics"));
    QCOMPARE(names(), QStringList{"Ann"});
    QVERIFY(near(photoColour(g_strPhotoDir + "ann.jpg"), Qt::green));
    auto* step = dynamic_cast<CAction_ImportMembers*>(m_main->m_history.actions().back());
    QVERIFY(step);
    QStringList aside = step->filesAside(0);
    aside.sort();
    QCOMPARE(aside, (QStringList{"ann.jpg", "bob.jpg"}));
    // Set aside inside the working folder, where no package takes them.
    const QString kept = PhotoFolder::instance().asideFolder();
    QVERIFY(kept.startsWith(g_strProjectDir));
    QStringList packed;
    g_pZipFileMgr->listFiles(g_strProjectDir, packed);
    QVERIFY2(packed.filter(QStringLiteral("aside")).isEmpty() && packed.filter(QStringLiteral("bob")).isEmpty(),
             qPrintable(packed.join(' ')));

    // Undone, then cut off by a new step: the imported Ann goes, the listed
    // Ann keeps her red photo of the same file name; what the step held
    // goes at the next save, beside the window.
    pressUndo();
    QCOMPARE(names(), (QStringList{"Ann", "Bob", "Cy"}));
    QVERIFY(near(photoColour(g_strPhotoDir + "ann.jpg"), Qt::red));
    new CAction_Size({}, {});
    QCOMPARE(PhotoFolder::instance().releasedCount(), 1);
    QVERIFY(near(photoColour(g_strPhotoDir + "ann.jpg"), Qt::red));
    QVERIFY(near(photoColour(g_strPhotoDir + "bob.jpg"), Qt::blue));
    QVERIFY(m_window->meetingProject()->save());
    PhotoFolder::instance().waitForRemovals();
    QCOMPARE(PhotoFolder::instance().releasedCount(), 0);
    QVERIFY(!QFileInfo::exists(kept));

    // Done, then dropped as the oldest step: the members it replaced go,
    // with the photos kept for them at the save; those shown stay.
    m_answers = QStringList{"Yes"};
    importExcel(sheet, true, m_work.filePath("pics"));
    step = dynamic_cast<CAction_ImportMembers*>(m_main->m_history.actions().back());
    QVERIFY(step);
    QVERIFY(step->filesAside(0).contains("bob.jpg"));
    for (int i = 0; i < CActionHistory::kMaxActions; ++i)
        new CAction_Size({}, {});
    QCOMPARE(CMemberAction::liveCount(), 0);
    QCOMPARE(PhotoFolder::instance().releasedCount(), 2);
    QVERIFY(m_window->meetingProject()->save());
    PhotoFolder::instance().waitForRemovals();
    QVERIFY(!QFileInfo::exists(PhotoFolder::instance().asideFolder()));
    QCOMPARE(QDir(g_strPhotoDir).entryList(QDir::Files), QStringList{"ann.jpg"});
    QVERIFY(near(photoColour(g_strPhotoDir + "ann.jpg"), Qt::green));
}

// Two members show one photo file; an update gives each a picture of its
// own, one after the other. The file stays while the second still shows it,
// and goes aside with it: no member shows it any more, and the undo brings
// it back for both.
void TestMemberImport::aSharedPhotoGoesAsideWithItsLastMember()
{
    threeMembers();
    CMember* cy = g_pMemberMgr->m_listMembers.at(2);
    cy->m_strPhotoName = QStringLiteral("ann.JPG");
    QVERIFY(QDir(m_work.path()).mkpath("shared"));
    writePicture(m_work.filePath("shared/a2.png"), Qt::green);
    writePicture(m_work.filePath("shared/c2.png"), Qt::yellow);
    const QString sheet = writeBook(m_work.filePath("shared.xlsx"),
                                    {{"Name", "Picture Name"}, {"Ann", "a2.png"}, {"Cy", "c2.png"}});
    m_answers = QStringList{"Update"};
    importExcel(sheet, false, m_work.filePath("shared"));
    QCOMPARE(g_pMemberMgr->m_listMembers.at(0)->m_strPhotoName, QStringLiteral("a2.JPG"));
    QCOMPARE(cy->m_strPhotoName, QStringLiteral("c2.JPG"));
    QDir folder(g_strPhotoDir);
    QStringList files = folder.entryList(QDir::Files);
    files.sort();
    QCOMPARE(files, (QStringList{"a2.jpg", "bob.jpg", "c2.jpg"}));

    pressUndo();
    QCOMPARE(g_pMemberMgr->m_listMembers.at(0)->m_strPhotoName, QStringLiteral("ann.JPG"));
    QCOMPARE(g_pMemberMgr->m_listMembers.at(2)->m_strPhotoName, QStringLiteral("ann.JPG"));
    QVERIFY(near(photoColour(g_strPhotoDir + "ann.jpg"), Qt::red));
    QVERIFY(!QFileInfo::exists(g_strPhotoDir + "a2.jpg"));
}

// "Recover Import" starts member IDs again, as emptying the list does. A
// member made after it, elsewhere, whose ID an undo brings back, gets an ID
// of its own: two members with one ID would share one stored row.
void TestMemberImport::membersComingBackKeepTheirIdsToThemselves()
{
    threeMembers();
    QList<int> oldIds;
    for (const CMember* m : g_pMemberMgr->m_listMembers)
        oldIds << m->m_nId;
    const QString sheet = writeBook(m_work.filePath("one.xlsx"), {{"Name"}, {"Dee"}});
    m_answers = QStringList{"Yes"};
    importExcel(sheet, true);
    QCOMPARE(g_pMemberMgr->memberAt(0)->m_nId, 2);
    // A member made with the list's next ID on another page's step.
    CMember* later = g_pMemberMgr->createMember();
    later->m_strName = "Later";
    QVERIFY(oldIds.contains(later->m_nId));

    pressUndo();
    QCOMPARE(names(), (QStringList{"Ann", "Bob", "Cy", "Later"}));
    QList<int> ids;
    for (const CMember* m : g_pMemberMgr->m_listMembers)
        ids << m->m_nId;
    QCOMPARE(ids.mid(0, 3), oldIds);
    QCOMPARE(QSet<int>(ids.cbegin(), ids.cend()).size(), 4);
    // The next member made has an ID nobody has.
    QVERIFY(!ids.contains(g_pMemberMgr->createMember()->m_nId));
}

QTEST_MAIN(TestMemberImport)
#include "tst_memberimport.moc"
