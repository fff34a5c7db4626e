/*
 * Checks the conversion between the stored font weights (0 to 99 in these rows) and the 100 to 900
 * weights Qt uses, in both directions, along with the bold flag derived from a weight. The last
 * test runs prepareApplication on a temporary folder and checks the language, captions and font
 * substitution it leaves behind. That test changes the globals g_nLanguage and g_dynamicTypeNames,
 * so it sets both again at its end.
 */
#include "app/Startup.h"
#include "scene/CArrangeFont.h"
#include "scene/CFindData.h"
#include "scene/FontWeight.h"
#include "scene/SceneGlobals.h"
#include "support/KelTestSupport.h"

#include <QDir>
#include <QFontInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// Font weights between the stored scale and Qt's, and the start-up steps
// that item texts rely on (font mapping, statistic captions).
class TestItemFonts : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase() { KelTest::initGlobals(m_dir); }

    void weightsBetweenScales_data()
    {
        QTest::addColumn<int>("qtWeight");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("boldFlag");
        QTest::newRow("thin") << int(QFont::Thin) << 0 << 0;
        QTest::newRow("light") << int(QFont::Light) << 25 << 0;
        QTest::newRow("normal") << int(QFont::Normal) << 50 << 0;
        // The bold flag turns on between Normal and Medium: 57 already counts as bold, although
        // Bold itself is 75.
        QTest::newRow("medium") << int(QFont::Medium) << 57 << 1;
        QTest::newRow("demibold") << int(QFont::DemiBold) << 63 << 1;
        QTest::newRow("bold") << int(QFont::Bold) << 75 << 1;
        QTest::newRow("black") << int(QFont::Black) << 87 << 1;
        // 420 is no named weight; it gets the 50 of Normal (400), the nearest one, just as 690
        // gets the 75 of Bold (700).
        QTest::newRow("between normal and medium") << 420 << 50 << 0;
        QTest::newRow("near bold") << 690 << 75 << 1;
    }
    void weightsBetweenScales()
    {
        QFETCH(int, qtWeight);
        QFETCH(int, stored);
        QFETCH(int, boldFlag);
        QFont font;
        font.setWeight(QFont::Weight(qtWeight));
        QCOMPARE(FontWeight::toStored(qtWeight), stored);
        QCOMPARE(FontWeight::storedWeight(font), stored);
        QCOMPARE(FontWeight::boldFlag(font), boldFlag);
    }

    void storedWeightsComeBackUnchanged_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("qtWeight");
        QTest::newRow("50 normal") << 50 << int(QFont::Normal);
        QTest::newRow("75 bold") << 75 << int(QFont::Bold);
        QTest::newRow("63 demibold") << 63 << int(QFont::DemiBold);
        QTest::newRow("0 thin") << 0 << int(QFont::Thin);
        QTest::newRow("99 black") << 99 << int(QFont::Black);
    }
    void storedWeightsComeBackUnchanged()
    {
        QFETCH(int, stored);
        QFETCH(int, qtWeight);
        QCOMPARE(int(FontWeight::fromStored(stored)), qtWeight);
        // 99 becomes Black, and Black is stored as 87, so that value cannot come back and only the
        // first check applies to it.
        if (stored <= 87 && stored != 99)
            QCOMPARE(FontWeight::toStored(FontWeight::fromStored(stored)), stored);
    }

    void boldFlagRoundTrip()
    {
        // Saving and loading again never turns a normal font bold, nor a bold
        // font normal.
        QFont font = CArrangeFont::defaultFont();
        QCOMPARE(FontWeight::boldFlag(font), 0);
        FontWeight::applyBoldFlag(font, FontWeight::boldFlag(font) != 0);
        QCOMPARE(font.weight(), QFont::Normal);

        font.setBold(true);
        QCOMPARE(FontWeight::boldFlag(font), 1);
        // Starts normal again, so the bold weight of 75 can come only from applying the flag.
        QFont loaded = CArrangeFont::defaultFont();
        FontWeight::applyBoldFlag(loaded, true);
        QCOMPARE(FontWeight::storedWeight(loaded), 75);
        QCOMPARE(FontWeight::boldFlag(loaded), 1);
    }

    void startupMapsTheStoredFamilyAndFillsCaptions()
    {
        // Emptied so that the 20 captions found below must come from start-up.
        g_dynamicTypeNames.clear();
        const int saved = g_nLanguage;
        // Differs from the 1 in the ini, so the later comparison shows that the file was read.
        g_nLanguage = 0;
        // The captions follow the language that start-up reads from its ini.
        QTemporaryDir appDir;
        QVERIFY(QDir(appDir.path()).mkpath(QStringLiteral("Language")));
        {
            // The inner block ends the life of the QSettings object, which writes the file out
            // before prepareApplication reads it.
            QSettings ini(appDir.filePath(QStringLiteral("Language/KelSoftConfigure.ini")), QSettings::IniFormat);
            ini.setValue(QStringLiteral("/config/Language"), 1);
        }
        prepareApplication(appDir.path());
        QCOMPARE(g_nLanguage, 1);
        QCOMPARE(g_dynamicTypeNames.size(), 20);
        QCOMPARE(g_dynamicTypeNames.at(9), QStringLiteral("Veto"));
        QCOMPARE(g_dynamicTypeNames.at(17), QStringLiteral("0"));

        // Items keep the family name they store; the text renders in an
        // installed CJK font.
        const QFont font = CArrangeFont::defaultFont();
        QCOMPARE(font.family(), QStringLiteral("宋体"));
        QVERIFY(!QFont::substitutes(QStringLiteral("宋体")).isEmpty());
        // QFont::family gives back the name asked for; QFontInfo gives the family actually
        // matched, so it shows what the substitution led to.
        const QString shown = QFontInfo(font).family();
        QVERIFY2(shown.contains(QLatin1String("CJK")) || shown.contains(QLatin1String("Droid")), qPrintable(shown));

        g_nLanguage = saved;
        CFindData::initTypeNames();
    }
};

QTEST_MAIN(TestItemFonts)
#include "tst_itemfonts.moc"
