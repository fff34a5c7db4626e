// The statistics reports saved as PDF through the dialogs' "Output PDF":
// their text reads back, with pdftotext, as written (member names in Chinese
// and Japanese included), they carry a document title, a report longer
// than a page repeats the table's header on every page, and the file is
// made beside the window, which goes on answering meanwhile.

#include "support/MeetingTestSupport.h"
#include "support/ProjectFiles.h"
#include "support/PromptAnswers.h"

#include "host/HostGlobals.h"
#include "meeting/CDlgSignStatistics.h"
#include "meeting/CDlgVoteStatistics.h"
#include "meeting/CSignRecord.h"
#include "meeting/CSignRecordList.h"
#include "meeting/CVoteRecord.h"
#include "meeting/CVoteRecordList.h"
#include "meeting/MeetingGlobals.h"
#include "members/MemberGlobals.h"
#include "platform/files/SafeFileWriter.h"
#include "platform/widgets/WorkProgress.h"
#include "scene/CDatabaseProject.h"
#include "scene/SceneGlobals.h"
#include "scene/SceneNotices.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThread>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>

namespace {

QString poppler(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString pageText(const QString& pdf, int page)
{
    return poppler(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-f"),
                                                 QString::number(page), QStringLiteral("-l"), QString::number(page),
                                                 pdf, QStringLiteral("-")})
        .simplified();
}

int pageCount(const QString& pdf)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(poppler(QStringLiteral("pdfinfo"), {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

QString pdfTitle(const QString& pdf)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("(?m)^Title:[ \\t]*(.*)$"))
                                          .match(poppler(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"),
                                                                                     QStringLiteral("UTF-8"), pdf}));
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

QProgressDialog* shownProgress()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<QProgressDialog*>(w); p && p->isVisible())
            return p;
    return nullptr;
}

// A vote record of the given names, all of them for the first key.
CVoteRecord* addVote(const QString& title, int names)
{
    auto* r = new CVoteRecord(title, QStringLiteral("2024-03-01 09:30:00"), 0, false, names);
    r->votedCount = names;
    r->keyName1 = QStringLiteral("Agree");
    r->keyName2 = QStringLiteral("Abstain");
    r->keyName3 = QStringLiteral("Disagree");
    for (int i = 1; i <= names; ++i)
        r->voterNames[0].append(QStringLiteral("Member %1").arg(i));
    g_pVoteResults->records.append(r);
    return r;
}

// The making of a PDF held on its thread until the window has answered.
struct HeldPdf
{
    QSemaphore release;
    std::atomic_bool started{false};
    std::atomic_bool onWindowThread{false};
    std::atomic_bool left{false};
};

} // namespace

class TestReportPdf : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    // Saves the chosen record of the dialog as the operator does: "Output
    // PDF", then the file name in the save chooser.
    QString savePdf(CDlgRecordStatistics* dlg, const QString& name, int entry = 0)
    {
        const QString pdf = m_dir.filePath(name);
        QFile::remove(pdf);
        const auto previous = KelTest::answerFiles([&](const QString&, const QString&, const QString&) { return pdf; });
        dlg->timeCombo()->setCurrentIndex(entry);
        QMetaObject::invokeMethod(dlg, "sl_clickPDF", Qt::DirectConnection);
        Prompts::setFileHandler(previous);
        return pdf;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            QSKIP("pdftotext and pdfinfo (poppler-utils) are not installed");
        MeetingTest::initMeeting(m_dir);
    }

    void init() { MeetingTest::resetMeetingState(); }
    void cleanup()
    {
        CDlgRecordStatistics::setPdfHook({});
        SafeFileWriter::clearFault();
        MeetingTest::resetMeetingState();
    }

    // The report is made on a thread of its own: the window answers while
    // it is held there, shows the progress, keeps the dialog open when asked
    // to close it, and the file holds the record as it was when the button
    // was pressed, whatever a host report changes meanwhile.
    void writtenBesideTheWindow()
    {
        const int delay = WorkProgress::showDelay();
        const auto restore = qScopeGuard([delay] { WorkProgress::setShowDelay(delay); });
        // Longer than any wait here: the progress shows because the report
        // asks for it within a fraction of a second.
        WorkProgress::setShowDelay(60000);
        CVoteRecord* r = addVote(QStringLiteral("Budget"), 120);
        auto hold = std::make_shared<HeldPdf>();
        CDlgRecordStatistics::setPdfHook([hold] {
            hold->onWindowThread = QThread::currentThread() == QCoreApplication::instance()->thread();
            hold->started = true;
            // Bounded: work on the window's thread ends the wait and fails
            // the checks below rather than hanging.
            hold->release.tryAcquire(1, 20000);
            hold->left = true;
        });
        CDlgVoteStatistics dlg(nullptr);
        dlg.show();
        int ticksWhileHeld = 0;
        bool answered = false;
        QString progressTitle;
        QString progressLabel;
        QTimer ticker;
        ticker.setInterval(5);
        connect(&ticker, &QTimer::timeout, this, [&] {
            if (!hold->started || answered)
                return;
            if (++ticksWhileHeld == 1) {
                r->voterNames[0].first() = QStringLiteral("Renamed");
                r->voterNames[0].append(QStringLiteral("Latecomer"));
                dlg.close();
            }
            QProgressDialog* progress = shownProgress();
            if (!progress || ticksWhileHeld < 3)
                return;
            answered = true;
            progressTitle = progress->windowTitle();
            progressLabel = progress->labelText();
            hold->release.release();
        });
        QSignalSpy told(SceneNotices::instance(), &SceneNotices::operatorNotice);
        ticker.start();
        const QString pdf = savePdf(&dlg, QStringLiteral("beside.pdf"));
        ticker.stop();

        QVERIFY(answered);
        QVERIFY(ticksWhileHeld >= 3);
        QVERIFY(!hold->onWindowThread);
        QVERIFY(hold->left);
        QCOMPARE(progressTitle, QStringLiteral("Output PDF"));
        QVERIFY2(progressLabel.startsWith(QStringLiteral("Preparing the report...\n")), qPrintable(progressLabel));
        QVERIFY(dlg.isVisible());
        QVERIFY(!shownProgress());
        QCOMPARE(told.count(), 1);
        QCOMPARE(told.first().first().toString(),
                 QStringLiteral("Report written to %1.").arg(QDir::toNativeSeparators(pdf)));
        QString text;
        for (int page = 1, pages = pageCount(pdf); page <= pages; ++page)
            text += pageText(pdf, page) + QLatin1Char(' ');
        QVERIFY2(text.contains(QStringLiteral("Member 1 Agree")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Member 120 Agree")), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("Renamed")));
        QVERIFY(!text.contains(QStringLiteral("Latecomer")));
        // Closed once the work is done.
        dlg.close();
        QVERIFY(!dlg.isVisible());
    }

    // A disk that fails the file on the report's thread is told as before:
    // a warning and a failure notice naming the file and the system's
    // reason, the file there before kept byte for byte, no new file left.
    void failureOnTheThreadIsTold_data()
    {
        QTest::addColumn<int>("call");
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("existed");
        using F = SafeFileWriter::Fault;
        QTest::newRow("disk full, new file") << int(F::Write) << ENOSPC << false;
        QTest::newRow("disk full, over a file") << int(F::Write) << ENOSPC << true;
        QTest::newRow("sync fails, over a file") << int(F::Sync) << EIO << true;
    }

    void failureOnTheThreadIsTold()
    {
        QFETCH(int, call);
        QFETCH(int, error);
        QFETCH(bool, existed);
        addVote(QStringLiteral("Budget"), 40);
        const QString pdf = m_dir.filePath(QStringLiteral("failed.pdf"));
        QFile::remove(pdf);
        const QByteArray old("the report written before");
        if (existed) {
            QFile file(pdf);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        std::atomic_bool onWindowThread{true};
        CDlgRecordStatistics::setPdfHook([&onWindowThread] {
            onWindowThread = QThread::currentThread() == QCoreApplication::instance()->thread();
        });
        SafeFileWriter::Fault fault;
        fault.call = SafeFileWriter::Fault::Call(call);
        fault.atByte = 100;
        fault.error = error;
        fault.folder = m_dir.path();
        SafeFileWriter::setFault(fault);
        QStringList boxes;
        const auto previousBoxes = KelTest::answerBoxes([&](const QString& title, const QString& text, const QStringList&) {
            boxes << title + QLatin1Char('|') + text;
            return 0;
        });
        const auto previousFiles = KelTest::answerFiles([&](const QString&, const QString&, const QString&) { return pdf; });
        QSignalSpy told(SceneNotices::instance(), &SceneNotices::operatorNotice);
        QSignalSpy failed(SceneNotices::instance(), &SceneNotices::failureNotice);
        CDlgVoteStatistics dlg(nullptr);
        dlg.timeCombo()->setCurrentIndex(0);
        dlg.sl_clickPDF();
        Prompts::setFileHandler(previousFiles);
        Prompts::setBoxHandler(previousBoxes);
        SafeFileWriter::clearFault();

        QVERIFY(!onWindowThread);
        const QString shown = QDir::toNativeSeparators(pdf);
        const QString reason = QString::fromLocal8Bit(std::strerror(error));
        const QString expected = existed
            ? QStringLiteral("The report could not be written to %1: %2. The file already there was kept as it was.")
                  .arg(shown, reason)
            : QStringLiteral("The report could not be written to %1: %2").arg(shown, reason);
        QCOMPARE(boxes, QStringList{QStringLiteral("Output PDF|") + expected});
        QCOMPARE(told.count(), 0);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.first().first().toString(), expected);
        if (existed) {
            QFile file(pdf);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), old);
        } else {
            QVERIFY(!QFile::exists(pdf));
        }
        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("*kel-part*")}, QDir::Files | QDir::Hidden), QStringList());
    }

    void signReportReadsAsWritten()
    {
        auto* r = new CSignRecord(QStringLiteral("人大会议 Ctrl+F5"), QStringLiteral("2024-03-01 09:00:00"), 6);
        r->signedCount = 4;
        r->arrivedNames = {QStringLiteral("人"), QStringLiteral("用"), QStringLiteral("高橋"), QStringLiteral("张伟")};
        r->absentNames = {QStringLiteral("胶东"), QStringLiteral("Effie Flynn")};
        g_pSignResults->records.append(r);
        CDlgSignStatistics dlg(nullptr);
        const QString pdf = savePdf(&dlg, QStringLiteral("sign.pdf"));

        const QString text = pageText(pdf, 1);
        const QStringList inOrder{QStringLiteral("人大会议 Ctrl+F5"), QStringLiteral("人"), QStringLiteral("用"),
                                  QStringLiteral("高橋"), QStringLiteral("张伟"), QStringLiteral("胶东"),
                                  QStringLiteral("Effie Flynn")};
        qsizetype from = 0;
        for (const QString& part : inOrder) {
            const qsizetype at = text.indexOf(part, from);
            QVERIFY2(at >= 0, qPrintable(QStringLiteral("'%1' missing in: %2").arg(part, text)));
            from = at + part.size();
        }
        for (char32_t c : text.toUcs4())
            QVERIFY2(c < 0x2E80 || c > 0x2FDF, qPrintable(text)); // no radical in place of an ideograph
        QCOMPARE(pdfTitle(pdf), QStringLiteral("人大会议 Ctrl+F5 2024-03-01 09:00:00"));
    }

    // Chinese names take their Chinese forms (骨, 直, 关 and 说 differ from
    // the Japanese ones) on a PC whose locale is not Chinese, as this
    // program's is (see main): the simplified-Chinese face is embedded, the
    // Japanese one is not.
    void chineseTextTakesTheSimplifiedChineseFace()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdffonts")).isEmpty())
            QSKIP("pdffonts (poppler-utils) is not installed");
        if (!QFontDatabase::families().contains(QStringLiteral("Noto Sans CJK SC")))
            QSKIP("the simplified-Chinese face (fonts-noto-cjk) is not installed");
        auto* r = new CSignRecord(QStringLiteral("说明会"), QStringLiteral("2024-03-01 09:00:00"), 3);
        r->signedCount = 2;
        r->arrivedNames = {QStringLiteral("骨直"), QStringLiteral("关说")};
        r->absentNames = {QStringLiteral("Effie Flynn")};
        g_pSignResults->records.append(r);
        CDlgSignStatistics dlg(nullptr);
        const QString pdf = savePdf(&dlg, QStringLiteral("forms.pdf"));
        QVERIFY2(pageText(pdf, 1).contains(QStringLiteral("骨直")), qPrintable(pageText(pdf, 1)));

        const QString fonts = poppler(QStringLiteral("pdffonts"), {pdf});
        QVERIFY2(fonts.contains(QStringLiteral("NotoSansCJKsc"), Qt::CaseInsensitive), qPrintable(fonts));
        QVERIFY2(!fonts.contains(QStringLiteral("CJKjp"), Qt::CaseInsensitive), qPrintable(fonts));
    }

    // A vote of many members runs over several pages; each page starts with
    // the record's title, figures and the column heading.
    void longReportRepeatsItsHeader()
    {
        QStringList agree;
        for (int i = 1; i <= 150; ++i)
            agree.append(QStringLiteral("代表%1").arg(i));
        auto* r = new CVoteRecord(QStringLiteral("预算表决"), QStringLiteral("2024-03-01 09:30:00"), 0, false, 160);
        r->votedCount = 150;
        r->keyName1 = QStringLiteral("赞成");
        r->keyName2 = QStringLiteral("弃权");
        r->keyName3 = QStringLiteral("反对");
        r->voterNames[0] = agree;
        g_pVoteResults->records.append(r);
        CDlgVoteStatistics dlg(nullptr);
        const QString pdf = savePdf(&dlg, QStringLiteral("vote.pdf"));

        const int pages = pageCount(pdf);
        QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));
        for (int page = 1; page <= pages; ++page) {
            const QString text = pageText(pdf, page);
            for (const QString& header : {QStringLiteral("预算表决"), QStringLiteral("Time:2024-03-01 09:30:00"),
                                          QStringLiteral("Due vote: 160 per"), QStringLiteral("Voting Info")})
                QVERIFY2(text.contains(header),
                         qPrintable(QStringLiteral("page %1 lacks '%2'").arg(page).arg(header)));
            QVERIFY2(text.indexOf(QStringLiteral("Voting Info")) < text.indexOf(QStringLiteral("代表")),
                     qPrintable(QStringLiteral("page %1: the heading is not above the names").arg(page)));
        }
        const QString last = pageText(pdf, pages);
        QVERIFY(last.contains(QStringLiteral("代表150 赞成")));
        QCOMPARE(pdfTitle(pdf), QStringLiteral("预算表决 2024-03-01 09:30:00"));
    }

    // A record changed with sqlite3 after its run: the statistics dialog
    // lists and heads it as changed, and its PDF says so; the record beside
    // it reads as it was stored. Both name their digest as the file holds it.
    void changedRecordShowsOnThePdf_data()
    {
        QTest::addColumn<bool>("vote");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("changedFigure");
        QTest::newRow("sign-in") << false << "UPDATE CSignResult SET CSR_Signed = 7777 WHERE CSR_Title = 'Roll call'"
                                 << "Arrival: 7777 per";
        QTest::newRow("vote") << true << "UPDATE CVoteResult SET CVR_Key1 = 7777 WHERE CVR_Title = 'Motion'"
                              << "Agree: 7777 tickets";
    }

    void changedRecordShowsOnThePdf()
    {
        QFETCH(bool, vote);
        QFETCH(QString, change);
        QFETCH(QString, changedFigure);
        // Two runs of each kind, as the tallies leave them.
        for (const QString& title : {QStringLiteral("Roll call"), QStringLiteral("Afternoon")}) {
            const QString time = title == QLatin1String("Roll call") ? QStringLiteral("2024-04-02 09:00:00")
                                                                    : QStringLiteral("2024-04-02 14:00:00");
            g_pSignResults->addRecord(title, time, 5);
            g_pSignResults->addName(QStringLiteral("Ann"), true);
            g_pSignResults->addName(QStringLiteral("Bob"), false);
            g_pSignResults->setSignedCount(3);
            g_pSignResults->clearCurrent();
        }
        for (const QString& title : {QStringLiteral("Motion"), QStringLiteral("Amendment")}) {
            const QString time = title == QLatin1String("Motion") ? QStringLiteral("2024-04-02 10:00:00")
                                                                 : QStringLiteral("2024-04-02 15:00:00");
            g_pVoteResults->addRecord(title, time, 0, false, 5);
            g_pVoteResults->addName(QStringLiteral("Ann"), 1);
            g_pVoteResults->setVotedCount(1);
            g_pVoteResults->setKeyName(1, QStringLiteral("Agree"));
            g_pVoteResults->setKeyCount(1, 1);
            g_pVoteResults->clearCurrent();
        }
        const QString file = g_strProjectDir + QStringLiteral("project.db");
        QFile::remove(file);
        {
            CDatabaseProject db(file);
            QVERIFY(g_pSignResults->saveAll(db.query()));
            QVERIFY(g_pVoteResults->saveAll(db.query()));
            QVERIFY(db.commit());
        }
        // Someone edits the file with sqlite3.
        if (!QStandardPaths::findExecutable(QStringLiteral("sqlite3")).isEmpty()) {
            QProcess sqlite;
            sqlite.start(QStringLiteral("sqlite3"), {file, change});
            QVERIFY(sqlite.waitForFinished(30000));
            QCOMPARE(sqlite.exitCode(), 0);
        } else {
            QVERIFY(KelTest::execOnFile(file, {change}));
        }
        const QList<QVariantList> digests = KelTest::rowsOfFile(
            file, QStringLiteral("SELECT CRD_Digest FROM CResultDigest WHERE CRD_Kind = %1 ORDER BY CRD_Seq")
                      .arg(vote ? 1 : 0));
        QCOMPARE(digests.size(), 2);

        MeetingTest::resetMeetingState();
        {
            CDatabaseProject db(file);
            g_pSignResults->loadAll(db.query());
            g_pVoteResults->loadAll(db.query());
            db.commit();
        }
        std::unique_ptr<CDlgRecordStatistics> dlg(vote ? static_cast<CDlgRecordStatistics*>(new CDlgVoteStatistics(nullptr))
                                                       : new CDlgSignStatistics(nullptr));
        const QAbstractItemModel* list = dlg->timeCombo()->model();
        QCOMPARE(list->index(0, CDlgRecordStatistics::MarksColumn).data().toString(),
                 QStringLiteral("changed after the run"));
        QCOMPARE(list->index(1, CDlgRecordStatistics::MarksColumn).data().toString(), QString());

        for (int entry : {0, 1}) {
            const QString shortDigest = digests.at(entry).first().toString().left(16);
            QCOMPARE(shortDigest.size(), 16);
            dlg->timeCombo()->setCurrentIndex(entry);
            QVERIFY2(dlg->headerLabel()->text().contains(QStringLiteral("Record digest: ") + shortDigest),
                     qPrintable(dlg->headerLabel()->text()));
            QCOMPARE(dlg->marksLabel()->isHidden(), entry == 1);
            if (entry == 0)
                QVERIFY(dlg->marksLabel()->text().contains(QStringLiteral("Changed after the run")));

            const QString text = pageText(savePdf(dlg.get(), QStringLiteral("changed-%1.pdf").arg(entry), entry), 1);
            QVERIFY2(text.contains(QStringLiteral("Record digest: ") + shortDigest), qPrintable(text));
            QCOMPARE(text.contains(QStringLiteral("Changed after the run")), entry == 0);
            QCOMPARE(text.contains(changedFigure), entry == 0);
        }
    }
};

int main(int argc, char* argv[])
{
    // As on a PC whose locale is not Chinese: the system's font fallback
    // then prefers the Japanese face for Han characters.
    qputenv("LANG", "C.UTF-8");
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("LANGUAGE");
    qunsetenv("FC_LANG");
    QApplication app(argc, argv);
    TestReportPdf test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_reportpdf.moc"
