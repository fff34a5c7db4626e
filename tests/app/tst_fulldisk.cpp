// Saving and exporting onto a disk that fills up, as the operator does it:
// the meeting's package ("Save"), a statistics workbook (.xlsx, "Output
// Excel"), the seat table (.xls, "Export success!"), a statistics report
// (PDF, "Output PDF") and the host settings ini. The disk is a small tmpfs
// of the test's own with a file there from before; at every level of free
// room around the new file's size, either the new file is whole (the
// package unpacks to the project's files, the workbook reads in our reader,
// the PDF has its pages) and the operator was told it was written, or the
// old file is byte for byte what it was, the operator reads that the disk is
// full and that the old file was kept, and nothing else is left on the disk.
#include "support/KelTestSupport.h"
#include "support/MeetingTestSupport.h"
#include "support/PromptAnswers.h"
#include "support/SmallDisk.h"
#include "support/TestHelpers.h"

#include "app/CMem_OneProject.h"
#include "app/CZipFileMgr.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "host/CHost.h"
#include "meeting/CDlgRecordStatistics.h"
#include "meeting/CDlgSignStatistics.h"
#include "meeting/CSignRecord.h"
#include "meeting/CSignRecordList.h"
#include "meeting/CVoteRecord.h"
#include "meeting/CVoteRecordList.h"
#include "members/CDlgBindSeatPerson.h"
#include "members/CDlgExcelOut.h"
#include "members/CTwtPersonInfo.h"
#include "platform/prompts/Prompts.h"
#include "platform/workbook/Workbook.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeStaticText.h"
#include "scene/SceneNotices.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

#include <memory>

namespace {

const QString kFull = QStringLiteral("No space left on device");

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeRaw(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

int pdfPages(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return 0;
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// The files below a folder with their bytes, by relative name.
QMap<QString, QByteArray> filesBelow(const QString& folder)
{
    QMap<QString, QByteArray> out;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        out.insert(QDir(folder).relativeFilePath(path), readAll(path));
    }
    return out;
}

void fillSeatRow(CTwtPersonInfo* table, int row, const QStringList& cells)
{
    table->insertRow(row);
    table->incRowCount();
    for (int c = 0; c < cells.size(); ++c)
        table->setCell(row, c, cells.at(c));
}

// The small ones stay below the 16 KiB of QSaveFile's buffer, where its last
// flush is the only write.
enum Kind { Package, StatisticsXlsx, SmallXlsx, SeatTableXls, SmallXls, ReportPdf, MembersXlsx, HostIni, KindCount };

// What the operator was told by one step.
struct Told
{
    QStringList boxes;    // title|text of every message box
    QStringList reports;  // title|text of every error report
    QStringList notices;  // the status line's notices
    QString status;       // the main window's status line afterwards
    QString all() const { return (boxes + reports + notices + QStringList{status}).join(QLatin1Char('\n')); }
};

} // namespace

class TestFullDisk : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QTemporaryDir m_reference;   // where each step writes its file on a roomy disk
    std::unique_ptr<KelTest::SmallDisk> m_disk;
    MainWindow* m_window = nullptr;
    QString m_saveAnswer;
    Told m_told;
    QByteArray m_oldPackage, m_oldXlsx, m_oldXls, m_oldPdf, m_oldIni;
    QString m_backupHost = QStringLiteral("127.0.0.200");
    int m_row = 0;
    int m_whole[KindCount] = {};
    int m_kept[KindCount] = {};

    QString fileName(Kind kind) const
    {
        switch (kind) {
        case Package: return QStringLiteral("meeting.kel");
        case StatisticsXlsx: return QStringLiteral("sign-in.xlsx");
        case SmallXlsx: return QStringLiteral("roll-call.xlsx");
        case SeatTableXls: return QStringLiteral("seats.xls");
        case SmallXls: return QStringLiteral("front-row.xls");
        case ReportPdf: return QStringLiteral("sign-in.pdf");
        case MembersXlsx: return QStringLiteral("members.xlsx");
        case HostIni: return QStringLiteral("HostInfor.ini");
        case KindCount: break;
        }
        return QString();
    }

    QByteArray oldBytes(Kind kind) const
    {
        switch (kind) {
        case Package: return m_oldPackage;
        case StatisticsXlsx:
        case SmallXlsx:
        case MembersXlsx: return m_oldXlsx;
        case SeatTableXls:
        case SmallXls: return m_oldXls;
        case ReportPdf: return m_oldPdf;
        case HostIni: return m_oldIni;
        case KindCount: break;
        }
        return QByteArray();
    }

    // The operator's step that writes the file of that kind to the path;
    // true when it told the operator the file was written.
    bool runStep(Kind kind, const QString& path)
    {
        m_told = Told();
        m_saveAnswer = path;
        KelTest::ReportCatcher catcher;
        QSignalSpy notices(SceneNotices::instance(), &SceneNotices::operatorNotice);
        bool toldWritten = false;
        switch (kind) {
        case Package:
            m_window->m_strProjectFile = path;
            m_window->sl_clickToolEditSave();
            m_told.status = m_window->statusBar()->currentMessage();
            toldWritten =
                m_told.status.contains(QStringLiteral("and packed into %1.").arg(QDir::toNativeSeparators(path)));
            break;
        case StatisticsXlsx:
        case SmallXlsx:
        case ReportPdf: {
            CDlgSignStatistics dlg(nullptr);
            dlg.timeCombo()->setCurrentIndex(kind == SmallXlsx ? 1 : 0);
            if (kind != ReportPdf)
                dlg.sl_clickExcel();
            else
                dlg.sl_clickPDF();
            for (const QList<QVariant>& n : qAsConst(notices))
                m_told.notices << n.first().toString();
            const QString written = kind != ReportPdf ? QStringLiteral("Workbook written to %1.")
                                                      : QStringLiteral("Report written to %1.");
            toldWritten = m_told.notices.contains(written.arg(QDir::toNativeSeparators(path)));
            break;
        }
        case MembersXlsx: {
            CDlgExcelOut dialog;
            dialog.sl_Output();
            for (const QList<QVariant>& n : qAsConst(notices))
                m_told.notices << n.first().toString();
            toldWritten = m_told.notices.contains(
                QStringLiteral("Members exported to %1.").arg(QDir::toNativeSeparators(path)));
            break;
        }
        case SeatTableXls:
        case SmallXls: {
            CDlgBindSeatPerson dialog;
            for (int i = 0; i < (kind == SmallXls ? 30 : 400); ++i)
                fillSeatRow(dialog.m_pTable, i,
                            {QString::number(i + 1), QStringLiteral("P-%1").arg(i),
                             QStringLiteral("Delegate %1").arg(i), QStringLiteral("Member of the standing committee"),
                             QString(), QString()});
            dialog.sl_ExportExecl();
            // Over the old table the box also says that it replaced it.
            toldWritten = std::any_of(m_told.boxes.cbegin(), m_told.boxes.cend(), [](const QString& box) {
                return box.startsWith(QLatin1String("Prompt Dialog|Export success!"));
            });
            break;
        }
        case HostIni: {
            const QString configDir = g_strConfigDir;
            g_strConfigDir = QFileInfo(path).absolutePath() + QLatin1Char('/');
            g_pHost->m_strHostBackupIP = m_backupHost;
            QString reason;
            toldWritten = g_pHost->saveSettings(&reason);
            if (!toldWritten)
                m_told.reports << reason;
            g_strConfigDir = configDir;
            break;
        }
        case KindCount:
            break;
        }
        m_told.reports += catcher.reports;
        // The host settings are no export: the status line is not theirs.
        if (kind != HostIni && m_told.status.isEmpty())
            m_told.status = m_window->statusBar()->currentMessage();
        return toldWritten;
    }

    // Whether the file at the path is a whole one of its kind.
    void checkWhole(Kind kind, const QString& path, const QString& reference)
    {
        QString error;
        switch (kind) {
        case Package: {
            QTemporaryDir out;
            QVERIFY(out.isValid());
            QVERIFY2(g_pZipFileMgr->unpack(path, out.path(), &error) > 0, qPrintable(error));
            QCOMPARE(filesBelow(out.path()), filesBelow(g_strProjectDir));
            break;
        }
        case StatisticsXlsx:
        case SmallXlsx:
        case MembersXlsx:
        case SeatTableXls:
        case SmallXls: {
            auto book = Workbook::open(path, &error);
            QVERIFY2(book, qPrintable(error));
            auto expected = Workbook::open(reference, &error);
            QVERIFY2(expected, qPrintable(error));
            const Workbook::Range used = expected->usedRange(0);
            QCOMPARE(book->usedRange(0).rowCount, used.rowCount);
            for (int r = 0; r < used.rowCount; r += 37)
                for (int c = 0; c < used.columnCount; ++c)
                    QCOMPARE(book->cellText(0, r, c), expected->cellText(0, r, c));
            break;
        }
        case ReportPdf:
            QCOMPARE(pdfPages(path), pdfPages(reference));
            QVERIFY(pdfPages(path) >= 2);
            break;
        case HostIni:
            QCOMPARE(readAll(path), readAll(reference));
            break;
        case KindCount:
            break;
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_reference.isValid());
        QLoggingCategory::setFilterRules(QStringLiteral("kel.files.warning=false\nkel.host.warning=false\n"
                                                        "kel.members.workbook.warning=false\nkel.app.warning=false"));
        m_disk = std::make_unique<KelTest::SmallDisk>(8 * 1024 * 1024);
        if (!m_disk->isValid())
            QSKIP(qPrintable(m_disk->why()));
        if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            QSKIP("pdfinfo (poppler-utils) is not installed");
        KelTest::initGlobals(m_dir);
        MeetingTest::resetMeetingState();
        MeetingTest::clearMembers();
        g_pSignResults->clear();
        g_pVoteResults->clear();
        Prompts::setBoxHandler([this](const Prompts::Box& box) {
            m_told.boxes << box.title + QLatin1Char('|') + KelTest::boxText(box);
            return 0;
        });
        Prompts::setFileHandler([this](const Prompts::FileQuestion& q) {
            return q.kind == Prompts::FileKind::SaveFile && !m_saveAnswer.isEmpty() ? QStringList{m_saveAnswer}
                                                                                    : QStringList();
        });
        CDlgRecordStatistics::setFileOpener([](const QString&) {});

        m_window = new MainWindow;
        g_pMainWindow = m_window;
        m_window->loadMeetingProject();
        m_window->m_bTemplateAsked = true;
        CMem_OneProject* project = m_window->meetingProject();
        QVERIFY(project);
        CArrangeScene* hall = project->newPage(QStringLiteral("Hall"), PAGE_BLANK);
        QVERIFY(hall);
        for (int i = 1; i <= 300; ++i) {
            auto* seat = new CArrangeSeat;
            seat->m_nSeatId = i;
            seat->setPos((i % 30) * 40, (i / 30) * 40);
            hall->addItem(seat);
            MeetingTest::addMember(i, QStringLiteral("Delegate %1 of the assembly").arg(i), i);
        }
        auto* record = new CSignRecord(QStringLiteral("Opening session"), QStringLiteral("2030-01-01 09:00:00"), 300);
        for (int i = 1; i <= 50; ++i)
            record->arrivedNames << QStringLiteral("Delegate %1 of the assembly").arg(i);
        record->signedCount = 50;
        g_pSignResults->records.append(record);
        auto* rollCall = new CSignRecord(QStringLiteral("Roll call"), QStringLiteral("2030-01-01 14:00:00"), 300);
        for (int i = 1; i <= 60; ++i)
            rollCall->arrivedNames << QStringLiteral("Delegate %1").arg(i);
        rollCall->signedCount = 60;
        g_pSignResults->records.append(rollCall);

        // The files from before: each step once onto the roomy disk, with
        // less to write than now.
        const QString oldPackage = m_reference.filePath(QStringLiteral("old.kel"));
        QVERIFY(runStep(Package, oldPackage));
        m_oldPackage = readAll(oldPackage);
        QVERIFY(runStep(StatisticsXlsx, m_reference.filePath(QStringLiteral("old.xlsx"))));
        m_oldXlsx = readAll(m_reference.filePath(QStringLiteral("old.xlsx")));
        QVERIFY(runStep(ReportPdf, m_reference.filePath(QStringLiteral("old.pdf"))));
        m_oldPdf = readAll(m_reference.filePath(QStringLiteral("old.pdf")));
        QVERIFY(runStep(HostIni, m_reference.filePath(QStringLiteral("HostInfor.ini"))));
        m_oldIni = readAll(m_reference.filePath(QStringLiteral("HostInfor.ini")));
        {
            CDlgBindSeatPerson dialog;
            for (int i = 0; i < 20; ++i)
                fillSeatRow(dialog.m_pTable, i,
                            {QString::number(i + 1), QString(), QStringLiteral("Earlier %1").arg(i)});
            m_saveAnswer = m_reference.filePath(QStringLiteral("old.xls"));
            dialog.sl_ExportExecl();
            m_oldXls = readAll(m_saveAnswer);
        }
        for (const QByteArray& old : {m_oldPackage, m_oldXlsx, m_oldXls, m_oldPdf, m_oldIni})
            QVERIFY(!old.isEmpty());

        // Now there is more to write: another page, and the whole hall in
        // the record.
        CArrangeScene* more = project->newPage(QStringLiteral("Notes"), PAGE_BLANK);
        QVERIFY(more);
        for (int i = 0; i < 200; ++i) {
            auto* text = new CArrangeStaticText;
            text->m_strText = QStringLiteral("Note %1 of the meeting's agenda").arg(i);
            text->setPos(i, i);
            more->addItem(text);
        }
        for (int i = 51; i <= 300; ++i)
            (i % 5 ? record->arrivedNames : record->absentNames)
                << QStringLiteral("Delegate %1 of the assembly").arg(i);
        record->signedCount = record->arrivedNames.size();
    }

    void cleanupTestCase()
    {
        // The levels reached both ends for every kind.
        for (int kind = Package; kind < KindCount; ++kind) {
            if (!m_disk || !m_disk->isValid())
                break;
            QVERIFY2(m_whole[kind] > 0, qPrintable(fileName(Kind(kind))));
            QVERIFY2(m_kept[kind] > 0, qPrintable(fileName(Kind(kind))));
        }
        KelTest::answerPromptsByDefault();
        CDlgRecordStatistics::setFileOpener(nullptr);
        g_pMainWindow = nullptr;
        delete m_window;
    }

    // The room left beside the old file, relative to the new file's size:
    // from none, through every 512 bytes and block around the size, to twice
    // the room it needs.
    void writeOnAFillingDisk_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("level"); // bytes beside the size; INT_MIN: none, INT_MAX: twice the size
        const struct {
            const char* name;
            int level;
        } levels[] = {
            {"no room", INT_MIN},
            {"two blocks short", -8192},
            {"a block and a half short", -6144},
            {"a block short", -4096},
            {"half a block short", -2048},
            {"512 bytes short", -512},
            {"exactly its size", 0},
            {"512 bytes over", 512},
            {"half a block over", 2048},
            {"a block over", 4096},
            {"two blocks over", 8192},
            {"twice its size", INT_MAX},
        };
        for (int kind = Package; kind < KindCount; ++kind)
            for (const auto& l : levels)
                QTest::addRow("%s, %s", qPrintable(fileName(Kind(kind))), l.name) << kind << l.level;
    }

    void writeOnAFillingDisk()
    {
        QFETCH(int, kind);
        QFETCH(int, level);
        const Kind k = Kind(kind);
        m_backupHost = QStringLiteral("127.0.0.%1").arg(10 + m_row++ % 90);
        // The size the step writes, from the same step onto the roomy disk.
        // (The host settings step writes its file by its own name.)
        QVERIFY(QDir().mkpath(m_reference.filePath(QStringLiteral("new"))));
        const QString reference = m_reference.filePath(QStringLiteral("new/") + fileName(k));
        QVERIFY(writeRaw(reference, oldBytes(k)));
        QVERIFY2(runStep(k, reference), qPrintable(m_told.all()));
        const qint64 size = QFileInfo(reference).size();
        QVERIFY(size > 0);

        const QString target = m_disk->path() + QLatin1Char('/') + fileName(k);
        QVERIFY(writeRaw(target, oldBytes(k)));
        const qint64 want = level == INT_MIN ? 0 : level == INT_MAX ? 2 * size : qMax<qint64>(0, size + level);
        QVERIFY(m_disk->leaveFree(want));
        const qint64 free = m_disk->freeBytes();

        const bool toldWritten = runStep(k, target);
        const QByteArray after = readAll(target);
        const QStringList left = QDir(m_disk->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        m_disk->release();
        QFile::remove(target);
        // The package carries the project database as this save left it.
        qint64 needed = size;
        if (k == Package) {
            QVERIFY(g_pZipFileMgr->pack(g_strProjectDir, reference) > 0);
            needed = QFileInfo(reference).size();
        }

        // What the disk's own arithmetic allows: a file larger than the room
        // cannot be there whole; with a block to spare beyond its last one
        // it must be.
        const qint64 blocks = (needed + 4095) / 4096 * 4096;
        if (free < needed)
            QVERIFY2(!toldWritten, qPrintable(m_told.all()));
        if (free >= blocks + 4096)
            QVERIFY2(toldWritten, qPrintable(m_told.all()));

        QCOMPARE(left, (QStringList{QStringLiteral(".filler-1"), fileName(k)}));
        const QString told = m_told.all();
        if (toldWritten) {
            ++m_whole[kind];
            QVERIFY(after != oldBytes(k));
            const QString copy = m_reference.filePath(QStringLiteral("written-") + fileName(k));
            QVERIFY(writeRaw(copy, after));
            checkWhole(k, copy, reference);
            QVERIFY2(!told.contains(kFull), qPrintable(told));
            return;
        }
        ++m_kept[kind];
        QVERIFY2(after == oldBytes(k), "the old file changed");
        QVERIFY2(told.contains(kFull), qPrintable(told));
        if (k != HostIni)
            QVERIFY2(told.contains(QStringLiteral("kept")), qPrintable(told));
        // Nothing claims the file was written, the status line included,
        // which showed the same step's success on the roomy disk just before.
        for (const char* claim : {"Export success!", "and packed into", "Workbook written to", "Report written to",
                                  "Members exported to", "Seat table written to"})
            QVERIFY2(!told.contains(QLatin1String(claim)), qPrintable(told));
        if (k == Package)
            QVERIFY2(m_told.status.contains(QStringLiteral("was not written")), qPrintable(m_told.status));
        else if (k != HostIni)
            QVERIFY2(m_told.status.contains(kFull), qPrintable(m_told.status));
    }

    // "Save As" over a package the operator agreed to replace: on a full
    // disk that package stays, and the operator reads so.
    void saveAsOverAPackageOnAFullDisk()
    {
        const QString target = m_disk->path() + QStringLiteral("/other.kel");
        QVERIFY(writeRaw(target, m_oldPackage));
        QVERIFY(m_disk->leaveFree(4096));
        m_told = Told();
        m_saveAnswer = target;
        KelTest::ReportCatcher catcher;
        m_window->showStatusMessage(QStringLiteral("Package written to %1.").arg(m_reference.filePath("old.kel")));
        m_window->sl_clickToolEditASave();
        const QByteArray after = readAll(target);
        m_disk->release();
        QFile::remove(target);
        // The overwrite question was asked and answered yes.
        QCOMPARE(m_told.boxes.size(), 1);
        QVERIFY(after == m_oldPackage);
        QCOMPARE(catcher.reports.size(), 1);
        QVERIFY2(catcher.reports.first().contains(kFull), qPrintable(catcher.reports.first()));
        QVERIFY2(catcher.reports.first().contains(QStringLiteral("the file already there was kept")),
                 qPrintable(catcher.reports.first()));
        QVERIFY(!m_window->statusBar()->currentMessage().contains(QStringLiteral("Package written")));
        QVERIFY2(m_window->statusBar()->currentMessage().contains(kFull),
                 qPrintable(m_window->statusBar()->currentMessage()));
    }
};

QTEST_MAIN(TestFullDisk)
#include "tst_fulldisk.moc"
