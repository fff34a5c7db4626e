// The scene's command table on its own, without the subsystems that fill
// it: which command each menu slot and each settings row runs, and on which
// scene.

#include "scene/ArrangeTypes.h"
#include "scene/CArrangeScene.h"
#include "scene/SceneCommands.h"

#include <QtTest>

// Lets the enum be a column of test data.
Q_DECLARE_METATYPE(ESceneCommand)

class TestSceneCommands : public QObject
{
    Q_OBJECT

private:
    // One executed command. The scene pointer is kept for comparison and is not followed, so it
    // does no harm that it may outlive its scene.
    struct Run
    {
        ESceneCommand command;
        CArrangeScene* scene;
    };
    // Filled by the functions that recordAll() registers and emptied by init().
    QList<Run> m_runs;

    // Every command records that it ran, and on which scene.
    void recordAll()
    {
        // Count stands one past the last command, so the loop covers the values 0 to Count - 1 and
        // a new command placed before Count is included by itself.
        for (int c = 0; c < int(ESceneCommand::Count); ++c) {
            const auto command = ESceneCommand(c);
            // The command is captured by value, so each function reports its own number. It also
            // captures this object, so the functions must be taken out of the table before the
            // object goes away.
            SceneCommands::setCommand(command, [this, command](CArrangeScene* scene) {
                m_runs.append({command, scene});
            });
        }
    }

    void forgetAll()
    {
        // An empty function removes the entry. The table is static and outlives a single test, so
        // nothing else would clear it.
        for (int c = 0; c < int(ESceneCommand::Count); ++c)
            SceneCommands::setCommand(ESceneCommand(c), {});
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and before each of its data rows, so a row that
    // expects exactly one run does not see the runs of the row before it.
    void init()
    {
        m_runs.clear();
        forgetAll();
    }

    // init() does not run after the last test, so this removes the functions that still point at
    // the test object.
    void cleanupTestCase() { forgetAll(); }

    // The context menus' slots, each with the dialog or send of its row.
    void slotRunsItsCommand_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<ESceneCommand>("command");
        QTest::newRow("pos") << "sl_prop_pos" << ESceneCommand::Position;
        QTest::newRow("size") << "sl_prop_size" << ESceneCommand::Size;
        QTest::newRow("border") << "sl_prop_border" << ESceneCommand::Frame;
        QTest::newRow("color") << "sl_prop_color" << ESceneCommand::FillColor;
        QTest::newRow("textfont") << "sl_prop_textfont" << ESceneCommand::Font;
        QTest::newRow("dynamicType") << "sl_prop_dynamicType" << ESceneCommand::DynamicType;
        QTest::newRow("column") << "sl_prop_column" << ESceneCommand::Column;
        QTest::newRow("Prjpie") << "sl_prop_Prjpie" << ESceneCommand::Pie;
        QTest::newRow("seatID") << "sl_prop_seatID" << ESceneCommand::SeatId;
        QTest::newRow("sortID") << "sl_prop_sortID" << ESceneCommand::SortSeats;
        QTest::newRow("sign") << "sl_prop_sign" << ESceneCommand::SignSetting;
        QTest::newRow("vote") << "sl_prop_vote" << ESceneCommand::VoteSetting;
        QTest::newRow("hostbase") << "sl_prop_hostbase" << ESceneCommand::HostSetting;
        QTest::newRow("hostdetail") << "sl_prop_hostdetail" << ESceneCommand::HostDetail;
        QTest::newRow("hostnet") << "sl_prop_hostnet" << ESceneCommand::HostNet;
        QTest::newRow("micMessage") << "sl_prop_micMessage" << ESceneCommand::SendMessage;
        QTest::newRow("seatConfig") << "sl_prop_seatConfig" << ESceneCommand::SeatFunction;
        // This slot and sl_Prop_sendTeaRequest are spelt with a capital P. The lookup by name is
        // case sensitive, so the spelling must match the scene's declaration.
        QTest::newRow("setVFD") << "sl_Prop_setVFD" << ESceneCommand::NameDisplay;
        QTest::newRow("micDownloadData") << "sl_prop_micDownloadData" << ESceneCommand::DataDownload;
        QTest::newRow("micLinkMember") << "sl_prop_micLinkMember" << ESceneCommand::LinkMember;
        QTest::newRow("micLinkMembers") << "sl_prop_micLinkMembers" << ESceneCommand::LinkMembers;
        QTest::newRow("elescreenIP") << "sl_prop_elescreenIP" << ESceneCommand::PlateNetwork;
        QTest::newRow("elescreenText") << "sl_prop_elescreenText" << ESceneCommand::PlateText;
        QTest::newRow("KBCamera") << "sl_prop_KBCamera" << ESceneCommand::KeypadCamera;
        QTest::newRow("KBDVD") << "sl_prop_KBDVD" << ESceneCommand::KeypadDvd;
        QTest::newRow("KBProjection") << "sl_prop_KBProjection" << ESceneCommand::KeypadProjection;
        QTest::newRow("buttonText") << "sl_prop_buttonText" << ESceneCommand::ButtonText;
        QTest::newRow("buttonTextColor") << "sl_prop_buttonTextColor" << ESceneCommand::ButtonTextColor;
        QTest::newRow("buttonFont") << "sl_prop_buttonFont" << ESceneCommand::ButtonFont;
        QTest::newRow("buttonMacro") << "sl_prop_buttonMacro" << ESceneCommand::CommandMacro;
        QTest::newRow("buttonPhoto") << "sl_prop_buttonPhoto" << ESceneCommand::ButtonPicture;
        QTest::newRow("settext") << "sl_prop_settext" << ESceneCommand::SetText;
        QTest::newRow("staticText") << "sl_prop_staticText" << ESceneCommand::StaticText;
        QTest::newRow("micOpen") << "sl_prop_micOpen" << ESceneCommand::OpenMic;
        QTest::newRow("micClose") << "sl_prop_micClose" << ESceneCommand::CloseMic;
        QTest::newRow("sendTeaRequest") << "sl_Prop_sendTeaRequest" << ESceneCommand::AnswerTea;
        QTest::newRow("setSignIn") << "sl_prop_setSignIn" << ESceneCommand::PatchSign;
        QTest::newRow("elescreenOpen") << "sl_prop_elescreenOpen" << ESceneCommand::PlateOn;
        QTest::newRow("elescreenClose") << "sl_prop_elescreenClose" << ESceneCommand::PlateOff;
    }

    void slotRunsItsCommand()
    {
        QFETCH(QString, slot);
        QFETCH(ESceneCommand, command);
        CArrangeScene scene;
        // All commands are registered, not just the expected one, so a slot wired to the wrong
        // command shows up by its number instead of as a missing run.
        recordAll();
        // invokeMethod() returns false when no slot has this name, so a renamed slot fails here.
        // The scene lives in this thread, so the slot runs directly and m_runs is filled on
        // return.
        QVERIFY(QMetaObject::invokeMethod(&scene, slot.toLatin1().constData()));
        QCOMPARE(m_runs.size(), 1);
        QCOMPARE(m_runs.first().command, command);
        // The scene whose menu was used.
        QCOMPARE(m_runs.first().scene, &scene);
    }

    // Without the subsystems nothing is registered, and a slot opens nothing.
    void slotWithoutItsCommandDoesNothing()
    {
        CArrangeScene scene;
        QVERIFY(!SceneCommands::hasCommand(ESceneCommand::HostSetting));
        // The slot exists and can be called, so true is expected here; the missing command shows
        // in run() returning false and in the empty list.
        QVERIFY(QMetaObject::invokeMethod(&scene, "sl_prop_hostbase"));
        QVERIFY(!SceneCommands::run(ESceneCommand::HostSetting, &scene));
        QVERIFY(m_runs.isEmpty());
    }

    void registeringReplacesAndEmptyRemoves()
    {
        QList<int> seen;
        SceneCommands::setCommand(ESceneCommand::Size, [&seen](CArrangeScene*) { seen.append(1); });
        // The second registration replaces the first instead of adding to it. One run therefore
        // appends just 2, and the first function is never called.
        SceneCommands::setCommand(ESceneCommand::Size, [&seen](CArrangeScene*) { seen.append(2); });
        // A null scene is passed on to the command; it does not stop the run.
        QVERIFY(SceneCommands::run(ESceneCommand::Size, nullptr));
        SceneCommands::setCommand(ESceneCommand::Size, {});
        QVERIFY(!SceneCommands::hasCommand(ESceneCommand::Size));
        QVERIFY(!SceneCommands::run(ESceneCommand::Size, nullptr));
        QCOMPARE(seen, QList<int>{2});
        // Out of range is no command.
        QVERIFY(!SceneCommands::hasCommand(ESceneCommand::Count));
        // Registering at Count must be ignored: run() still refuses it, and 3 never reaches the
        // list.
        SceneCommands::setCommand(ESceneCommand::Count, [&seen](CArrangeScene*) { seen.append(3); });
        QVERIFY(!SceneCommands::run(ESceneCommand::Count, nullptr));
        QCOMPARE(seen, QList<int>{2});
    }

    // A command may replace itself while it runs; the running one finishes.
    void commandReplacingItselfFinishes()
    {
        QList<int> seen;
        SceneCommands::setCommand(ESceneCommand::Pie, [&seen](CArrangeScene*) {
            // This drops the table's copy of the very function that is running. run() has to keep
            // the function alive until it returns, or the append below would use a capture that is
            // already destroyed.
            SceneCommands::setCommand(ESceneCommand::Pie, {});
            seen.append(1);
        });
        QVERIFY(SceneCommands::run(ESceneCommand::Pie, nullptr));
        QCOMPARE(seen, QList<int>{1});
        QVERIFY(!SceneCommands::hasCommand(ESceneCommand::Pie));
    }

    // The "..." button of each settings row; the other kinds have none.
    void settingsRowCommand_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("hasAction");
        QTest::addColumn<ESceneCommand>("command");
        QTest::newRow("3 frame") << 3 << true << ESceneCommand::Frame;
        QTest::newRow("7 column") << 7 << true << ESceneCommand::Column;
        QTest::newRow("8 pie") << 8 << true << ESceneCommand::Pie;
        QTest::newRow("17 picture") << 17 << true << ESceneCommand::Picture;
        QTest::newRow("32 button picture") << 32 << true << ESceneCommand::ButtonPicture;
        QTest::newRow("5 static text") << 5 << true << ESceneCommand::StaticText;
        QTest::newRow("46 rich text") << 46 << true << ESceneCommand::SetText;
        QTest::newRow("30 macro") << 30 << true << ESceneCommand::CommandMacro;
        QTest::newRow("29 plate network") << 29 << true << ESceneCommand::PlateNetwork;
        QTest::newRow("9 plate text") << 9 << true << ESceneCommand::PlateText;
        QTest::newRow("23 DVD keypad") << 23 << true << ESceneCommand::KeypadDvd;
        QTest::newRow("24 camera keypad") << 24 << true << ESceneCommand::KeypadCamera;
        QTest::newRow("22 projector keypad") << 22 << true << ESceneCommand::KeypadProjection;
        // The row numbers the seats; only the menu sets one seat's id.
        QTest::newRow("6 seat numbers") << 6 << true << ESceneCommand::SortSeats;
        // The row binds one member; only the menu binds several.
        QTest::newRow("21 bind member") << 21 << true << ESceneCommand::LinkMember;
        QTest::newRow("38 name display") << 38 << true << ESceneCommand::NameDisplay;
        QTest::newRow("35 download") << 35 << true << ESceneCommand::DataDownload;
        QTest::newRow("31 seat permissions") << 31 << true << ESceneCommand::SeatFunction;
        QTest::newRow("64 background picture") << 64 << true << ESceneCommand::ScenePicture;
        QTest::newRow("13 vote settings") << 13 << true << ESceneCommand::VoteSetting;
        QTest::newRow("12 sign-in settings") << 12 << true << ESceneCommand::SignSetting;
        // Rows without an action carry Count as a filler; settingsRowCommand() returns before
        // comparing it.
        QTest::newRow("0 size") << 0 << false << ESceneCommand::Count;
        QTest::newRow("4 position") << 4 << false << ESceneCommand::Count;
        QTest::newRow("14 open mic") << 14 << false << ESceneCommand::Count;
        QTest::newRow("19 host settings") << 19 << false << ESceneCommand::Count;
        QTest::newRow("99 unknown") << 99 << false << ESceneCommand::Count;
    }

    void settingsRowCommand()
    {
        QFETCH(int, kind);
        QFETCH(bool, hasAction);
        QFETCH(ESceneCommand, command);
        // Starts at a value that is no command, so a lookup that returns true without filling it
        // in fails the comparison below.
        ESceneCommand found = ESceneCommand::Count;
        QCOMPARE(SceneCommands::settingsCommand(kind, &found), hasAction);
        // The list of kinds and the lookup must agree, for kinds with a command and for those
        // without.
        QCOMPARE(SceneCommands::settingsKinds().contains(kind), hasAction);
        if (!hasAction) {
            // With every command registered, an empty list afterwards shows that the kind itself
            // leads nowhere, not that its command was absent.
            recordAll();
            QVERIFY(!SceneCommands::runSettings(kind));
            QVERIFY(m_runs.isEmpty());
            return;
        }
        QCOMPARE(found, command);
        recordAll();
        // Without a window there is no current scene.
        QVERIFY(SceneCommands::runSettings(kind));
        QCOMPARE(m_runs.size(), 1);
        QCOMPARE(m_runs.first().command, command);
        // The command still runs when no scene is current and receives null, so a function
        // registered for a settings row has to expect that.
        QCOMPARE(m_runs.first().scene, nullptr);
    }

    void everySettingsRowIsListed()
    {
        // The data above holds 21 rows with an action, and each is checked to be in the list. A
        // size of 21 therefore leaves no room for an untested or repeated kind; a new kind needs a
        // data row and a higher number here.
        QCOMPARE(SceneCommands::settingsKinds().size(), 21);
    }
};

QTEST_MAIN(TestSceneCommands)
#include "tst_scenecommands.moc"
