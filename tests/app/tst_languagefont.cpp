// The window's Chinese texts on a PC whose locale is English: with the
// program's language Chinese they are drawn in the Simplified Chinese face,
// not in the face the system picks for Han characters by its locale (the
// Japanese one); English gives the platform's font back.

#include "support/KelTestSupport.h"

#include "app/CDlgLanguage.h"
#include "app/CIni_LanguageSetting.h"
#include "app/Globals.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QtTest>

#include <cstdlib>

namespace {

// The faces the text is drawn in with the widget's font, one per run.
QStringList facesOf(const QWidget& widget, const QString& text)
{
    QTextLayout layout(text, widget.font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList faces;
    for (const QGlyphRun& run : layout.glyphRuns())
        faces << run.rawFont().familyName();
    faces.removeDuplicates();
    return faces;
}

// Characters whose Simplified Chinese and Japanese forms differ, as the
// window's texts hold them.
const QString kChinese = QStringLiteral("会议签到与投票");

} // namespace

class TestLanguageFont : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    void startIn(int language)
    {
        QSettings ini(g_strLanguageDir + QStringLiteral("KelSoftConfigure.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("/config/Language"), language);
        ini.sync();
        loadLanguage();
        QCOMPARE(g_nLanguage, language);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(QLocale::system().name(), QStringLiteral("en_US"));
        // The package depends on fonts-noto-cjk, which holds it.
        QVERIFY2(QFontDatabase::families().contains(simplifiedChineseFamily()), "fonts-noto-cjk is not installed");
        QVERIFY(m_dir.isValid());
        KelTest::initGlobals(m_dir);
    }

    void chineseTakesTheSimplifiedFace()
    {
        startIn(0);
        QLabel label(kChinese);
        QCOMPARE(facesOf(label, kChinese), QStringList{simplifiedChineseFamily()});
        // Latin texts keep the platform's face.
        QVERIFY(!facesOf(label, QStringLiteral("Meeting")).contains(simplifiedChineseFamily()));
    }

    // The language dialog's switch: English gives the platform's font back,
    // Chinese takes the Simplified face again, in the widgets already open.
    void theSwitchFollows()
    {
        startIn(0);
        const QFont chinese = QApplication::font();
        QLabel label(kChinese);
        label.show();
        CDlgLanguage toEnglish(nullptr);
        toEnglish.m_nChoice = 1;
        toEnglish.sl_clickedBtnOk();
        // The open widgets hear of the change as the event loop runs.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(g_nLanguage, 1);
        QVERIFY(!QApplication::font().families().contains(simplifiedChineseFamily()));
        QVERIFY(!label.font().families().contains(simplifiedChineseFamily()));
        CDlgLanguage toChinese(nullptr);
        toChinese.m_nChoice = 0;
        toChinese.sl_clickedBtnOk();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(QApplication::font(), chinese);
        QCOMPARE(facesOf(label, kChinese), QStringList{simplifiedChineseFamily()});
    }
};

int main(int argc, char** argv)
{
    // An English PC, whatever the machine running the test says.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LC_CTYPE", "LANGUAGE"})
        unsetenv(name);
    setenv("LANG", "en_US.UTF-8", 1);
    QApplication app(argc, argv);
    TestLanguageFont test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_languagefont.moc"
