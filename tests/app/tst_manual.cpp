// The user's manuals the build makes beside the program: real PDFs with
// pages and their text, in the file names F1 opens.

#include "support/KelTestSupport.h"

#include "app/Globals.h"
#include "app/MainWindow.h"

#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <poppler-qt6.h>

#include <memory>

namespace {

// Receives the URLs the desktop would open.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public Q_SLOTS:
    void open(const QUrl& url) { urls.append(url); }
};

} // namespace

class TestManual : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        KelTest::initGlobals(m_dir);
    }

    void manuals_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("phrases"); // found in the text of the pages
        QTest::newRow("Chinese") << 0 << "(Ch)KEL software user's manual.pdf"
                                 << QStringList{"KEL 软件", "会场布局", "会议控制", "签到", "testhost", "127.0.0.1"};
        QTest::newRow("English") << 1 << "(En)KEL software user's manual.pdf"
                                 << QStringList{"KEL software user's manual", "Meeting control", "testhost",
                                                "127.0.0.1"};
    }

    // Each manual is a PDF of more than one page whose text can be read back,
    // so its font carried the language's characters.
    void manuals()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, phrases);
        const QString path = QStringLiteral(KEL_BIN_DIR "/") + file;
        QFile pdf(path);
        QVERIFY2(pdf.open(QIODevice::ReadOnly), qPrintable(path));
        QCOMPARE(pdf.read(5), QByteArray("%PDF-"));
        pdf.close();

        std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(path);
        QVERIFY(doc);
        QVERIFY(!doc->isLocked());
        QVERIFY2(doc->numPages() >= 2, qPrintable(QString::number(doc->numPages())));
        QString text;
        for (int i = 0; i < doc->numPages(); ++i) {
            std::unique_ptr<Poppler::Page> page = doc->page(i);
            QVERIFY(page);
            QCOMPARE(page->pageSizeF().toSize(), QSize(595, 842)); // A4 in points
            text += page->text(QRectF()) + QLatin1Char('\n');
        }
        text.replace(QLatin1Char('\n'), QString()); // lines may break anywhere
        for (const QString& phrase : phrases)
            QVERIFY2(text.contains(phrase), qPrintable(phrase));
    }

    // The Chinese manual reads back, with pdftotext, as it was written: every
    // ideograph of its text is found as itself (none as the radical its
    // font draws alike), and the key names keep their digits.
    void chineseManualTextReadsAsWritten()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                              QStringLiteral(KEL_BIN_DIR "/(Ch)KEL software user's manual.pdf"),
                                              QStringLiteral("-")});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        const QString text = QString::fromUtf8(p.readAllStandardOutput());

        QFile html(QStringLiteral(KEL_TESTS_DIR "/../resources/manual/manual_zh.html"));
        QVERIFY(html.open(QIODevice::ReadOnly));
        auto ideographs = [](const QString& s) {
            QSet<char32_t> set;
            for (char32_t c : s.toUcs4()) {
                if ((c >= 0x3400 && c <= 0x9FFF) || (c >= 0x2E80 && c <= 0x2FDF))
                    set.insert(c);
            }
            return set;
        };
        const QSet<char32_t> written = ideographs(QString::fromUtf8(html.readAll()));
        const QSet<char32_t> read = ideographs(text);
        QVERIFY(written.contains(U'人') && written.contains(U'用'));
        QStringList wrong;
        for (char32_t c : read - written)
            wrong.append(QString::fromUcs4(&c, 1));
        for (char32_t c : written - read)
            wrong.append(QStringLiteral("-") + QString::fromUcs4(&c, 1));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char(' '))));

        const QString joined = text.simplified().remove(QLatin1Char(' '));
        for (const QString& phrase : {QStringLiteral("用户"), QStringLiteral("Ctrl+F5"), QStringLiteral("Alt+F5"),
                                      QStringLiteral("Shift+F5")})
            QVERIFY2(joined.contains(phrase), qPrintable(phrase));
    }

    // F1 opens the built manual of the interface language.
    void helpOpensTheBuiltManual_data() { manuals_data(); }

    void helpOpensTheBuiltManual()
    {
        QFETCH(int, language);
        QFETCH(QString, file);
        const QString sharedDir = g_strSharedDir;
        g_strSharedDir = QStringLiteral(KEL_BIN_DIR "/");
        g_nLanguage = language;
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
        {
            MainWindow window;
            window.sl_openHelpFile();
        }
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        g_strSharedDir = sharedDir;
        g_nLanguage = 0;
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(QStringLiteral(KEL_BIN_DIR "/") + file)});
    }
};

QTEST_MAIN(TestManual)
#include "tst_manual.moc"
