// The statistics reports saved as PDF through the dialogs' "Output PDF":
// their text reads back, with pdftotext, as written (member names in Chinese
// and Japanese included), they carry a document title, and a report longer
// than a page repeats the table's header on every page.

#include "support/KelTestSupport.h"
#include "support/MeetingTestSupport.h"
#include "support/PromptAnswers.h"

#include "app/Globals.h"
#include "meeting/CDlgSignStatistics.h"
#include "meeting/CDlgVoteStatistics.h"
#include "meeting/CSignRecord.h"
#include "meeting/CSignRecordList.h"
#include "meeting/CVoteRecord.h"
#include "meeting/CVoteRecordList.h"

#include <QComboBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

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

} // namespace

class TestReportPdf : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    // Saves the chosen record of the dialog as the operator does: "Output
    // PDF", then the file name in the save chooser.
    QString savePdf(CDlgRecordStatistics* dlg, const QString& name)
    {
        const QString pdf = m_dir.filePath(name);
        QFile::remove(pdf);
        const auto previous = KelTest::answerFiles([&](const QString&, const QString&, const QString&) { return pdf; });
        dlg->timeCombo()->setCurrentIndex(0);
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
        KelTest::initGlobals(m_dir);
    }

    void init() { MeetingTest::resetMeetingState(); }
    void cleanup() { MeetingTest::resetMeetingState(); }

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
};

QTEST_MAIN(TestReportPdf)
#include "tst_reportpdf.moc"
