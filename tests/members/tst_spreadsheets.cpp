// Member workbooks: the import under four headers, the export layouts, and
// the seat-person table exchanged with .xls files. File choosers and boxes
// are answered through the seams.

#include "support/PromptAnswers.h"
#include "support/ViewDriver.h"

#include "app/Globals.h"
#include "app/MainWindow.h"
#include "members/CDlgBindSeatPerson.h"
#include "members/CDlgExcelIn.h"
#include "members/CDlgExcelOut.h"
#include "members/CExcelEngine.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "members/CTwtPersonInfo.h"
#include "members/MemberPhotos.h"
#include "members/MemberSheetExport.h"
#include "members/MemberSheetImport.h"
#include "platform/workbook/Workbook.h"
#include "platform/workbook/WorkbookOpening.h"
#include "scene/SceneNotices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QProgressDialog>
#include <QSemaphore>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

QString fixture(const QString& name)
{
    return QStringLiteral(KEL_TESTS_DIR "/platform/fixtures/") + name;
}

QProgressDialog* shownProgress()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<QProgressDialog*>(w); p && p->isVisible())
            return p;
    return nullptr;
}

// A workbook read held on its thread until the window has answered.
struct HeldRead
{
    QSemaphore release;
    std::atomic_bool started{false};
    std::atomic_bool onWindowThread{false};
    std::atomic_bool left{false};
};

using Cells = QList<std::tuple<int, int, QString>>;

// Writes one sheet (plus an optional second) in the given format.
QString writeBook(const QString& path, Workbook::Format format, const Cells& cells, bool secondSheet = false)
{
    auto book = Workbook::create(format);
    for (const auto& [r, c, text] : cells)
        book->setText(0, r, c, text);
    if (secondSheet) {
        Workbook::Sheet other;
        other.name = QStringLiteral("Other");
        other.cells.insert({0, 0}, Workbook::Cell{false, QStringLiteral("keep me"), 0});
        book->sheets().append(other);
    }
    QString error;
    if (!book->saveAs(path, format, &error))
        qWarning() << error;
    return path;
}

QByteArray hashOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

QStringList tableRow(const CTwtPersonInfo* table, int row)
{
    QStringList cells;
    for (int c : {0, 1, 2, 3, 4, 6}) {
        const QTableWidgetItem* item = table->item(row, c);
        cells << (item ? item->text() : QString());
    }
    return cells;
}

void fillRow(CTwtPersonInfo* table, int row, const QStringList& cells)
{
    table->insertRow(row);
    table->incRowCount();
    for (int c = 0; c < cells.size(); ++c)
        table->setCell(row, c, cells.at(c));
}

}

class TestSpreadsheets : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void importRows_data();
    void importRows();
    void importDialogLeavesTheFileAlone();
    void badFileLosesNoMember_data();
    void badFileLosesNoMember();
    void missingFileClosesTheDialog();
    void importSaysWhatItRead_data();
    void importSaysWhatItRead();
    void importedPicturesShow();
    void longLibreOfficeListIsAccountedFor_data();
    void longLibreOfficeListIsAccountedFor();
    void readingRunsOffTheWindowThread_data();
    void readingRunsOffTheWindowThread();
    void importTakesTheSheetOnShow_data();
    void importTakesTheSheetOnShow();
    void importKeepsItsFolderAndHeaders();

    void exportLayouts_data();
    void exportLayouts();
    void exportFormatsAndCancel();
    void exportProposesAFileName();
    void seatTableProposesAFileName();

    void seatTableRoundTrip();
    void readingAnotherProgramsWorkbookLeavesIt();
    void exportReplacesTheOldTable_data();
    void exportReplacesTheOldTable();
    void usedRangeFromC3AndHeaderOnly();
    void exportRefusesOtherEndings();
    void failedWriteIsReported();
    void exportNeverDamagesAnotherProgramsWorkbook_data();
    void exportNeverDamagesAnotherProgramsWorkbook();
    void exportRefusesWhatItCannotWriteBack_data();
    void exportRefusesWhatItCannotWriteBack();
    void exportIntoAHiddenFirstSheetAsks_data();
    void exportIntoAHiddenFirstSheetAsks();
    void formattedSeatColumnsImportEverySeat_data();
    void formattedSeatColumnsImportEverySeat();
    void exportKeepsWhatTheWorkbookSaysOfItself_data();
    void exportKeepsWhatTheWorkbookSaysOfItself();
    void exportSaysWhenTheWorkbookIsLocked();
    void seatTableColumnsFitTheirTexts();

private:
    QString path(const QString& name) const { return m_work->filePath(name); }

    QTemporaryDir m_dir;
    std::unique_ptr<QTemporaryDir> m_work;
    std::unique_ptr<KelTest::EditingWindow> m_win;
    QStringList m_errors;
    QStringList m_infos;
    QString m_openAnswer;
    QString m_saveAnswer;
    QStringList m_saveAnswers; // taken first, one a chooser
    QString m_saveSuffix;
    // The button pressed on a question ("Escape": its escape button).
    QString m_questionAnswer;
    QList<Prompts::Box> m_questions;
    // Where each save chooser started, with the name it proposed.
    QStringList m_proposed;
};

void TestSpreadsheets::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_win = std::make_unique<KelTest::EditingWindow>(m_dir);
}

void TestSpreadsheets::init()
{
    m_work = std::make_unique<QTemporaryDir>();
    QVERIFY(m_work->isValid());
    m_errors.clear();
    m_infos.clear();
    m_openAnswer.clear();
    m_saveAnswer.clear();
    m_saveAnswers.clear();
    g_pMemberMgr->clear();
    m_questionAnswer.clear();
    m_questions.clear();
    m_proposed.clear();
    // Each test's import dialog starts as a first one does.
    QFile::remove(CDlgExcelIn::settingsFile());
    Prompts::setBoxHandler([this](const Prompts::Box& box) {
        // Questions are answered, not counted as messages: with their first
        // button unless the test names another.
        if (box.icon == QMessageBox::Question) {
            m_questions << box;
            return m_questionAnswer == QLatin1String("Escape")
                ? box.escapeButton
                : qMax(0, int(KelTest::buttonTexts(box).indexOf(m_questionAnswer)));
        }
        if (box.icon == QMessageBox::Critical)
            m_errors << box.title + QLatin1Char('|') + box.text;
        else
            m_infos << box.text;
        return 0;
    });
    Prompts::setFileHandler([this](const Prompts::FileQuestion& q) {
        QString answer = m_openAnswer;
        if (q.kind == Prompts::FileKind::SaveFile) {
            m_saveSuffix = q.defaultSuffix;
            m_proposed << q.dir;
            answer = m_saveAnswers.isEmpty() ? m_saveAnswer : m_saveAnswers.takeFirst();
        }
        return answer.isEmpty() ? QStringList() : QStringList{answer};
    });
}

void TestSpreadsheets::cleanup()
{
    KelTest::answerPromptsByDefault();
    g_pMemberMgr->clear();
}

void TestSpreadsheets::importRows_data()
{
    QTest::addColumn<Cells>("cells");
    QTest::addColumn<QStringList>("expected"); // name|career|seat|picture ("D" default, "P" the picture file)

    // Headers in different rows pair values the same distance below them.
    QTest::newRow("headers in different rows")
        << Cells{{0, 0, "Name"}, {1, 0, "Ann"}, {2, 0, "Bob"},
                 {2, 1, "Position"}, {3, 1, "Chair"}, {4, 1, "Clerk"},
                 {1, 2, "Seat Number"}, {2, 2, "12"}, {3, 2, "seven"}}
        << QStringList{"Ann|Chair|12|D", "Bob|Clerk|0|D"};
    // "Name" is not taken from "Picture Name": the whole cell must match.
    QTest::newRow("whole cell, any case")
        << Cells{{0, 0, "Picture Name"}, {0, 1, "  NAME "}, {1, 0, "p.png"}, {1, 1, "Cy"}}
        << QStringList{"Cy||0|P"};
    QTest::newRow("empty name stops")
        << Cells{{0, 0, "Name"}, {1, 0, "A"}, {3, 0, "after the gap"}, {0, 1, "Seat Number"}, {1, 1, "4000"}}
        << QStringList{"A||4000|D"};
    QTest::newRow("pictures")
        << Cells{{0, 0, "Name"}, {0, 1, "Picture Name"}, {1, 0, "A"}, {1, 1, "p.png"}, {2, 0, "B"},
                 {2, 1, "missing.png"}, {3, 0, "C"}, {4, 0, "D"}, {4, 1, "sub\\q.png"}}
        << QStringList{"A||0|P", "B||0|D", "C||0|D", "D||0|Q"};
}

void TestSpreadsheets::importRows()
{
    QFETCH(Cells, cells);
    QFETCH(QStringList, expected);
    QVERIFY(QDir(m_work->path()).mkpath("pics/sub"));
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(path("pics/p.png")));
    QVERIFY(image.save(path("pics/sub/q.png")));
    for (Workbook::Format format : {Workbook::Xlsx, Workbook::Xls}) {
        const QString file = writeBook(path(format == Workbook::Xls ? "m.xls" : "m.xlsx"), format, cells);
        QString error;
        auto book = Workbook::open(file, &error);
        QVERIFY2(book, qPrintable(error));
        QList<MemberSheetImport::Row> rows;
        QVERIFY2(MemberSheetImport::read(*book, "Sheet1", {"Name", "Position", "Seat Number", "Picture Name"},
                                         path("pics"), "/default.png", &rows, &error),
                 qPrintable(error));
        QStringList got;
        for (const auto& r : rows) {
            QString picture = r.photo == "/default.png" ? "D"
                              : r.photo == path("pics") + "/p.png" ? "P"
                              : r.photo == path("pics") + "/sub/q.png" ? "Q"
                                                                       : r.photo;
            got << QStringList{r.name, r.career, QString::number(r.seatId), picture}.join('|');
        }
        QCOMPARE(got, expected);
    }
}

void TestSpreadsheets::importDialogLeavesTheFileAlone()
{
    const QString file = writeBook(path("members.xls"), Workbook::Xls,
                                   {{0, 0, "Name"}, {1, 0, "Ann"}, {2, 0, "Bob"}, {0, 1, "Seat Number"}, {1, 1, "3"}});
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime::currentDateTimeUtc().addDays(-3), QFileDevice::FileModificationTime));
    }
    const QDateTime before = QFileInfo(file).lastModified();
    const QByteArray hash = hashOf(file);

    m_openAnswer = file;
    QPointer<CDlgExcelIn> dialog = new CDlgExcelIn(m_win->window());
    QCOMPARE(dialog->m_pSheetCombo->count(), 1);
    dialog->sl_Append();
    // The second time the rows name listed members: added once more.
    m_questionAnswer = QStringLiteral("Add Anyway");
    dialog->sl_Append();
    QCOMPARE(g_pMemberMgr->m_listMembers.size(), 4);
    dialog->sl_Cover();
    QCOMPARE(g_pMemberMgr->m_listMembers.size(), 2);
    QCOMPARE(g_pMemberMgr->m_listMembers.at(0)->m_strName, QStringLiteral("Ann"));
    QCOMPARE(g_pMemberMgr->m_listMembers.at(1)->m_strPhotoName, g_strSeatTemplateDir + "defaultMember.png");
    // No page holds seat 3: Ann holds it all the same, and each import says
    // that no page shows her.
    QCOMPARE(g_pMemberMgr->m_listMembers.at(0)->m_nSeatId, 3);
    QCOMPARE(g_pMemberMgr->memberBySeat(3), g_pMemberMgr->m_listMembers.at(0));
    QCOMPARE(m_infos.size(), 3);
    dialog->close();
    QTRY_VERIFY(dialog.isNull());
    QVERIFY(m_errors.isEmpty());
    QCOMPARE(hashOf(file), hash);
    QCOMPARE(QFileInfo(file).lastModified(), before);
}

void TestSpreadsheets::badFileLosesNoMember_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("noNameHeader");
    QTest::newRow("no name header") << QByteArray() << true;
    QTest::newRow("random bytes") << QByteArray("\x01\x02garbage that is no workbook", 29) << false;
    QTest::newRow("truncated zip") << QByteArray("PK\x03\x04\x14\x00", 6) << false;
    QTest::newRow("truncated compound file") << QByteArray::fromHex("D0CF11E0A1B11AE10000") << false;
}

void TestSpreadsheets::badFileLosesNoMember()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, noNameHeader);
    QString file = path("bad.xlsx");
    if (noNameHeader) {
        writeBook(file, Workbook::Xlsx, {{0, 0, "Full name"}, {1, 0, "Ann"}});
    } else {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    CMember* kept = g_pMemberMgr->createMember();
    kept->m_strName = "kept";
    m_openAnswer = file;
    QPointer<CDlgExcelIn> dialog = new CDlgExcelIn(m_win->window());
    dialog->sl_Cover();
    dialog->sl_Append();
    QCOMPARE(g_pMemberMgr->m_listMembers.size(), 1);
    QCOMPARE(g_pMemberMgr->m_listMembers.at(0)->m_strName, QStringLiteral("kept"));
    QVERIFY(m_errors.size() >= 2);
    QVERIFY(m_errors.last().startsWith("Error|"));
    delete dialog;
}

void TestSpreadsheets::missingFileClosesTheDialog()
{
    m_openAnswer = path("nowhere.xls");
    QPointer<CDlgExcelIn> dialog = new CDlgExcelIn(m_win->window());
    QCOMPARE(m_errors, QStringList{"Error|Cann't open file"});
    QCOMPARE(dialog->exec(), int(QDialog::Rejected));
    QTRY_VERIFY(dialog.isNull());

    // A cancelled chooser leaves an open dialog with no sheet; nothing is lost.
    m_openAnswer.clear();
    m_errors.clear();
    g_pMemberMgr->createMember()->m_strName = "kept";
    QPointer<CDlgExcelIn> empty = new CDlgExcelIn(m_win->window());
    QCOMPARE(empty->m_pSheetCombo->count(), 0);
    empty->sl_Cover();
    QCOMPARE(g_pMemberMgr->m_listMembers.size(), 1);
    delete empty;
}

// Workbooks LibreOffice and gnumeric wrote with last year's list hidden in
// front of the active "Members": the dialog takes "Members", lists the
// hidden sheet marked, and every message names the sheet read. Taking the
// hidden sheet on purpose reads it, and the question says it is hidden.
void TestSpreadsheets::importTakesTheSheetOnShow_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("LibreOffice .xls") << "libreoffice-oldlist.xls";
    QTest::newRow("LibreOffice .xlsx") << "libreoffice-oldlist.xlsx";
    QTest::newRow("gnumeric .xls") << "gnumeric-oldlist.xls";
}

void TestSpreadsheets::importTakesTheSheetOnShow()
{
    QFETCH(QString, file);
    auto names = [] {
        QStringList got;
        for (const CMember* m : g_pMemberMgr->m_listMembers)
            got << m->m_strName;
        return got;
    };
    g_pMemberMgr->createMember()->m_strName = QStringLiteral("listed");
    m_openAnswer = fixture(file);
    QPointer<CDlgExcelIn> dialog = new CDlgExcelIn(m_win->window());
    QStringList listed;
    for (int i = 0; i < dialog->m_pSheetCombo->count(); ++i)
        listed << dialog->m_pSheetCombo->itemText(i);
    QCOMPARE(listed, (QStringList{"Old list (hidden)", "Members", "Notes"}));
    QCOMPARE(dialog->m_pSheetCombo->currentText(), QStringLiteral("Members"));

    dialog->sl_Cover();
    QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
    QCOMPARE(names(), (QStringList{"Ann", "Bob", "Cy"}));
    QCOMPARE(m_questions.size(), 1);
    QVERIFY2(m_questions.first().informativeText.contains(QStringLiteral("read from the sheet \"Members\" take")),
             qPrintable(m_questions.first().informativeText));
    QCOMPARE(m_infos.size(), 1);
    QCOMPARE(m_infos.first().section('\n', 0, 0), QStringLiteral("3 member(s) imported from the sheet \"Members\"."));

    dialog->m_pSheetCombo->setCurrentIndex(0);
    dialog->sl_Cover();
    QCOMPARE(names(), (QStringList{"Old One", "Old Two"}));
    QCOMPARE(m_questions.size(), 2);
    QVERIFY2(m_questions.last().informativeText.contains(QStringLiteral("read from the hidden sheet \"Old list\" take")),
             qPrintable(m_questions.last().informativeText));
    QCOMPARE(m_infos.size(), 2);
    QCOMPARE(m_infos.last().section('\n', 0, 0),
             QStringLiteral("2 member(s) imported from the hidden sheet \"Old list\"."));
    // Adding the same rows again asks about the listed members they name.
    dialog->sl_Append();
    QCOMPARE(m_questions.size(), 3);
    QVERIFY2(m_questions.last().text.endsWith(QStringLiteral("\nThe rows were read from the hidden sheet \"Old list\".")),
             qPrintable(m_questions.last().text));
    delete dialog;
}

// The picture folder and the headers typed are there again at the next
// opening, also after the program starts anew (they are in an ini file);
// headers left as they came stay the language's own, and a folder that is
// gone is not offered.
void TestSpreadsheets::importKeepsItsFolderAndHeaders()
{
    QVERIFY(QDir(m_work->path()).mkpath("pics"));
    m_openAnswer = writeBook(path("m.xlsx"), Workbook::Xlsx, {{0, 0, "Name"}, {1, 0, "Ann"}});
    QPointer<CDlgExcelIn> first = new CDlgExcelIn(m_win->window());
    first->m_pFolderEdit->setText(path("pics"));
    first->m_pSeatEdit->setText(QStringLiteral("Seat"));
    first->m_pPositionEdit->clear();
    first->close();
    QTRY_VERIFY(first.isNull());

    QPointer<CDlgExcelIn> second = new CDlgExcelIn(m_win->window());
    QCOMPARE(second->m_pFolderEdit->text(), path("pics"));
    QCOMPARE(second->m_pSeatEdit->text(), QStringLiteral("Seat"));
    QCOMPARE(second->m_pPositionEdit->text(), QString());
    QCOMPARE(second->m_pNameEdit->text(), QStringLiteral("Name"));
    QCOMPARE(second->m_pPictureEdit->text(), QStringLiteral("Picture Name"));
    // What an import used is kept though the dialog is never closed.
    second->m_pNameEdit->setText(QStringLiteral("Full name"));
    second->sl_Append();
    QSettings ini(CDlgExcelIn::settingsFile(), QSettings::IniFormat);
    QCOMPARE(ini.value("import/nameHeader").toString(), QStringLiteral("Full name"));
    QVERIFY(!ini.value("import/pictureHeader").isValid());
    delete second;

    QVERIFY(QDir(path("pics")).removeRecursively());
    QPointer<CDlgExcelIn> third = new CDlgExcelIn(m_win->window());
    QCOMPARE(third->m_pFolderEdit->text(), QString());
    QCOMPARE(third->m_pNameEdit->text(), QStringLiteral("Full name"));
    QCOMPARE(third->m_pSeatEdit->text(), QStringLiteral("Seat"));
    delete third;
}

// The member export's chooser proposes a file name in the folder a
// workbook was last chosen in.
void TestSpreadsheets::exportProposesAFileName()
{
    g_pMemberMgr->createMember()->m_strName = "Ann";
    QVERIFY(QDir(m_work->path()).mkpath("exports"));
    auto* dialog = new CDlgExcelOut(m_win->window());
    m_saveAnswer = path("exports/first.xlsx");
    dialog->sl_Output();
    QCOMPARE(m_proposed.size(), 1);
    QCOMPARE(QFileInfo(m_proposed.first()).fileName(), QStringLiteral("Members.xlsx"));
    m_saveAnswer.clear();
    dialog->sl_Output();
    QCOMPARE(m_proposed.size(), 2);
    QCOMPARE(m_proposed.last(), path("exports/Members.xlsx"));
    delete dialog;
}

// The seat table's chooser proposes a name of its own, in the folder a
// workbook was last chosen in.
void TestSpreadsheets::seatTableProposesAFileName()
{
    QVERIFY(QDir(m_work->path()).mkpath("exports"));
    CDlgBindSeatPerson dialog;
    fillRow(dialog.m_pTable, 0, {"5", "", "Eve", "", "", ""});
    m_saveAnswer = path("exports/first.xls");
    dialog.sl_ExportExecl();
    QCOMPARE(m_infos, QStringList{"Export success!"});
    QCOMPARE(m_proposed.size(), 1);
    QCOMPARE(QFileInfo(m_proposed.first()).fileName(), QStringLiteral("Seats.xls"));
    m_saveAnswer.clear();
    dialog.sl_ExportExecl();
    QCOMPARE(m_proposed.size(), 2);
    QCOMPARE(m_proposed.last(), path("exports/Seats.xls"));
}

// The seat table goes into a workbook's first sheet: when that sheet is
// hidden, the operator is told so and asked, Cancel and Escape being the
// answers that write nothing.
void TestSpreadsheets::exportIntoAHiddenFirstSheetAsks_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("written");
    for (const char* file : {"libreoffice-oldlist.xls", "gnumeric-oldlist.xls"}) {
        QTest::addRow("%s, written", file) << file << "Write into the Hidden Sheet" << true;
        QTest::addRow("%s, cancelled", file) << file << "Cancel" << false;
        QTest::addRow("%s, escaped", file) << file << "Escape" << false;
    }
}

void TestSpreadsheets::exportIntoAHiddenFirstSheetAsks()
{
    QFETCH(QString, file);
    QFETCH(QString, answer);
    QFETCH(bool, written);
    const QString theirs = path("theirs.xls");
    QVERIFY(QFile::copy(fixture(file), theirs));
    QVERIFY(QFile::setPermissions(theirs, QFile::ReadOwner | QFile::WriteOwner));
    const QByteArray hash = hashOf(theirs);
    CDlgBindSeatPerson dialog;
    fillRow(dialog.m_pTable, 0, {"5", "", "Eve", "", "", ""});
    m_saveAnswers = QStringList{theirs};
    m_questionAnswer = answer;
    dialog.sl_ExportExecl();
    QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
    QCOMPARE(m_questions.size(), 1);
    const Prompts::Box& asked = m_questions.first();
    QCOMPARE(asked.text,
             QStringLiteral("The first sheet \"Old list\" of %1 is hidden.").arg(QDir::toNativeSeparators(theirs)));
    QCOMPARE(KelTest::buttonTexts(asked), (QStringList{"Write into the Hidden Sheet", "Cancel"}));
    QCOMPARE(asked.defaultButton, 1);
    QCOMPARE(asked.escapeButton, 1);
    QCOMPARE(m_infos, written ? QStringList{"Export success!\nThe table the sheet \"Old list\" held was replaced; "
                                            "none of its rows or columns are left."}
                              : QStringList());
    QCOMPARE(hashOf(theirs) != hash, written);
    if (!written) {
        QCOMPARE(m_win->window()->statusBar()->currentMessage(),
                 QStringLiteral("Export Excel cancelled: %1 was left as it is.").arg(QDir::toNativeSeparators(theirs)));
        return;
    }
    QString error;
    auto book = Workbook::open(theirs, &error);
    QVERIFY2(book, qPrintable(error));
    QVERIFY(book->isHidden(0));
    QCOMPARE(book->cellText(0, 1, 2), QStringLiteral("Eve"));
    QCOMPARE(book->cellText(1, 1, 0), QStringLiteral("Ann"));
    // The old list's second row is gone with the rest of its table.
    dialog.m_pTable->clearRows();
    m_openAnswer = theirs;
    dialog.sl_ImportExecl();
    QCOMPARE(dialog.m_pTable->rowCount(), 1);
    QCOMPARE(tableRow(dialog.m_pTable, 0), (QStringList{"5", "", "Eve", "", "", ""}));
}

void TestSpreadsheets::exportLayouts_data()
{
    QTest::addColumn<QList<bool>>("ticked");
    QTest::addColumn<QStringList>("rows"); // cells joined with '|'
    QTest::newRow("all") << QList<bool>{true, true, true, true}
                         << QStringList{"Name|Position|Seat Number|Picture Name", "Ann|Chair|12|a.JPG",
                                        "=1+1|+1|0|", "Bob||3999|DefaultMember.png"};
    QTest::newRow("position unticked") << QList<bool>{true, false, true, true}
                                       << QStringList{"Name|Seat Number|Picture Name", "Ann|12|a.JPG", "=1+1|0|",
                                                      "Bob|3999|DefaultMember.png"};
    QTest::newRow("none") << QList<bool>{false, false, false, false} << QStringList{""};
}

void TestSpreadsheets::exportLayouts()
{
    QFETCH(QList<bool>, ticked);
    QFETCH(QStringList, rows);
    struct M { const char* name; const char* career; int seat; const char* photo; };
    for (const M& m : {M{"Ann", "Chair", 12, "a.JPG"}, M{"=1+1", "+1", 0, "/opt/kel/SeatTemplate/defaultMember.png"},
                       M{"Bob", "", 3999, "C:\\pics\\DefaultMember.png"}}) {
        CMember* member = g_pMemberMgr->createMember();
        member->m_strName = m.name;
        member->m_strCareer = m.career;
        member->m_nSeatId = m.seat;
        member->m_strPhotoName = m.photo;
    }
    auto* dialog = new CDlgExcelOut(m_win->window());
    const QList<QCheckBox*> boxes{dialog->m_pNameBox, dialog->m_pPositionBox, dialog->m_pSeatBox,
                                  dialog->m_pPictureBox};
    for (int i = 0; i < 4; ++i)
        boxes[i]->setChecked(ticked[i]);
    // Preview and export show and write the same cells.
    dialog->sl_Preview();
    m_saveAnswer = path("members.xlsx");
    dialog->sl_Output();
    QVERIFY(m_errors.isEmpty());
    QCOMPARE(m_saveSuffix, QStringLiteral("xlsx"));
    QString error;
    auto book = Workbook::open(m_saveAnswer, &error);
    QVERIFY2(book, qPrintable(error));
    QCOMPARE(book->title(), QStringLiteral("Attendent Person"));
    const Workbook::Range used = book->usedRange(0);
    QStringList got;
    QStringList shown;
    for (int r = 0; r < used.rowCount; ++r) {
        QStringList cells;
        QStringList previewCells;
        for (int c = 0; c < used.columnCount; ++c) {
            cells << book->cellText(0, r, c);
            const QTableWidgetItem* item = dialog->m_pPreviewTable->item(r, c);
            previewCells << (item ? item->text() : QString());
        }
        got << cells.join('|');
        shown << previewCells.join('|');
    }
    QCOMPARE(got, rows);
    QCOMPARE(shown, rows);
    if (ticked[2]) {
        // The seat is a number cell, the "=1+1" name a text.
        const int seatColumn = ticked[1] ? 2 : 1;
        QVERIFY(book->sheet(0).cells.value({1, seatColumn}).isNumber);
        QVERIFY(!book->sheet(0).cells.value({2, 0}).isNumber);
    }
    delete dialog;
}

void TestSpreadsheets::exportFormatsAndCancel()
{
    g_pMemberMgr->createMember()->m_strName = "Ann";
    auto* dialog = new CDlgExcelOut(m_win->window());
    QSignalSpy told(SceneNotices::instance(), &SceneNotices::operatorNotice);
    // Cancelled: nothing written, and the dialog keeps working afterwards.
    m_saveAnswer.clear();
    dialog->sl_Output();
    QCOMPARE(QDir(m_work->path()).entryList(QDir::Files), QStringList());
    QCOMPARE(told.count(), 0);
    m_saveAnswer = path("plain");
    dialog->sl_Output();
    QCOMPARE(Workbook::detect(path("plain.xlsx")), Workbook::XlsxFile);
    QCOMPARE(told.count(), 1);
    QCOMPARE(told.takeFirst().first().toString(),
             QStringLiteral("Members exported to %1.").arg(QDir::toNativeSeparators(path("plain.xlsx"))));
    m_saveAnswer = path("old.xls");
    dialog->sl_Output();
    QCOMPARE(Workbook::detect(path("old.xls")), Workbook::XlsFile);
    // A file that is not a workbook is never overwritten.
    QFile notes(path("notes.xlsx"));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("my notes");
    notes.close();
    told.clear();
    m_saveAnswer = path("notes.xlsx");
    dialog->sl_Output();
    QCOMPARE(m_errors.size(), 1);
    QCOMPARE(told.count(), 0); // refused, not confirmed
    QVERIFY(notes.open(QIODevice::ReadOnly));
    QCOMPARE(notes.readAll(), QByteArray("my notes"));
    delete dialog;
}

void TestSpreadsheets::seatTableRoundTrip()
{
    CDlgBindSeatPerson dialog;
    CTwtPersonInfo* table = dialog.m_pTable;
    const QList<QStringList> rows{{"1", "P-007", "安娜", "=1+1", "@A1", "/pics/a.png"},
                                  {"2", "", "Bob <&>\"'", "-1", "", ""},
                                  {"12", "13800138000", "", "", "x", "C:\\pics\\b.png"}};
    for (int i = 0; i < rows.size(); ++i)
        fillRow(table, i, rows.at(i));
    m_saveAnswer = path("seats.xls");
    dialog.sl_ExportExecl();
    QCOMPARE(m_saveSuffix, QStringLiteral("xls"));
    QCOMPARE(m_infos, QStringList{"Export success!"});
    QCOMPARE(Workbook::detect(m_saveAnswer), Workbook::XlsFile);

    table->clearRows();
    m_openAnswer = m_saveAnswer;
    const QByteArray hash = hashOf(m_saveAnswer);
    dialog.sl_ImportExecl();
    QCOMPARE(table->rowCount(), rows.size());
    for (int i = 0; i < rows.size(); ++i)
        QCOMPARE(tableRow(table, i), rows.at(i));
    QVERIFY(m_errors.isEmpty());
    // Reading never writes the workbook back.
    QCOMPARE(hashOf(m_saveAnswer), hash);
}

// A workbook another program wrote, read into the seat-person table: the
// file keeps its bytes and its time. A rewrite by our own writer would give
// other bytes than that program's and a new time.
void TestSpreadsheets::readingAnotherProgramsWorkbookLeavesIt()
{
    const QString file = path("from-elsewhere.xlsx");
    QProcess python;
    // Debian's own Python, which holds the packaged openpyxl.
    const QString program = QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                             : QStringLiteral("python3");
    python.start(program, {"-c",
                           "import os, sys, openpyxl\n"
                           "wb = openpyxl.Workbook()\n"
                           "ws = wb.active\n"
                           "ws.append(['Seat', 'ID', 'Name', 'Position', 'Other', 'Picture'])\n"
                           "ws.append([3, 'P-3', 'Ann', 'Chair', 'Row 1', ''])\n"
                           "ws.append([4, 'P-4', 'Bob', 'Clerk', '', ''])\n"
                           "wb.save(sys.argv[1])\n"
                           "os.utime(sys.argv[1], (1500000000, 1500000000))\n",
                           file});
    QVERIFY(python.waitForFinished(60000));
    QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
    const QDateTime before = QFileInfo(file).lastModified();
    QCOMPARE(before.toSecsSinceEpoch(), 1500000000);
    const QByteArray hash = hashOf(file);

    CDlgBindSeatPerson dialog;
    m_openAnswer = file;
    dialog.sl_ImportExecl();
    QCOMPARE(dialog.m_pTable->rowCount(), 2);
    QCOMPARE(tableRow(dialog.m_pTable, 1), (QStringList{"4", "P-4", "Bob", "Clerk", "", ""}));
    QVERIFY(m_errors.isEmpty());
    QCOMPARE(hashOf(file), hash);
    QCOMPARE(QFileInfo(file).lastModified(), before);
}

// A seat table written over a longer one another export left (in either
// format the file may hold under the .xls ending) leaves none of the old
// rows or columns: "Bind Person"'s import then reads the new rows alone. The
// other sheet, the widths and the protection stay.
void TestSpreadsheets::exportReplacesTheOldTable_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("hidden"); // the first sheet hidden, the question answered: write there
    QTest::newRow("97-2003") << int(Workbook::Xls) << false;
    QTest::newRow(".xlsx under .xls") << int(Workbook::Xlsx) << false;
    QTest::newRow("97-2003, hidden first sheet") << int(Workbook::Xls) << true;
    QTest::newRow(".xlsx under .xls, hidden first sheet") << int(Workbook::Xlsx) << true;
}

void TestSpreadsheets::exportReplacesTheOldTable()
{
    QFETCH(int, format);
    QFETCH(bool, hidden);
    auto old = Workbook::create(Workbook::Format(format));
    // A header and 5 rows, one column wider than the seat table.
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 7; ++c)
            QVERIFY(old->setText(0, r, c, r == 0 ? QStringLiteral("Head %1").arg(c)
                                                 : c == 0 ? QString::number(100 + r)
                                                          : QStringLiteral("old %1/%2").arg(r).arg(c)));
    old->sheets()[0].columnWidths.insert(6, 30);
    // A protected sheet of an .xlsx file is not written back (its password
    // is not known), so only the 97-2003 file carries one.
    const bool protectedSheet = format == Workbook::Xls;
    old->sheets()[0].protection.on = protectedSheet;
    old->sheets()[0].protection.passwordHash = protectedSheet ? 0xCC3D : 0;
    Workbook::Sheet other;
    other.name = QStringLiteral("Other");
    other.cells.insert({0, 0}, Workbook::Cell{false, QStringLiteral("keep me"), 0});
    old->sheets().append(other);
    if (hidden) {
        old->sheets()[0].visibility = Workbook::Hidden;
        old->setActiveSheet(1);
    }
    const QString file = path("long.xls");
    QString error;
    QVERIFY2(old->saveAs(file, Workbook::Format(format), &error), qPrintable(error));

    CDlgBindSeatPerson dialog;
    fillRow(dialog.m_pTable, 0, {"5", "", "Eve", "", "", ""});
    fillRow(dialog.m_pTable, 1, {"6", "P-6", "Bob", "Clerk", "", ""});
    m_saveAnswer = file;
    dialog.sl_ExportExecl();
    QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
    const QString replaced =
        QStringLiteral("The table the sheet \"Sheet1\" held was replaced; none of its rows or columns are left.");
    QCOMPARE(m_infos, QStringList{QStringLiteral("Export success!\n") + replaced});
    QCOMPARE(m_questions.size(), hidden ? 1 : 0);
    QCOMPARE(m_win->window()->statusBar()->currentMessage(),
             (hidden ? QStringLiteral("Seat table written into the hidden sheet \"Sheet1\" of %1. ")
                     : QStringLiteral("Seat table written to %1. "))
                     .arg(QDir::toNativeSeparators(file))
                 + replaced);

    auto book = Workbook::open(file, &error);
    QVERIFY2(book, qPrintable(error));
    QCOMPARE(int(book->format()), format);
    QCOMPARE(book->sheetNames(), (QStringList{"Sheet1", "Other"}));
    QCOMPARE(book->isHidden(0), hidden);
    const Workbook::Range used = book->usedRange(0);
    QCOMPARE(used.row, 0);
    QCOMPARE(used.column, 0);
    QCOMPARE(used.rowCount, 3);
    QCOMPARE(used.columnCount, 6);
    QCOMPARE(book->cellText(0, 0, 0), QStringLiteral("Seat ID"));
    QCOMPARE(book->cellText(0, 2, 2), QStringLiteral("Bob"));
    // Cells the new rows leave empty are empty, not the old texts.
    QCOMPARE(book->cellText(0, 1, 1), QString());
    QCOMPARE(book->cellText(0, 1, 6), QString());
    QCOMPARE(book->sheet(0).columnWidths.value(6), 30.0);
    QCOMPARE(book->sheet(0).protection.on, protectedSheet);
    QCOMPARE(book->sheet(0).protection.passwordHash, quint16(protectedSheet ? 0xCC3D : 0));
    QCOMPARE(book->cellText(1, 0, 0), QStringLiteral("keep me"));

    dialog.m_pTable->clearRows();
    m_openAnswer = file;
    dialog.sl_ImportExecl();
    QCOMPARE(dialog.m_pTable->rowCount(), 2);
    QCOMPARE(tableRow(dialog.m_pTable, 0), (QStringList{"5", "", "Eve", "", "", ""}));
    QCOMPARE(tableRow(dialog.m_pTable, 1), (QStringList{"6", "P-6", "Bob", "Clerk", "", ""}));
}

void TestSpreadsheets::usedRangeFromC3AndHeaderOnly()
{
    const QString file = writeBook(path("c3.xls"), Workbook::Xls,
                                   {{2, 2, "Seat"}, {2, 3, "Id"}, {3, 2, "7"}, {3, 3, "X"}, {4, 2, "8"},
                                    {4, 9, "far"}});
    CDlgBindSeatPerson dialog;
    m_openAnswer = file;
    dialog.sl_ImportExecl();
    QCOMPARE(dialog.m_pTable->rowCount(), 2);
    QCOMPARE(tableRow(dialog.m_pTable, 0), (QStringList{"7", "X", "", "", "", ""}));
    QCOMPARE(tableRow(dialog.m_pTable, 1), (QStringList{"8", "", "", "", "", ""}));

    m_openAnswer = writeBook(path("header.xls"), Workbook::Xls, {{0, 0, "Seat ID"}, {0, 1, "People ID"}});
    dialog.sl_ImportExecl();
    QCOMPARE(dialog.m_pTable->rowCount(), 0);

    // A file that is not a workbook leaves the rows as they are.
    fillRow(dialog.m_pTable, 0, {"9"});
    QFile junk(path("junk.xls"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("junk");
    junk.close();
    m_openAnswer = junk.fileName();
    dialog.sl_ImportExecl();
    QCOMPARE(dialog.m_pTable->rowCount(), 1);
    QCOMPARE(m_errors.size(), 1);
}

void TestSpreadsheets::exportRefusesOtherEndings()
{
    CDlgBindSeatPerson dialog;
    fillRow(dialog.m_pTable, 0, {"1"});
    m_saveAnswer = path("seats.XLS");
    dialog.sl_ExportExecl();
    QCOMPARE(m_infos, QStringList{"The file form is not the '.xls',export excel failed,please try again!"});
    QVERIFY(!QFile::exists(m_saveAnswer));
    m_infos.clear();
    m_saveAnswer = path(".xls");
    dialog.sl_ExportExecl();
    QVERIFY(m_infos.isEmpty());
    QVERIFY(!QFile::exists(m_saveAnswer));
}

void TestSpreadsheets::failedWriteIsReported()
{
    // A folder path through a plain file cannot be written, even by root.
    QFile plain(path("plain"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    CDlgBindSeatPerson dialog;
    fillRow(dialog.m_pTable, 0, {"1"});
    m_saveAnswer = path("plain/seats.xls");
    dialog.sl_ExportExecl();
    QVERIFY(m_infos.isEmpty());
    QCOMPARE(m_errors.size(), 1);
    QVERIFY(!QFile::exists(m_saveAnswer));
}

// Workbooks other programs wrote: every row under the header is read,
// skipped with its reason, or below the row where the import stopped, and
// the one closing message says which.
void TestSpreadsheets::importSaysWhatItRead_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("message");
    const QStringList members{QString::fromUtf8("张三"), "Li", "Wang Wu", "Zhao", "Qian",
                              QString(10000, QChar(u'长')) + "end"};
    const QStringList membersSaid{"6 member(s) imported from the sheet \"Members\".",
                                  "They were added to the member list.",
                                  // seats 1 to 4; "TRUE" and an empty cell are no seat number
                                  "4 of them have a seat number that is on no page, so no page shows them.",
                                  // "zhang.jpg" with no picture folder chosen, and "#DIV/0!"
                                  "2 picture(s) named in the sheet are not pictures in the picture folder; those "
                                  "members have the default picture.",
                                  "The import stopped at row 10, whose name is empty; rows 10 to 10 were not read."};
    QTest::newRow("LibreOffice .xls") << "libreoffice-members.xls" << false << members << membersSaid;
    QTest::newRow("LibreOffice .xlsx") << "libreoffice-members.xlsx" << false << members << membersSaid;
    QTest::newRow("openpyxl, replacing")
        << "openpyxl-unvalued.xlsx" << true << QStringList{"Ann", "Bob", "Cy"}
        << QStringList{"3 member(s) imported from the sheet \"Sheet\".", "They replaced the member list.",
                       // only Ann has a seat number
                       "1 of them have a seat number that is on no page, so no page shows them.",
                       "1 row(s) skipped: the name is a formula without a saved value.",
                       "1 row(s) skipped: the name cell is part of a merged cell.",
                       "The import stopped at row 7, whose name is empty; rows 7 to 8 were not read."};
    QTest::newRow("LibreOffice values") << "libreoffice-plain.xlsx" << false << QStringList{QString::fromUtf8("张三"), "Li"}
                                        << QStringList{"2 member(s) imported from the sheet \"Sheet\".",
                                                       "They were added to the member list.",
                                                       "Rows 2 to 3 were read, to the end of the sheet."};
}

void TestSpreadsheets::importSaysWhatItRead()
{
    QFETCH(QString, file);
    QFETCH(bool, replace);
    QFETCH(QStringList, names);
    QFETCH(QStringList, message);
    m_openAnswer = QStringLiteral(KEL_TESTS_DIR "/platform/fixtures/") + file;
    QPointer<CDlgExcelIn> dialog = new CDlgExcelIn(m_win->window());
    // The plain file has no seat column: its header is left out.
    dialog->m_pSeatEdit->setText(file.contains("plain") ? QString() : QStringLiteral("Seat"));
    if (file.startsWith("openpyxl"))
        dialog->m_pPositionEdit->clear();
    if (replace)
        dialog->sl_Cover();
    else
        dialog->sl_Append();
    QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
    QStringList got;
    for (const CMember* m : g_pMemberMgr->m_listMembers)
        got << m->m_strName;
    QCOMPARE(got, names);
    QCOMPARE(m_infos.size(), 1);
    QCOMPARE(m_infos.first().split('\n'), message);
    // The status line keeps the same summary on one line.
    QCOMPARE(m_win->window()->statusBar()->currentMessage(), message.join(' '));
    delete dialog;
}

// Pictures named in the sheet are copied into the photo folder under the
// names a photo import gives, so the seats, their tooltips and the browser
// find them; a name outside the chosen folder, a missing file or a file that
// is no picture leaves the default picture, and the message says how many.
void TestSpreadsheets::importedPicturesShow()
{
    for (const QString& old : QDir(g_strPhotoDir).entryList(QDir::Files))
        QFile::remove(g_strPhotoDir + old);
    QVERIFY(QDir(m_work->path()).mkpath("pics/sub"));
    QImage image(6, 8, QImage::Format_RGB32);
    image.fill(Qt::green);
    QVERIFY(image.save(path("pics/p.png")));
    QVERIFY(image.save(path("pics/sub/q.png")));
    QVERIFY(image.save(path("outside.png")));
    QFile bad(path("pics/bad.png"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("not a picture");
    bad.close();
    m_openAnswer = writeBook(path("pictures.xlsx"), Workbook::Xlsx,
                             {{0, 0, "Name"}, {0, 1, "Picture Name"}, {1, 0, "A"}, {1, 1, "p.png"}, {2, 0, "B"},
                              {2, 1, "sub\\q.png"}, {3, 0, "C"}, {3, 1, "../outside.png"}, {4, 0, "D"},
                              {4, 1, "missing.png"}, {5, 0, "E"}, {5, 1, "bad.png"}, {6, 0, "F"}, {6, 1, "p.png"}});
    QPointer<CDlgExcelIn> dialog = new CDlgExcelIn(m_win->window());
    dialog->m_pFolderEdit->setText(path("pics"));
    dialog->sl_Append();
    const QString fallback = g_strSeatTemplateDir + "defaultMember.png";
    const QStringList expected{"p.JPG", "q.JPG", fallback, fallback, fallback, "p(1).JPG"};
    QStringList got;
    for (const CMember* m : g_pMemberMgr->m_listMembers)
        got << m->m_strPhotoName;
    QCOMPARE(got, expected);
    for (const QString& name : {"p.JPG", "q.JPG", "p(1).JPG"}) {
        const QString found = MemberPhotos::findPhotoFile(name);
        QVERIFY2(!found.isEmpty(), qPrintable(name));
        QCOMPARE(QImage(found).size(), QSize(6, 8));
    }
    QCOMPARE(QDir(g_strPhotoDir).entryList(QDir::Files).size(), 3);
    QCOMPARE(m_infos.size(), 1);
    QVERIFY2(m_infos.first().contains("3 picture(s) named in the sheet are not pictures in the picture folder"),
             qPrintable(m_infos.first()));
    delete dialog;
}

// A workbook LibreOffice wrote, with a formula, merges, a fill and a date
// format in its other sheet (its column width is kept): the seat table is not
// written into it, the operator is told what would be lost, and may choose
// a new file instead.
void TestSpreadsheets::exportNeverDamagesAnotherProgramsWorkbook_data()
{
    QTest::addColumn<QString>("second"); // the answer to the offer
    QTest::addColumn<int>("errors");
    QTest::addColumn<bool>("written");
    QTest::newRow("a new file") << "new.xls" << 1 << true;
    QTest::newRow("the offer declined") << "" << 1 << false;
    QTest::newRow("the same file again") << "theirs.xls" << 2 << false;
}

void TestSpreadsheets::exportNeverDamagesAnotherProgramsWorkbook()
{
    QFETCH(QString, second);
    QFETCH(int, errors);
    QFETCH(bool, written);
    const QString theirs = path("theirs.xls");
    QVERIFY(QFile::copy(QStringLiteral(KEL_TESTS_DIR "/platform/fixtures/libreoffice-members.xls"), theirs));
    const QByteArray hash = hashOf(theirs);
    CDlgBindSeatPerson dialog;
    fillRow(dialog.m_pTable, 0, {"5", "", "Eve", "", "", ""});
    m_saveAnswers = QStringList{theirs, second.isEmpty() ? QString() : path(second)};
    dialog.sl_ExportExecl();
    QCOMPARE(hashOf(theirs), hash);
    QCOMPARE(m_errors.size(), errors);
    for (const char* lost : {"formulas", "number and date formats", "fonts, fills, borders or alignment"})
        QVERIFY2(m_errors.first().contains(QLatin1String(lost)), qPrintable(m_errors.first()));
    QVERIFY(m_errors.first().contains(QStringLiteral("theirs.xls")));
    QCOMPARE(m_infos, written ? QStringList{"Export success!"} : QStringList());
    if (written) {
        QString error;
        auto book = Workbook::open(path(second), &error);
        QVERIFY2(book, qPrintable(error));
        QCOMPARE(book->cellText(0, 1, 2), QStringLiteral("Eve"));
    }
}

// 4000 rows LibreOffice wrote, with a merged title, a formula name, a date,
// a merged name cell and an empty row: the closing message accounts for
// every row, with the counts the fixture's own script worked out.
void TestSpreadsheets::longLibreOfficeListIsAccountedFor_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow(".xls") << "libreoffice-4000.xls";
    QTest::newRow(".xlsx") << "libreoffice-4000.xlsx";
}

void TestSpreadsheets::longLibreOfficeListIsAccountedFor()
{
    QFETCH(QString, file);
    QFile json(fixture("libreoffice-4000.json"));
    QVERIFY(json.open(QIODevice::ReadOnly));
    const QJsonObject expect = QJsonDocument::fromJson(json.readAll()).object();
    const int first = expect["first"].toInt();
    m_openAnswer = fixture(file);
    QPointer<CDlgExcelIn> dialog = new CDlgExcelIn(m_win->window());
    dialog->sl_Append();
    QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
    const QList<CMember*>& members = g_pMemberMgr->m_listMembers;
    QCOMPARE(int(members.size()), expect["members"].toInt());
    QCOMPARE(members.at(expect["formulaRow"].toInt() - first)->m_strName, expect["formulaName"].toString());
    QCOMPARE(members.at(expect["dateRow"].toInt() - first)->m_strCareer, expect["date"].toString());
    QCOMPARE(members.first()->m_strName, QStringLiteral("M%1").arg(first));
    const QString stopped = QString::number(expect["stoppedAt"].toInt());
    QCOMPARE(members.last()->m_strName, QStringLiteral("M%1").arg(expect["stoppedAt"].toInt() - 1));
    QCOMPARE(m_infos.size(), 1);
    QCOMPARE(m_infos.first().split('\n'),
             (QStringList{QStringLiteral("%1 member(s) imported from the sheet \"Members\".").arg(expect["members"].toInt()),
                          "They were added to the member list.",
                          QStringLiteral("%1 row(s) skipped: the name cell is part of a merged cell.")
                              .arg(expect["mergedSkipped"].toInt()),
                          QStringLiteral("The import stopped at row %1, whose name is empty; rows %1 to %2 were "
                                         "not read.")
                              .arg(stopped)
                              .arg(expect["lastUsed"].toInt())}));
    delete dialog;
}

// The workbook is read on a thread of its own: the read is held there, the
// window's timer goes on ticking and the progress dialog shows; its Cancel
// leaves the members, the photo folder, the seat table and the file as
// they were.
void TestSpreadsheets::readingRunsOffTheWindowThread_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("cancel");
    for (const char* action : {"member import", "seat table import", "seat table export"}) {
        QTest::addRow("%s, read to the end", action) << action << false;
        QTest::addRow("%s, cancelled", action) << action << true;
    }
}

void TestSpreadsheets::readingRunsOffTheWindowThread()
{
    QFETCH(QString, action);
    QFETCH(bool, cancel);
    QCOMPARE(WorkbookOpening::showDelay(), 400);
    const auto restore = qScopeGuard([] {
        WorkbookOpening::setReadHook({});
        WorkbookOpening::setShowDelay(400);
    });
    WorkbookOpening::setShowDelay(10);
    auto hold = std::make_shared<HeldRead>();
    WorkbookOpening::setReadHook([hold] {
        hold->onWindowThread = QThread::currentThread() == QCoreApplication::instance()->thread();
        hold->started = true;
        // Bounded: a read on the window's thread ends the wait and fails
        // the checks below rather than hanging.
        hold->release.tryAcquire(1, 20000);
        hold->left = true;
    });
    int ticksWhileHeld = 0;
    bool answered = false;
    QTimer ticker;
    ticker.setInterval(5);
    connect(&ticker, &QTimer::timeout, this, [&] {
        if (!hold->started || answered)
            return;
        ++ticksWhileHeld;
        QProgressDialog* progress = shownProgress();
        if (!progress || ticksWhileHeld < 3)
            return;
        answered = true;
        if (cancel)
            progress->cancel();
        hold->release.release();
    });

    g_pMemberMgr->createMember()->m_strName = QStringLiteral("kept");
    const QStringList photos = QDir(g_strPhotoDir).entryList(QDir::Files);
    CDlgBindSeatPerson seats;
    fillRow(seats.m_pTable, 0, {"5", "", "Eve", "", "", ""});
    const QString theirs = path("theirs.xls");
    QVERIFY(QFile::copy(fixture("libreoffice-plain.xls"), theirs));
    const QByteArray hash = hashOf(theirs);
    m_openAnswer = fixture("libreoffice-4000.xls");
    m_saveAnswers = QStringList{theirs};

    ticker.start();
    if (action == "member import") {
        QPointer<CDlgExcelIn> dialog = new CDlgExcelIn(m_win->window());
        if (cancel) {
            QCOMPARE(dialog->m_pSheetCombo->count(), 0);
            QCOMPARE(dialog->exec(), int(QDialog::Rejected));
            QTRY_VERIFY(dialog.isNull());
        } else {
            dialog->sl_Append();
            delete dialog;
        }
    } else if (action == "seat table import") {
        seats.sl_ImportExecl();
    } else {
        seats.sl_ExportExecl();
    }
    ticker.stop();

    QVERIFY(answered);
    QVERIFY(ticksWhileHeld >= 3);
    QVERIFY(!hold->onWindowThread);
    QTRY_VERIFY(hold->left);
    QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
    const bool changed = !cancel;
    QCOMPARE(g_pMemberMgr->m_listMembers.size() > 1, changed && action == "member import");
    QCOMPARE(g_pMemberMgr->m_listMembers.first()->m_strName, QStringLiteral("kept"));
    QCOMPARE(QDir(g_strPhotoDir).entryList(QDir::Files), photos);
    QCOMPARE(seats.m_pTable->rowCount() > 1, changed && action == "seat table import");
    if (!(changed && action == "seat table import"))
        QCOMPARE(tableRow(seats.m_pTable, 0), (QStringList{"5", "", "Eve", "", "", ""}));
    QCOMPARE(hashOf(theirs) != hash, changed && action == "seat table export");
    QCOMPARE(m_infos.isEmpty(), cancel || action == "seat table import");
}

// A workbook LibreOffice wrote with a chart or a picture on its other
// sheet, or gnumeric with a print area that is a named range or a bold
// header: the seat table is not written into it, the operator reads what
// would be lost, and the new file offered takes the table.
void TestSpreadsheets::exportRefusesWhatItCannotWriteBack_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("lost");
    QTest::newRow("chart") << "libreoffice-chart.xls" << "pictures, charts or comments";
    QTest::newRow("picture") << "libreoffice-picture.xls" << "pictures, charts or comments";
    QTest::newRow("gnumeric print area") << "gnumeric-printarea.xls" << "named ranges";
    QTest::newRow("gnumeric bold header") << "gnumeric-bold.xls" << "fonts, fills, borders or alignment";
}

void TestSpreadsheets::exportRefusesWhatItCannotWriteBack()
{
    QFETCH(QString, file);
    QFETCH(QString, lost);
    const QString theirs = path("theirs.xls");
    QVERIFY(QFile::copy(fixture(file), theirs));
    const QByteArray hash = hashOf(theirs);
    CDlgBindSeatPerson dialog;
    fillRow(dialog.m_pTable, 0, {"5", "", "Eve", "", "", ""});
    m_saveAnswers = QStringList{theirs, path("new.xls")};
    dialog.sl_ExportExecl();
    QCOMPARE(hashOf(theirs), hash);
    QCOMPARE(m_errors.size(), 1);
    QVERIFY2(m_errors.first().contains(lost), qPrintable(m_errors.first()));
    QCOMPARE(m_infos, QStringList{"Export success!"});
    QString error;
    auto book = Workbook::open(path("new.xls"), &error);
    QVERIFY2(book, qPrintable(error));
    QCOMPARE(book->cellText(0, 1, 2), QStringLiteral("Eve"));
}

// A member list gnumeric or LibreOffice wrote with its seat numbers shown
// as "007": every member is read with the seat number, name and position
// xlrd and openpyxl read there (fixtures/formats.json).
void TestSpreadsheets::formattedSeatColumnsImportEverySeat_data()
{
    QTest::addColumn<QString>("file");
    for (const char* file : {"gnumeric-formats.xls", "gnumeric-formats.xlsx", "libreoffice-formats.xls",
                             "libreoffice-formats.xlsx"})
        QTest::newRow(file) << file;
}

void TestSpreadsheets::formattedSeatColumnsImportEverySeat()
{
    QFETCH(QString, file);
    QFile json(fixture("formats.json"));
    QVERIFY(json.open(QIODevice::ReadOnly));
    QMap<QPair<int, int>, QString> cells;
    for (const QJsonValue& v : QJsonDocument::fromJson(json.readAll()).object().value(file).toArray()) {
        const QJsonArray c = v.toArray();
        cells.insert({c.at(0).toInt(), c.at(1).toInt()}, c.at(2).toString());
    }
    QCOMPARE(cells.value({0, 2}), QStringLiteral("Seat Number"));
    QStringList expected;
    for (int row = 1; cells.contains({row, 0}); ++row)
        expected << QStringList{cells.value({row, 0}), cells.value({row, 1}), cells.value({row, 2})}.join('|');
    QCOMPARE(expected.size(), 3);
    QString error;
    auto book = Workbook::open(fixture(file), &error);
    QVERIFY2(book, qPrintable(error));
    QList<MemberSheetImport::Row> rows;
    QVERIFY2(MemberSheetImport::read(*book, book->sheetNames().first(),
                                     {"Name", "Position", "Seat Number", "Picture Name"}, path("pics"), "/default.png",
                                     &rows, &error),
             qPrintable(error));
    QStringList got;
    for (const auto& r : rows)
        got << QStringList{r.name, r.career, QString::number(r.seatId)}.join('|');
    QCOMPARE(got, expected);
}

// Workbooks LibreOffice wrote with a hidden sheet, a protected sheet, tab
// colours, or an author and title: the seat table goes into them, and
// xlrd and the compound file (check_workbook_features.py) find the same
// of these in the written file as in LibreOffice's.
void TestSpreadsheets::exportKeepsWhatTheWorkbookSaysOfItself_data()
{
    QTest::addColumn<QString>("file");
    for (const char* name : {"hidden", "protected", "tabcolour", "properties"})
        QTest::newRow(name) << QStringLiteral("libreoffice-%1.xls").arg(name);
    // A hidden first sheet (the question is answered: write into it), and
    // a "Notes" sheet of its own default row height and column width,
    // page setup and zoom; gnumeric's files with their names and fonts.
    QTest::newRow("LibreOffice old list") << QStringLiteral("libreoffice-oldlist.xls");
    QTest::newRow("gnumeric old list") << QStringLiteral("gnumeric-oldlist.xls");
    QTest::newRow("gnumeric values") << QStringLiteral("gnumeric-plain.xls");
}

void TestSpreadsheets::exportKeepsWhatTheWorkbookSaysOfItself()
{
    QFETCH(QString, file);
    const QString theirs = path("theirs.xls");
    QVERIFY(QFile::copy(fixture(file), theirs));
    QVERIFY(QFile::setPermissions(theirs, QFile::ReadOwner | QFile::WriteOwner));
    auto features = [](const QString& xls) {
        QProcess p;
        p.start(QFile::exists("/usr/bin/python3") ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3"),
                // The table written replaces every cell of the first sheet.
                {QStringLiteral(KEL_TESTS_DIR "/platform/check_workbook_features.py"), "--first-sheet-from-row",
                 QString::number(Workbook::kMaxRows),
                 xls});
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError()).trimmed();
    };
    const QString before = features(theirs);
    QVERIFY2(before.startsWith('{'), qPrintable(before));
    const QByteArray hash = hashOf(theirs);
    CDlgBindSeatPerson dialog;
    fillRow(dialog.m_pTable, 0, {"5", "", "Eve", "", "", ""});
    m_saveAnswers = QStringList{theirs};
    dialog.sl_ExportExecl();
    QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
    const bool hiddenFirst = file.contains(QLatin1String("oldlist"));
    QString error;
    auto old = Workbook::open(fixture(file), &error);
    QVERIFY2(old, qPrintable(error));
    const QString replaced = QStringLiteral("The table the sheet \"%1\" held was replaced; none of its rows or "
                                            "columns are left.")
                                 .arg(old->sheetNames().first());
    QCOMPARE(m_infos, QStringList{QStringLiteral("Export success!\n") + replaced});
    QCOMPARE(m_questions.size(), hiddenFirst ? 1 : 0);
    QCOMPARE(m_win->window()->statusBar()->currentMessage(),
             (hiddenFirst ? QStringLiteral("Seat table written into the hidden sheet \"Old list\" of %1. ")
                          : QStringLiteral("Seat table written to %1. "))
                     .arg(QDir::toNativeSeparators(theirs))
                 + replaced);
    QVERIFY(hashOf(theirs) != hash);
    QCOMPARE(features(theirs), before);
    auto book = Workbook::open(theirs, &error);
    QVERIFY2(book, qPrintable(error));
    QCOMPARE(book->cellText(0, 1, 2), QStringLiteral("Eve"));
    QCOMPARE(book->cellText(0, 1, 0), QStringLiteral("5"));
}

// A workbook whose structure is locked cannot be written back locked: the
// operator reads so and the file stays as it was.
void TestSpreadsheets::exportSaysWhenTheWorkbookIsLocked()
{
    const QString theirs = path("theirs.xls");
    auto book = Workbook::create(Workbook::Xlsx);
    QVERIFY(book->setText(0, 0, 0, QStringLiteral("Seat ID")));
    QString error;
    // An .xlsx under the seat table's ending, its workbook locked by hand.
    QVERIFY2(book->saveAs(path("plain.xlsx"), Workbook::Xlsx, &error), qPrintable(error));
    QProcess p;
    p.start(QFile::exists("/usr/bin/python3") ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3"),
            {"-c",
             "import openpyxl,sys\n"
             "from openpyxl.workbook.protection import WorkbookProtection\n"
             "b=openpyxl.load_workbook(sys.argv[1]); b.security=WorkbookProtection(lockStructure=True)\n"
             "b.save(sys.argv[2])\n",
             path("plain.xlsx"), path("locked.xlsx")});
    QVERIFY(p.waitForFinished(60000));
    QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
    QVERIFY(QFile::copy(path("locked.xlsx"), theirs));
    const QByteArray hash = hashOf(theirs);
    CDlgBindSeatPerson dialog;
    fillRow(dialog.m_pTable, 0, {"5", "", "Eve", "", "", ""});
    m_saveAnswers = QStringList{theirs};
    dialog.sl_ExportExecl();
    QCOMPARE(hashOf(theirs), hash);
    QCOMPARE(m_errors.size(), 1);
    QVERIFY2(m_errors.first().contains(QLatin1String("sheet or workbook protection")), qPrintable(m_errors.first()));
    QVERIFY(m_infos.isEmpty());
}

// Long Chinese names and picture paths show whole in the written seat
// table: xlrd reads column widths that hold them (check_column_widths.py).
void TestSpreadsheets::seatTableColumnsFitTheirTexts()
{
    CDlgBindSeatPerson dialog;
    const QStringList texts{"12", "A-0012", QStringLiteral("欧阳中华人民共和国"),
                            QStringLiteral("全国人民代表大会常务委员会委员"), QStringLiteral("第一排靠窗"),
                            "/home/operator/Pictures/members/2024/ouyang-zhonghua.png"};
    fillRow(dialog.m_pTable, 0, {"5", "", "Eve", "", "", ""});
    fillRow(dialog.m_pTable, 1, texts);
    m_saveAnswer = path("seats.xls");
    dialog.sl_ExportExecl();
    QCOMPARE(m_infos, QStringList{"Export success!"});
    QJsonArray described;
    for (int c = 0; c < texts.size(); ++c)
        described.append(QJsonArray{c, c, texts.at(c)});
    for (int c : {0, 1, 2, 3, 4})
        described.append(QJsonArray{c, c, dialog.m_pTable->horizontalHeaderItem(c)->text()});
    QFile json(path("widths.json"));
    QVERIFY(json.open(QIODevice::WriteOnly));
    json.write(QJsonDocument(QJsonObject{{"bound", Workbook::kMaxFitCharacters}, {"texts", described}}).toJson());
    json.close();
    QProcess p;
    p.start(QFile::exists("/usr/bin/python3") ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3"),
            {QStringLiteral(KEL_TESTS_DIR "/platform/check_column_widths.py"), path("seats.xls"), path("widths.json")});
    QVERIFY(p.waitForFinished(60000));
    QVERIFY2(p.exitCode() == 0, (p.readAllStandardOutput() + p.readAllStandardError()).constData());
}

QTEST_MAIN(TestSpreadsheets)
#include "tst_spreadsheets.moc"
