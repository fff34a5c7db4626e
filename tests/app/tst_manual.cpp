// The user's manuals the build makes beside the program: real PDFs with
// pages and their text, in the file names F1 opens, the same bytes from every
// build of the same text whatever fonts the machine has besides, and the
// fonts they embed named in the package's copyright file.

#include "support/KelTestSupport.h"

#include "app/Globals.h"
#include "app/MainWindow.h"

#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <poppler-qt6.h>

#include <memory>

namespace {

const QString kSourceDir = QStringLiteral(KEL_TESTS_DIR "/..");

// One manual as the build makes it: its text, its file and the two families
// the build names for it.
struct ManualSource
{
    QString html;
    QString pdf;
    QString family;
    QString mono;
};

ManualSource manualSource(const QString& language)
{
    if (language == QLatin1String("zh"))
        return {kSourceDir + "/resources/manual/manual_zh.html", "(Ch)KEL software user's manual.pdf",
                "Noto Sans CJK SC", "Noto Sans Mono CJK SC"};
    return {kSourceDir + "/resources/manual/manual_en.html", "(En)KEL software user's manual.pdf", "DejaVu Sans",
            "DejaVu Sans Mono"};
}

// A fontconfig set-up of the machine's own fonts and settings plus the
// given rules, with a cache of its own.
QString writeFontConfig(const QTemporaryDir& dir, const QString& name, const QString& rules)
{
    const QString path = dir.filePath(name + ".conf");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                              "<fontconfig>\n<include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
                              "<cachedir>%1</cachedir>\n%2\n</fontconfig>\n")
                   .arg(dir.filePath(name + "-cache"), rules)
                   .toUtf8());
    return path;
}

QProcessEnvironment generatorEnvironment(const QString& fontConfig, const QString& epoch, const QString& zone)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.remove("QT_HASH_SEED"); // the generator must fix its own
    env.remove("FONTCONFIG_FILE");
    if (!fontConfig.isEmpty())
        env.insert("FONTCONFIG_FILE", fontConfig);
    env.remove("SOURCE_DATE_EPOCH");
    if (!epoch.isEmpty())
        env.insert("SOURCE_DATE_EPOCH", epoch);
    env.insert("TZ", zone);
    return env;
}

struct Run
{
    int status = -1;
    QString errors;
};

Run runGenerator(const QProcessEnvironment& env, const QStringList& args)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(KEL_MANUALGEN), args);
    Run run;
    if (!p.waitForFinished(120000))
        return run;
    run.errors = QString::fromLocal8Bit(p.readAllStandardError());
    run.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return run;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What the machine's fontconfig calls monospace under a set-up.
QString monospaceFace(const QString& fontConfig)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("FONTCONFIG_FILE");
    if (!fontConfig.isEmpty())
        env.insert("FONTCONFIG_FILE", fontConfig);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("fc-match"), {QStringLiteral("-f"), QStringLiteral("%{family}"), QStringLiteral("monospace")});
    return p.waitForFinished(30000) ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
}

// The faces a PDF embeds, as pdffonts reads them, without subset tags.
QSet<QString> embeddedFaces(const QString& pdf, QString* error)
{
    QProcess p;
    p.start(QStringLiteral("pdffonts"), {pdf});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        *error = QStringLiteral("pdffonts failed on ") + pdf;
        return {};
    }
    QSet<QString> faces;
    const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString& line : lines.mid(2)) {
        QString name = line.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
        if (name.isEmpty())
            continue;
        static const QRegularExpression tag(QStringLiteral("^[A-Z]{6}\\+"));
        faces.insert(name.remove(tag));
    }
    return faces;
}

// The Debian package that installs the font file of a face, by its
// PostScript name.
QString packageOfFace(const QString& face)
{
    QProcess list;
    list.start(QStringLiteral("fc-list"), {QStringLiteral(":postscriptname=") + face, QStringLiteral("file")});
    if (!list.waitForFinished(30000))
        return QString();
    const QString file = QString::fromUtf8(list.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0)
                             .section(QLatin1Char(':'), 0, 0)
                             .trimmed();
    if (file.isEmpty())
        return QString();
    QProcess owner;
    owner.start(QStringLiteral("dpkg"), {QStringLiteral("-S"), QFileInfo(file).canonicalFilePath()});
    if (!owner.waitForFinished(30000) || owner.exitCode() != 0)
        return QString();
    return QString::fromUtf8(owner.readAllStandardOutput()).section(QLatin1Char(':'), 0, 0).trimmed();
}

// The copyright file's paragraph whose Files patterns match a file name.
QString copyrightParagraph(const QString& copyright, const QString& file)
{
    for (const QString& paragraph : copyright.split(QStringLiteral("\n\n"))) {
        if (!paragraph.startsWith(QLatin1String("Files:")))
            continue;
        const QString patterns = paragraph.section(QLatin1Char('\n'), 0, 0).mid(6);
        for (const QString& pattern : patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (pattern == QLatin1String("*"))
                continue;
            const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(pattern));
            if (re.match(QStringLiteral("usr/share/kel/") + file).hasMatch())
                return paragraph;
        }
    }
    return QString();
}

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

    // Two builds of one commit, on machines that call different faces
    // monospace, hint differently and keep different time zones, give the
    // same bytes: the manual is drawn with the faces it names, measured by
    // their own metrics, dated by the source alone, and its objects come in
    // the same order in every process.
    void manualsDoNotFollowTheMachinesFonts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("Chinese") << "zh";
        QTest::newRow("English") << "en";
    }

    void manualsDoNotFollowTheMachinesFonts()
    {
        QFETCH(QString, language);
        const ManualSource manual = manualSource(language);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString first = writeFontConfig(
            dir, "first",
            "<alias binding=\"strong\"><family>monospace</family><prefer><family>DejaVu Sans Mono</family>"
            "</prefer></alias>"
            "<match target=\"font\"><edit name=\"hinting\" mode=\"assign\"><bool>true</bool></edit>"
            "<edit name=\"hintstyle\" mode=\"assign\"><const>hintslight</const></edit></match>");
        const QString second = writeFontConfig(
            dir, "second",
            "<alias binding=\"strong\"><family>monospace</family><prefer><family>Noto Sans Mono CJK SC</family>"
            "</prefer></alias>"
            "<match target=\"font\"><edit name=\"hinting\" mode=\"assign\"><bool>true</bool></edit>"
            "<edit name=\"hintstyle\" mode=\"assign\"><const>hintfull</const></edit></match>");
        QVERIFY(!first.isEmpty() && !second.isEmpty());
        if (QStandardPaths::findExecutable(QStringLiteral("fc-match")).isEmpty())
            QSKIP("fc-match (fontconfig) is not installed");
        // The two machines really differ in what they call monospace.
        QCOMPARE(monospaceFace(first), QStringLiteral("DejaVu Sans Mono"));
        QCOMPARE(monospaceFace(second), QStringLiteral("Noto Sans Mono CJK SC"));

        const QString epoch = QStringLiteral("1766059200");
        const QString one = dir.filePath("one.pdf");
        const QString two = dir.filePath("two.pdf");
        Run run = runGenerator(generatorEnvironment(first, epoch, "UTC"),
                               {manual.html, one, manual.family, manual.mono});
        QVERIFY2(run.status == 0, qPrintable(run.errors));
        run = runGenerator(generatorEnvironment(second, epoch, "Asia/Shanghai"),
                           {manual.html, two, manual.family, manual.mono});
        QVERIFY2(run.status == 0, qPrintable(run.errors));
        const QByteArray a = readAll(one);
        const QByteArray b = readAll(two);
        QVERIFY(a.startsWith("%PDF-"));
        if (a != b) {
            qsizetype at = 0;
            while (at < a.size() && at < b.size() && a.at(at) == b.at(at))
                ++at;
            QFAIL(qPrintable(QStringLiteral("the manuals differ from byte %1 (%2 and %3 bytes)")
                                 .arg(at)
                                 .arg(a.size())
                                 .arg(b.size())));
        }
    }

    // The manual's date is SOURCE_DATE_EPOCH, in any time zone; without it
    // the manual carries no date at all, so nothing tells when it was built.
    void manualDateIsTheSourceDate_data()
    {
        QTest::addColumn<QString>("epoch");
        QTest::addColumn<QDateTime>("date");
        QTest::newRow("SOURCE_DATE_EPOCH set")
            << "1766059200" << QDateTime(QDate(2025, 12, 18), QTime(12, 0), Qt::UTC);
        QTest::newRow("not set") << "" << QDateTime();
    }

    void manualDateIsTheSourceDate()
    {
        QFETCH(QString, epoch);
        QFETCH(QDateTime, date);
        const ManualSource manual = manualSource(QStringLiteral("en"));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString out = dir.filePath("manual.pdf");
        const Run run = runGenerator(generatorEnvironment(QString(), epoch, "Asia/Shanghai"),
                                     {manual.html, out, manual.family, manual.mono});
        QVERIFY2(run.status == 0, qPrintable(run.errors));
        std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(out);
        QVERIFY(doc);
        QVERIFY(doc->numPages() >= 2);
        QCOMPARE(doc->date(QStringLiteral("CreationDate")).toUTC(), date.isValid() ? date : QDateTime());
        QVERIFY(!doc->date(QStringLiteral("ModDate")).isValid());
        if (!date.isValid())
            QVERIFY(!readAll(out).contains("Date"));
    }

    // The generator draws with the faces it names or not at all: a face
    // that is not installed, or a character that neither face has, stops it
    // with the reason, and no manual is written.
    void generatorDrawsOnlyWithTheFacesItNames_data()
    {
        QTest::addColumn<QString>("html"); // empty for the English manual
        QTest::addColumn<QString>("rules");
        QTest::addColumn<QString>("reason");
        QTest::newRow("its monospace face not installed")
            << QString()
            << "<selectfont><rejectfont><glob>*/DejaVuSansMono*</glob></rejectfont></selectfont>"
            << "\"DejaVu Sans Mono\" is not installed";
        QTest::newRow("a character its faces lack")
            << "<html><body><h1>KEL</h1><p>Meeting \xe4\xbc\x9a</p></body></html>" << QString()
            << "U+4f1a";
        QTest::newRow("code in a face it does not name")
            << "<html><body><p>Run <span style=\"font-family: 'Noto Sans CJK SC'\">kel</span></p></body></html>"
            << QString() << "drawn with \"Noto Sans CJK SC\"";
    }

    void generatorDrawsOnlyWithTheFacesItNames()
    {
        QFETCH(QString, html);
        QFETCH(QString, rules);
        QFETCH(QString, reason);
        const ManualSource manual = manualSource(QStringLiteral("en"));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QString source = manual.html;
        if (!html.isEmpty()) {
            source = dir.filePath("manual.html");
            QFile f(source);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(html.toUtf8());
        }
        const QString config = writeFontConfig(dir, "machine", rules);
        const QString out = dir.filePath("manual.pdf");
        const Run run = runGenerator(generatorEnvironment(config, QString(), "UTC"),
                                     {source, out, manual.family, manual.mono});
        QVERIFY2(run.status > 0, qPrintable(run.errors));
        QVERIFY2(run.errors.contains(reason), qPrintable(run.errors));
        QVERIFY(!QFileInfo::exists(out));
    }

    // The package's copyright file names, for each manual, exactly the
    // faces the built PDF embeds (as pdffonts reads them), and the font
    // packages they come from, where the licences it points to are
    // installed; the package depends on those.
    void copyrightNamesTheEmbeddedFaces_data() { manualsDoNotFollowTheMachinesFonts_data(); }

    void copyrightNamesTheEmbeddedFaces()
    {
        QFETCH(QString, language);
        if (QStandardPaths::findExecutable(QStringLiteral("pdffonts")).isEmpty())
            QSKIP("pdffonts (poppler-utils) is not installed");
        const ManualSource manual = manualSource(language);
        QString error;
        const QSet<QString> embedded = embeddedFaces(QStringLiteral(KEL_BIN_DIR "/") + manual.pdf, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!embedded.isEmpty());

        const QString copyright = QString::fromUtf8(readAll(kSourceDir + "/resources/desktop/copyright"));
        const QString paragraph = copyrightParagraph(copyright, manual.pdf);
        QVERIFY2(!paragraph.isEmpty(), qPrintable(manual.pdf));
        static const QRegularExpression list(QStringLiteral("Embedded faces:([^.]*)\\."));
        const QRegularExpressionMatch match = list.match(paragraph);
        QVERIFY2(match.hasMatch(), qPrintable(paragraph));
        QSet<QString> named;
        for (const QString& face : match.captured(1).split(QLatin1Char(','), Qt::SkipEmptyParts))
            named.insert(face.simplified());
        QCOMPARE(named, embedded);

        if (QStandardPaths::findExecutable(QStringLiteral("dpkg")).isEmpty())
            QSKIP("not a Debian system: the font packages cannot be told");
        const QStringList depends = QStringLiteral(KEL_PACKAGE_DEPENDS).split(QLatin1Char(','));
        for (const QString& face : embedded) {
            const QString package = packageOfFace(face);
            QVERIFY2(!package.isEmpty(), qPrintable(face));
            QVERIFY2(paragraph.simplified().contains(package + QLatin1Char(' ')), qPrintable(face + " " + package));
            bool dependedOn = false;
            for (const QString& dependency : depends)
                dependedOn = dependedOn || dependency.trimmed().section(QLatin1Char(' '), 0, 0) == package;
            QVERIFY2(dependedOn, qPrintable(package + " is not among " + depends.join(',')));
        }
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
