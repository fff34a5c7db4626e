// What the program answers on the terminal speaks the language the window
// would: the one the operator saved, else the system's on a first start,
// KEL_LANGUAGE overriding both. That holds for the complaints about a wrong
// command line too, Qt's own wording of them included, and for the help with
// Qt's own options (--help-all).
//
// The program runs from a folder of its own, so the language saved there is
// the test's alone.

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// What one run of the program left behind: its exit status and its two output streams, decoded as
// UTF-8.
struct Answer
{
    // Stays -1 when the run gave no normal exit, so a comparison with 0 or 1 fails for a program
    // that hung, crashed or did not start.
    int status = -1;
    QString out;
    QString err;
};

} // namespace

// The program is copied once, in initTestCase. Each row then sets the saved language with
// saveLanguage, starts a new process through run and compares its streams with words looked up in
// the two translators. The ini in m_dir is the state the rows share, so it is rewritten before a
// run and removed after each row.
class TestLanguageOnTerminal : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Set only once all the copies have succeeded.
    QString m_program;
    // Neither translator is installed in the application; they serve as dictionaries for the
    // expected words.
    QTranslator m_qtChinese;
    QTranslator m_kelChinese;

    // The program in its folder with its translations, and nothing else.
    bool installProgram()
    {
        const QString program = m_dir.filePath(QStringLiteral("kel"));
        if (!QFile::copy(QStringLiteral(KEL_BIN_DIR "/kel"), program))
            return false;
        // Starting the copy needs the owner's execute bit; the other permissions stay as they are.
        QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner);
        // QFile::copy creates no folders, so this one has to exist before the translations go in.
        if (!QDir(m_dir.path()).mkpath(QStringLiteral("Language")))
            return false;
        for (const QString& qm : {QStringLiteral("Kel_zh_CN.qm"), QStringLiteral("Kel_zh_EN.qm")}) {
            if (!QFile::copy(QStringLiteral(KEL_BIN_DIR "/Language/") + qm, m_dir.filePath("Language/" + qm)))
                return false;
        }
        m_program = program;
        return true;
    }

    QString iniPath() const { return m_dir.filePath(QStringLiteral("Language/KelSoftConfigure.ini")); }

    // An empty value leaves no ini at all, which is the first start. "1" writes "[config]", then
    // "Language=1". False means the file could not be opened or written.
    bool saveLanguage(const QString& saved)
    {
        QFile::remove(iniPath());
        if (saved.isEmpty())
            return true;
        QFile file(iniPath());
        // The file is flushed and closed as it goes out of scope on return, so a process started
        // afterwards reads the whole text.
        return file.open(QIODevice::WriteOnly) && file.write("[config]\nLanguage=" + saved.toLatin1() + "\n") > 0;
    }

    // Runs the program with no display of any kind, in a locale.
    Answer run(const QStringList& args, const QString& locale, const QString& forced)
    {
        // The rest of the test's environment is kept. The names removed here could otherwise carry
        // the machine's display or language into the run; a KEL_LANGUAGE left over would override
        // every row.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_MESSAGES",
                                 "KEL_LANGUAGE"})
            env.remove(QString::fromLatin1(name));
        env.insert("LANG", locale);
        // LC_ALL outranks LANG and the other LC_ variables, so the row's locale holds whatever
        // else the environment sets.
        env.insert("LC_ALL", locale);
        if (!forced.isEmpty())
            env.insert("KEL_LANGUAGE", forced);
        QProcess kel;
        kel.setProcessEnvironment(env);
        kel.setWorkingDirectory(m_dir.path());
        kel.start(m_program, args);
        Answer answer;
        // False on a failed start as well as after 30 seconds. A process still running is killed
        // and waited for before the QProcess goes away, and the caller gets the untouched Answer
        // with status -1.
        if (!kel.waitForFinished(30000)) {
            kel.kill();
            kel.waitForFinished(5000);
            return answer;
        }
        // An exit code means nothing after a crash, so that becomes -1 too.
        answer.status = kel.exitStatus() == QProcess::NormalExit ? kel.exitCode() : -1;
        answer.out = QString::fromUtf8(kel.readAllStandardOutput());
        answer.err = QString::fromUtf8(kel.readAllStandardError());
        return answer;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(installProgram());
        // A skip in initTestCase skips all the test functions, since the expected Chinese words
        // could not be looked up.
        if (!m_qtChinese.load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QSKIP("Qt's own translations (qt6-translations-l10n) are not installed");
        QVERIFY(m_kelChinese.load(QStringLiteral("Kel_zh_CN.qm"), QStringLiteral(KEL_BIN_DIR "/Language")));
    }

    // Runs after each row, failed ones included, so a saved language never reaches the next.
    void cleanup() { QFile::remove(iniPath()); }

    // A wrong command line is told in the operator's language: Qt's
    // complaint about the option and the program's own hint after it.
    void wrongCommandLineFollowsTheLanguage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("saved"); // the language ini's value, empty for none
        QTest::addColumn<QString>("forced");
        QTest::addColumn<bool>("inChinese");
        QTest::addColumn<QString>("context"); // the complaint's source text and context
        QTest::addColumn<QString>("complaint");
        // Replaces %1 in the complaint; empty for a complaint without a placeholder.
        QTest::addColumn<QString>("value");
        const QString unknown = QStringLiteral("Unknown option '%1'.");
        QTest::newRow("unknown option, Chinese locale, first start")
            << QStringList{"--bogus"} << "zh_CN.UTF-8" << "" << "" << true << "QCommandLineParser" << unknown
            << "bogus";
        QTest::newRow("unknown option, Chinese locale, English saved")
            << QStringList{"--bogus"} << "zh_CN.UTF-8" << "1" << "" << false << "QCommandLineParser" << unknown
            << "bogus";
        // C.UTF-8 names no language, so it stands in for the English locale here, and a saved "0"
        // has to win over it.
        QTest::newRow("unknown option, English locale, Chinese saved")
            << QStringList{"--bogus"} << "C.UTF-8" << "0" << "" << true << "QCommandLineParser" << unknown
            << "bogus";
        QTest::newRow("unknown option, Chinese saved, English forced")
            << QStringList{"--bogus"} << "zh_CN.UTF-8" << "0" << "en" << false << "QCommandLineParser" << unknown
            << "bogus";
        QTest::newRow("unknown option, English locale, Chinese forced")
            << QStringList{"--bogus"} << "C.UTF-8" << "" << "zh" << true << "QCommandLineParser" << unknown
            << "bogus";
        // The option comes last, with nothing after it to be its value. This complaint quotes it
        // with its dash, while the unknown option is quoted as "bogus", without dashes.
        QTest::newRow("value missing, Chinese locale")
            << QStringList{"-platform"} << "zh_CN.UTF-8" << "" << "" << true << "QCommandLineParser"
            << "Missing value after '%1'." << "-platform";
        QTest::newRow("two projects, Chinese locale")
            << QStringList{"a.kel", "b.Ikel"} << "zh_CN.UTF-8" << "" << "" << true << "CommandLine"
            << "Only one project can be opened at a time." << "";
    }

    void wrongCommandLineFollowsTheLanguage()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, locale);
        QFETCH(QString, saved);
        QFETCH(QString, forced);
        QFETCH(bool, inChinese);
        QFETCH(QString, context);
        QFETCH(QString, complaint);
        QFETCH(QString, value);
        QVERIFY(saveLanguage(saved));
        // The expected words come from Qt's translation and the program's.
        QString expected = complaint;
        QString hint = QStringLiteral("Try 'kel --help' for the options.");
        if (inChinese) {
            const QTranslator& translation = context == QLatin1String("CommandLine") ? m_kelChinese : m_qtChinese;
            expected = translation.translate(context.toLatin1().constData(), complaint.toUtf8().constData());
            hint = m_kelChinese.translate("CommandLine", "Try 'kel --help' for the options.");
            // translate() gives an empty string when it has no entry. Checking here names the text
            // that lacks a translation, and a translation equal to its source would not show which
            // language was used.
            QVERIFY2(!expected.isEmpty() && expected != complaint, qPrintable(complaint));
            QVERIFY(!hint.isEmpty());
        }
        if (!value.isEmpty())
            expected = expected.arg(value);

        const Answer answer = run(args, locale, forced);
        QCOMPARE(answer.status, 1);
        QCOMPARE(answer.out, QString());
        // The whole stream is compared, so one extra line on it fails the row. In English, "bogus"
        // gives "kel: Unknown option 'bogus'." and then the hint on its own line.
        QCOMPARE(answer.err, QStringLiteral("kel: %1\n%2\n").arg(expected, hint));
    }

    // --help-all is the help with Qt's own options, in Qt's own words and
    // the operator's language; --help leaves them out.
    void helpAllListsQtsOptions_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("inChinese");
        QTest::newRow("English") << "C.UTF-8" << false;
        QTest::newRow("Chinese") << "zh_CN.UTF-8" << true;
    }

    void helpAllListsQtsOptions()
    {
        QFETCH(QString, locale);
        QFETCH(bool, inChinese);
        // With no ini and no forced language, the locale alone decides.
        QVERIFY(saveLanguage(QString()));
        // This text is also the lookup key, so it must match Qt's source string exactly.
        const char* platformText = "QPA plugin. See QGuiApplication documentation for available options for each plugin.";
        const char* ownText = "A project to open: a meeting (.kel) or a scene layout (.Ikel).";
        const QString platform = inChinese ? m_qtChinese.translate("QGuiApplication", platformText)
                                           : QString::fromLatin1(platformText);
        const QString own = inChinese ? m_kelChinese.translate("CommandLine", ownText) : QString::fromLatin1(ownText);
        // Every string contains the empty one, so a missing translation would let the checks below
        // pass without testing anything.
        QVERIFY(!platform.isEmpty() && !own.isEmpty());

        const Answer all = run({QStringLiteral("--help-all")}, locale, QString());
        QCOMPARE(all.status, 0);
        QCOMPARE(all.err, QString());
        // The help wraps long descriptions over several lines; simplified() turns each run of
        // whitespace into one space so that they can be found whole.
        const QString text = all.out.simplified();
        for (const QString& option : {"--platform", "--platformtheme", "--qwindowgeometry", "--reverse", "--help-all",
                                      "--version"})
            QVERIFY2(all.out.contains(option), qPrintable(option + "\n" + all.out));
        QVERIFY2(text.contains(platform.simplified()), qPrintable(all.out));
        QVERIFY2(text.contains(own.simplified()), qPrintable(all.out));

        const Answer help = run({QStringLiteral("--help")}, locale, QString());
        QCOMPARE(help.status, 0);
        QVERIFY2(help.out.contains(QLatin1String("--help-all")), qPrintable(help.out));
        // This also rules out --platformtheme, which begins with the same letters.
        QVERIFY2(!help.out.contains(QLatin1String("--platform")), qPrintable(help.out));
        QVERIFY2(help.out.simplified().contains(own.simplified()), qPrintable(help.out));
    }
};

// Runs on a QCoreApplication, so the test itself needs no display either.
QTEST_GUILESS_MAIN(TestLanguageOnTerminal)
#include "tst_languageonterminal.moc"
