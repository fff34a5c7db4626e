/*
 * Runs a stage through WorkProgress::runBeside and checks what its modal QProgressDialog shows.
 * The work begins the stage, then waits on a semaphore; meanwhile a 1 ms timer finds the active
 * dialog, copies its label and maximum and releases the semaphore. The wait can succeed only if
 * timer events are handled while the work blocks. The copies are compared after runBeside has
 * returned.
 */
#include "platform/widgets/WorkProgress.h"

#include <QApplication>
#include <QProgressDialog>
#include <QSemaphore>
#include <QTimer>
#include <QtTest>

// What the work dialog tells while a stage runs: the count of a stage that
// knows it, the label alone over a moving bar for one that does not.
class TestWorkProgress : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { WorkProgress::setShowDelay(0); }

    void aStageShowsWhatItKnows_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("maximum");
        // One advance() out of 3 gives the line "1 of 3"; a total of 0 gives no count line and a
        // maximum of 0, which Qt draws as a busy bar.
        QTest::newRow("counted") << 3 << QStringLiteral("Copying the photos...\n1 of 3") << 3;
        QTest::newRow("not counted") << 0 << QStringLiteral("Removing the earlier files...") << 0;
    }

    void aStageShowsWhatItKnows()
    {
        QFETCH(int, total);
        QFETCH(QString, label);
        QFETCH(int, maximum);
        const QString stage = label.section(QLatin1Char('\n'), 0, 0);

        QSemaphore seen;
        QString shownLabel;
        int shownMaximum = -1;
        QTimer look;
        look.setInterval(1);
        connect(&look, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            // The opening label "Reading the package..." does not begin with the stage's text, so
            // ticks that still see it are passed over.
            if (!dialog || seen.available() > 0 || !dialog->labelText().startsWith(stage))
                return;
            shownLabel = dialog->labelText();
            shownMaximum = dialog->maximum();
            seen.release();
        });
        look.start();
        bool answered = false;
        WorkProgress::runBeside(
            nullptr, QStringLiteral("Open"), QStringLiteral("Reading the package..."), 0,
            [&](WorkProgress::Control& control) {
                control.beginStage(stage, total);
                if (total > 0)
                    control.advance();
                // Bounded: a dialog that never shows fails, not hangs.
                answered = seen.tryAcquire(1, 20000);
            },
            0);
        look.stop();
        QVERIFY2(answered, "the stage never showed");
        QCOMPARE(shownLabel, label);
        QCOMPARE(shownMaximum, maximum);
    }
};

QTEST_MAIN(TestWorkProgress)
#include "tst_workprogress.moc"
