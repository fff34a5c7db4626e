/*
 * Makes undo commands over graphics items in a scene and checks what undo and redo write back into
 * the items' fields. A test places items on a fresh page, builds maps of old and new values keyed
 * by item, and constructs the command, which then appears in the scene's m_history. From there the
 * history is moved back and forth while the fields are compared. One desk window serves the whole
 * run, and init() gives each test its own page. Some maps hold an item of another class on
 * purpose, to show that the command leaves it alone.
 */
#include "support/DeviceTestSupport.h"
#include "support/MeetingTestSupport.h"
#include "support/SceneTestSupport.h"
#include "support/ToolDesk.h"
#include "support/ViewEvents.h"

#include "devices/CAction_CommandMacro.h"
#include "devices/CAction_KBCamera.h"
#include "devices/CAction_KBDVD.h"
#include "devices/CAction_KBProjection.h"
#include "devices/CArrangeDesignButton.h"
#include "devices/CArrangeKBCamera.h"
#include "devices/CArrangeKBDvd.h"
#include "devices/CArrangeKBProjection.h"
#include "meeting/CAction_DlgMeetSetting.h"
#include "meeting/CAction_DlgVoteSetting.h"
#include "meeting/CArrangeElect.h"
#include "meeting/CArrangeRate.h"
#include "meeting/CArrangeSign.h"
#include "meeting/CArrangeVote.h"
#include "scene/ArrangeTypes.h"
#include "scene/CArrangeScene.h"
#include "scene/SceneGlobals.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace KelTest;

// The undo commands of keypad texts, design-button macros and the counting
// settings of the sign-in and vote buttons, made the way their dialogs make
// them: the edit applied first, then the command built from before and after.
class TestDeviceCommands : public QObject
{
    Q_OBJECT
private:
    // Declared before m_win so that it is destroyed after it: the desk is built on this directory,
    // which must outlive it.
    QTemporaryDir m_dir;
    std::unique_ptr<ToolDesk> m_win;

    // Asks the desk on each call instead of keeping a pointer, because init() adds another page
    // before every test.
    CArrangeScene* scene() const { return m_win->scene(); }

    // Creates a default-constructed item at a scene position. The scene owns it once addItem() has
    // run, so tests keep the returned pointer without deleting it.
    template <class T>
    T* place(const QPointF& at)
    {
        auto* item = new T;
        scene()->addItem(item);
        item->setPos(at);
        return item;
    }

    // Comparing the returned list as a whole checks the number of steps as well as their names.
    QStringList undoTexts() const
    {
        QStringList texts;
        scene()->m_history.undoTexts(texts);
        return texts;
    }

    // Edits every keypad with `edit`, records one command with the records
    // before and after, and checks undo and redo put back whole records.
    template <class Keypad, class Command, class Edit>
    void checkKeypad(const QList<Keypad*>& keypads, Edit edit, const QString& text)
    {
        using Record = decltype(keypads.first()->commands());
        // Deducing the record type from commands() lets the camera, projector and DVD keypads
        // share this helper, although their records are different types.
        QMap<QGraphicsItem*, Record> before;
        QMap<QGraphicsItem*, Record> after;
        for (Keypad* k : keypads) {
            // The order matters: the first snapshot must be taken before the edit and the second
            // after it, since the command receives only these two maps.
            before.insert(k, k->commands());
            edit(k);
            after.insert(k, k->commands());
            // An edit that changed nothing would let the undo and redo checks below pass without
            // proving anything. A failure here leaves only this helper, and the calling test
            // carries on.
            QVERIFY(before.value(k) != after.value(k));
        }
        // The pointer is not kept: constructing the command is enough to put it into the history,
        // as the next line confirms.
        new Command(before, after);
        QCOMPARE(undoTexts(), QStringList{text});

        scene()->m_history.undo();
        for (Keypad* k : keypads)
            QVERIFY(k->commands() == before.value(k));
        // The helper ends in the redone state with the edited values in place, so a caller can
        // undo once more and look at single fields.
        scene()->m_history.redo();
        for (Keypad* k : keypads)
            QVERIFY(k->commands() == after.value(k));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The desk comes first, then devices and meeting are initialised with the same directory.
        // This happens once, before the first test.
        m_win = std::make_unique<ToolDesk>(m_dir);
        KelTest::initDevices(m_dir);
        MeetingTest::initMeeting(m_dir);
    }
    // Destroys the window while its temporary directory still exists.
    void cleanupTestCase() { m_win.reset(); }

    // Qt Test calls this before each test function, so items and undo steps left on an earlier
    // page don't count in the next test.
    void init()
    {
        resetToolDesk();
        m_win->addPage(QStringLiteral("page"));
    }

    // The items live on the stack and belong to no scene, so what is checked here comes from their
    // constructors alone.
    void keypadDefaults()
    {
        CArrangeKBCamera camera;
        QCOMPARE(camera.m_nType, int(ITEM_PLAIN));
        QCOMPARE(camera.boundingRect(), QRectF(0, 0, 225, 265));
        // Up and reduce start as a single comma, not as empty texts.
        // cameraUndoRestoresTextsAndPort expects this comma back after its undo.
        QCOMPARE(camera.m_strUp, QStringLiteral(","));
        QCOMPARE(camera.m_strReduce, QStringLiteral(","));
        QVERIFY(camera.m_strAll.isEmpty());
        QVERIFY(camera.m_strStop.isEmpty());
        QCOMPARE(camera.m_nComIndex, 0);
        QVERIFY(camera.propertyMask()[PROP_KBCAMERA]);

        CArrangeKBProjection projector;
        QCOMPARE(projector.m_nType, int(ITEM_PLAIN));
        QCOMPARE(projector.boundingRect(), QRectF(0, 0, 225, 265));
        QVERIFY(projector.propertyMask()[PROP_KBPROJECTION]);

        CArrangeKBDvd dvd;
        QCOMPARE(dvd.m_nType, int(ITEM_PLAIN));
        // The DVD keypad has its own size, 226 by 354, where the camera and projector keypads
        // share 225 by 265.
        QCOMPARE(dvd.boundingRect(), QRectF(0, 0, 226, 354));
        QVERIFY(dvd.propertyMask()[PROP_KBDVD]);

        CArrangeDesignButton button;
        QCOMPARE(button.m_nType, int(ITEM_DESIGNBUTTON));
        QCOMPARE(button.m_strText, QStringLiteral("Button"));
        QCOMPARE(button.m_nTextOpacity, 255);
        QVERIFY(button.m_listMacro.isEmpty());
        // A design button has to offer four properties at once, so each flag is tested separately;
        // the keypads above are checked for one flag.
        for (int p : {PROP_BUTTONTEXT, PROP_BUTTONFONT, PROP_CMDLIST, PROP_BUTTONTEXTCOLOR})
            QVERIFY(button.propertyMask()[p]);
    }

    void cameraUndoRestoresTextsAndPort()
    {
        auto* a = place<CArrangeKBCamera>({0, 0});
        auto* b = place<CArrangeKBCamera>({300, 0});
        // Gives the second camera a different starting record, so a command that wrote one item's
        // old values into both keypads would be caught.
        b->m_strStop = QStringLiteral("old stop");
        checkKeypad<CArrangeKBCamera, CAction_KBCamera>(
            {a, b},
            [](CArrangeKBCamera* k) {
                k->m_strUp = QStringLiteral("P,R");
                // The doubled backslashes make this a text of eight characters, with the
                // backslashes kept as characters, not a string of two bytes.
                k->m_strAll = QStringLiteral("\\x81\\x01");
                k->m_strStop = QStringLiteral("stop");
                k->m_strReduce = QStringLiteral("-,");
                k->m_nComIndex = 1;
            },
            QStringLiteral("Change KBCamera Cmd"));
        // checkKeypad() left the edit redone, so this undo goes back to the starting values: port
        // 0 and the comma for a, and b's own earlier stop text.
        scene()->m_history.undo();
        QCOMPARE(a->m_nComIndex, 0);
        QCOMPARE(a->m_strUp, QStringLiteral(","));
        QCOMPARE(b->m_strStop, QStringLiteral("old stop"));
    }

    void projectorUndoRestoresTextsAndPort()
    {
        auto* k = place<CArrangeKBProjection>({0, 0});
        // Undo and redo are judged on the whole record from commands(), so the test needs no
        // checks of its own after this call.
        checkKeypad<CArrangeKBProjection, CAction_KBProjection>(
            {k},
            [](CArrangeKBProjection* p) {
                p->m_strOn = QStringLiteral("PWR ON");
                p->m_strOff = QStringLiteral("PWR OFF");
                p->m_strHDMI = QStringLiteral("SRC HDMI");
                p->m_nComIndex = 1;
            },
            QStringLiteral("Change KBProjection Cmd"));
    }

    void dvdUndoRestoresTextsAndPort()
    {
        auto* k = place<CArrangeKBDvd>({0, 0});
        // A text set beforehand tells restoring from clearing: undo must bring back "old play" and
        // not an empty entry.
        k->m_strCommands[DVD_CMD_PLAY] = QStringLiteral("old play");
        checkKeypad<CArrangeKBDvd, CAction_KBDVD>(
            {k},
            [](CArrangeKBDvd* d) {
                d->m_strCommands[DVD_CMD_POWER] = QStringLiteral("power");
                d->m_strCommands[DVD_CMD_PLAY] = QStringLiteral("play");
                d->m_nComIndex = 1;
            },
            QStringLiteral("Change KBDvd Cmd"));
        scene()->m_history.undo();
        QCOMPARE(k->m_strCommands[DVD_CMD_PLAY], QStringLiteral("old play"));
        QCOMPARE(k->m_nComIndex, 0);
    }

    // The command takes maps keyed by plain QGraphicsItem pointers, so the compiler can't stop a
    // foreign item from getting in. The command has to check the class itself.
    void keypadCommandLeavesOtherClassesAlone()
    {
        auto* camera = place<CArrangeKBCamera>({0, 0});
        auto* projector = place<CArrangeKBProjection>({300, 0});
        projector->m_strUp = QStringLiteral("projector up");
        CKBCameraCmd before = camera->commands();
        CKBCameraCmd after = before;
        after.m_strUp = QStringLiteral("camera up");
        after.m_nComIndex = 1;
        // The edit is applied by hand, because the camera must already hold the new record when
        // the command is built.
        camera->setCommands(after);
        // A careless caller put the projector into the camera maps.
        new CAction_KBCamera({{camera, before}, {projector, before}}, {{camera, after}, {projector, after}});
        scene()->m_history.undo();
        scene()->m_history.redo();
        // Either direction would leave a trace: a write by undo alone would give the camera's old
        // up text, and a write by redo would give "camera up" and port 1.
        QCOMPARE(projector->m_strUp, QStringLiteral("projector up"));
        QCOMPARE(projector->m_nComIndex, 0);
        QVERIFY(camera->commands() == after);
    }

    void macroUndoAndRedo()
    {
        auto* button = place<CArrangeDesignButton>({0, 0});
        // The lists differ in length, one entry against two, so undo must replace the whole list;
        // overwriting entries one by one would leave the second behind.
        const QList<CCmdMacroItem> before{{1, QStringLiteral("first")}};
        const QList<CCmdMacroItem> after{{0, QStringLiteral("a")}, {5, QStringLiteral("b")}};
        button->m_listMacro = after;
        new CAction_CommandMacro({{button, before}}, {{button, after}});
        QCOMPARE(undoTexts(), QStringList{"Change Item Command or Macro"});
        scene()->m_history.undo();
        QCOMPARE(button->m_listMacro, before);
        scene()->m_history.redo();
        QCOMPARE(button->m_listMacro, after);
    }

    void signSettingUndoSkipsOtherButtons()
    {
        auto* sign = place<CArrangeSign>({0, 0});
        auto* vote = place<CArrangeVote>({300, 0});
        sign->m_nType = 1;
        sign->m_nCustomNum = 20;
        // The values 4 and 44 occur in neither map below, so a write to the vote button in undo
        // can't go unnoticed.
        vote->m_nType = 4;
        vote->m_nCustomNum = 44;
        // In each pair the first number is m_nType and the second m_nCustomNum: undo takes the
        // sign button from 1 and 20 back to 0 and 10.
        new CAction_DlgMeetSetting({{sign, {0, 10}}, {vote, {0, 10}}}, {{sign, {1, 20}}, {vote, {1, 20}}});
        QCOMPARE(undoTexts(), QStringList{"Sign Parameter Setting"});
        scene()->m_history.undo();
        QCOMPARE(sign->m_nType, 0);
        QCOMPARE(sign->m_nCustomNum, 10);
        QCOMPARE(vote->m_nType, 4);
        QCOMPARE(vote->m_nCustomNum, 44);
        scene()->m_history.redo();
        QCOMPARE(sign->m_nType, 1);
        QCOMPARE(sign->m_nCustomNum, 20);
    }

    void voteSettingReachesEachButtonClass()
    {
        auto* vote = place<CArrangeVote>({0, 0});
        auto* elect = place<CArrangeElect>({300, 0});
        auto* rate = place<CArrangeRate>({600, 0});
        auto* sign = place<CArrangeSign>({0, 300});
        // Vote, elect and rate buttons belong to this command and the sign button does not, so its
        // 3 and 33 have to survive although it is listed in both maps.
        sign->m_nType = 3;
        sign->m_nCustomNum = 33;
        // The three buttons get different pairs, which shows that each receives its own entry.
        // They are not edited first: undo has to write the old pairs by itself.
        QMap<QGraphicsItem*, QPair<int, int>> before{{vote, {0, 1}}, {elect, {1, 2}}, {rate, {2, 3}}, {sign, {0, 0}}};
        QMap<QGraphicsItem*, QPair<int, int>> after{{vote, {5, 6}}, {elect, {7, 8}}, {rate, {9, 10}}, {sign, {1, 1}}};
        new CAction_DlgVoteSetting(before, after);
        // The vote command shows the same undo text as the sign-in command, so the text alone
        // doesn't tell the two apart.
        QCOMPARE(undoTexts(), QStringList{"Sign Parameter Setting"});
        scene()->m_history.undo();
        QCOMPARE(qMakePair(vote->m_nType, vote->m_nCustomNum), qMakePair(0, 1));
        QCOMPARE(qMakePair(elect->m_nType, elect->m_nCustomNum), qMakePair(1, 2));
        QCOMPARE(qMakePair(rate->m_nType, rate->m_nCustomNum), qMakePair(2, 3));
        scene()->m_history.redo();
        QCOMPARE(qMakePair(vote->m_nType, vote->m_nCustomNum), qMakePair(5, 6));
        QCOMPARE(qMakePair(elect->m_nType, elect->m_nCustomNum), qMakePair(7, 8));
        QCOMPARE(qMakePair(rate->m_nType, rate->m_nCustomNum), qMakePair(9, 10));
        // One check after both directions is enough: a write by redo would have left 1 and 1, and
        // a write by undo alone 0 and 0.
        QCOMPARE(qMakePair(sign->m_nType, sign->m_nCustomNum), qMakePair(3, 33));
    }
};

// The macro creates the application object before the test object, which the desk window needs.
// The moc include after it is required because a Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestDeviceCommands)
#include "tst_devicecommands.moc"
