#include "support/KelTestSupport.h"

#include "app/Globals.h"
#include "scene/COneRenderManager.h"
#include "scene/COneRenderTemp.h"

#include <QBitArray>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

class TestSeatIconThemes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        KelTest::initGlobals(m_dir);
    }

    void managerLookups()
    {
        COneRenderManager mgr;
        QCOMPARE(mgr.templateAt(0), nullptr);
        mgr.addDefaultTemplate();
        QVERIFY(mgr.templateAt(0));
        QCOMPARE(mgr.templateAt(0)->name(), QStringLiteral("default"));
        QCOMPARE(mgr.templateAt(1), nullptr);
        QCOMPARE(mgr.templateAt(-1), nullptr);
        COneRenderTemp* theme = mgr.templateAt(0);
        QVERIFY(theme->renderer(0));
        QVERIFY(theme->renderer(17));
        QCOMPARE(theme->renderer(18), nullptr);
        QCOMPARE(theme->renderer(-1), nullptr);
    }

    // The start-up presets give the process its theme 0, once.
    void startupPresetsAddTheDefaultTheme()
    {
        applyStartupPresets();
        applyStartupPresets();
        QCOMPARE(g_pRenderMgr->count(), 1);
        QCOMPARE(g_pRenderMgr->templateAt(0)->name(), QStringLiteral("default"));
    }

    // Without the theme's folder every picture keeps its place and draws
    // nothing; painting must not fail.
    void missingFolderDrawsNothing()
    {
        QCOMPARE(g_strSeatTemplateDir, QDir(m_dir.path()).absolutePath() + "/SeatTemplate/");
        COneRenderTemp theme(QStringLiteral("default"));
        QImage image(60, 60, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        for (int i = -1; i <= 18; ++i) {
            if (i >= 0 && i < 18) {
                QVERIFY(theme.renderer(i));
                QVERIFY(!theme.renderer(i)->isValid());
            }
            theme.drawIcon(&p, i, QRectF(0, 0, 50, 50));
        }
        p.end();
        QCOMPARE(theme.cachedCount(), 0);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QCOMPARE(qAlpha(image.pixel(x, y)), 0);
    }

    // The shipped theme: all 18 pictures in their order, and the same files
    // embedded in the program.
    void shippedThemeIsComplete()
    {
        const QString saved = g_strSeatTemplateDir;
        g_strSeatTemplateDir = QStringLiteral(KEL_BIN_DIR "/SeatTemplate/");
        COneRenderTemp theme(QStringLiteral("default"));
        g_strSeatTemplateDir = saved;

        const QStringList expected = {"mic_normal.svg", "mic_red.svg", "mic_green.svg", "mic_halt.svg",
                                      "sign_normal.svg", "sign_green.svg", "sign_halt.svg", "tea_normal.svg",
                                      "tea_green.svg", "tea_halt.svg", "vote_normal.svg", "vote_blue.svg",
                                      "vote_agree.svg", "vote_forfail.svg", "vote_disagree.svg",
                                      "vote_halt.svg", "all_halt.svg", "no_exit.svg"};
        QCOMPARE(COneRenderTemp::fileNames(), expected);
        for (int i = 0; i < 18; ++i) {
            QVERIFY2(theme.renderer(i)->isValid(), qPrintable(expected[i]));
            QFile disk(QStringLiteral(KEL_BIN_DIR "/SeatTemplate/default/") + expected[i]);
            QFile embedded(QStringLiteral(":/SeatTemplate/default/") + expected[i]);
            QVERIFY(disk.open(QIODevice::ReadOnly));
            QVERIFY(embedded.open(QIODevice::ReadOnly));
            QCOMPARE(embedded.readAll(), disk.readAll());
        }
        QVERIFY(QFile::exists(QStringLiteral(KEL_BIN_DIR "/SeatTemplate/defaultMember.png")));
        // The member placeholder has the tool tip's proportions (80 by 110)
        // and shows something: not one flat colour.
        const QImage member(QStringLiteral(KEL_BIN_DIR "/SeatTemplate/defaultMember.png"));
        QCOMPARE(member.size(), QSize(160, 220));
        QVERIFY(member.pixel(80, 110) != member.pixel(2, 2));
    }

    // The three vote results differ in shape, not only in colour, so an
    // operator who cannot tell the colours apart still reads them.
    void voteResultIconsDifferInShape()
    {
        const QString saved = g_strSeatTemplateDir;
        g_strSeatTemplateDir = QStringLiteral(KEL_BIN_DIR "/SeatTemplate/");
        COneRenderTemp theme(QStringLiteral("default"));
        g_strSeatTemplateDir = saved;
        // Each icon as a two-tone mask: the strong colours of its figure
        // against its pale ground and white marks, whatever the hue.
        auto mask = [&theme](int icon) {
            QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter p(&image);
            theme.drawIcon(&p, icon, QRectF(0, 0, 64, 64));
            p.end();
            QBitArray bits(64 * 64);
            for (int y = 0; y < 64; ++y) {
                for (int x = 0; x < 64; ++x)
                    bits.setBit(y * 64 + x, qGray(image.pixel(x, y)) < 200);
            }
            return bits;
        };
        const QList<QBitArray> masks{mask(COneRenderTemp::ICON_VOTE_AGREE), mask(COneRenderTemp::ICON_VOTE_FORFAIL),
                                     mask(COneRenderTemp::ICON_VOTE_DISAGREE)};
        for (int i = 0; i < 3; ++i) {
            QVERIFY(masks[i].count(true) > 0);
            for (int j = i + 1; j < 3; ++j) {
                const int differing = (masks[i] ^ masks[j]).count(true);
                // At least a twentieth of the square differs in shape.
                QVERIFY2(differing > 64 * 64 / 20, qPrintable(QStringLiteral("%1 and %2 differ in %3 pixels")
                                                                  .arg(i).arg(j).arg(differing)));
            }
        }
    }

    // A picture is rendered once per icon, device size and pixel ratio.
    void renderedIconsAreCached()
    {
        const QString saved = g_strSeatTemplateDir;
        g_strSeatTemplateDir = QStringLiteral(KEL_BIN_DIR "/SeatTemplate/");
        COneRenderTemp theme(QStringLiteral("default"));
        g_strSeatTemplateDir = saved;

        QImage image(400, 400, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        for (int i = 0; i < 3; ++i)
            theme.drawIcon(&p, COneRenderTemp::ICON_VOTE_AGREE, QRectF(10 * i, 0, 50, 50));
        QCOMPARE(theme.cachedCount(), 1);
        theme.drawIcon(&p, COneRenderTemp::ICON_VOTE_DISAGREE, QRectF(0, 0, 50, 50));
        QCOMPARE(theme.cachedCount(), 2);
        p.scale(2, 2);
        theme.drawIcon(&p, COneRenderTemp::ICON_VOTE_AGREE, QRectF(0, 0, 50, 50));
        QCOMPARE(theme.cachedCount(), 3);
        // The world transform is left as it was.
        QCOMPARE(p.worldTransform(), QTransform::fromScale(2, 2));
        p.end();

        QImage hiDpi(200, 200, QImage::Format_ARGB32_Premultiplied);
        hiDpi.setDevicePixelRatio(2.0);
        hiDpi.fill(Qt::white);
        QPainter q(&hiDpi);
        theme.drawIcon(&q, COneRenderTemp::ICON_VOTE_AGREE, QRectF(0, 0, 50, 50));
        q.end();
        QCOMPARE(theme.cachedCount(), 4);
        // The agree picture is green at its centre on both devices.
        QVERIFY(qGreen(hiDpi.pixel(50, 50)) > qRed(hiDpi.pixel(50, 50)));
        theme.clearCache();
        QCOMPARE(theme.cachedCount(), 0);
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestSeatIconThemes)
#include "tst_seaticonthemes.moc"
