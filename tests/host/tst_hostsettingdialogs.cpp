// The two host settings dialogs: operator actions and the exact frames they
// send over a real link, with what each writes into the host settings.

#include "HostLinkFixture.h"

#include "host/CDlgHostDetSetting.h"
#include "host/CDlgHostSetting.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

using HostLink::hex;

namespace {
const QString kAddress = KelTest::loopbackAddress(132);

// Runs before the dialog is constructed, so a row can decide what state the dialog finds when it
// opens.
typedef std::function<void(CHost*)> Setup;
// Runs with the dialog already shown. A QVERIFY that fails in here returns from the lambda only,
// so the test body has to ask currentTestFailed() afterwards.
typedef std::function<void(CDlgHostSetting*)> BasicAction;
typedef std::function<void(CDlgHostDetSetting*)> AdvancedAction;
// Returns an empty text when the state after the action is right.
typedef std::function<QString(CHost*)> Check;

// Every row works on the same g_pHost, so whatever one row changes would leak into the next
// without this. The fields are assigned directly. A row that needs another starting value sets it
// in its setup, which runs after this.
void resetHost(CHost* h)
{
    h->m_eVFDDisplayMode = 0;
    h->m_eMicOpenSwitchMode = 0;
    h->m_eMicMaxOpen = 0;
    h->m_bCheckinBeforeVote = false;
    h->m_bFirstVoteValid = false;
    h->m_bSceretVote = false;
    h->m_nVoteType = 0;
    h->m_nSignInType = 0;
    h->m_nVoteSum = 1;
    h->m_nSignInSum = 1;
    // Levels are stored as steps above the slider's lowest position: an input level of 0 shows as
    // -6, and 3 on the slider is stored as 9. For bass and treble the lowest position is -12, so 0
    // on the slider is stored as 12.
    h->m_nInputVol = 0;
    h->m_nOutputVol = 0;
    h->m_nBass = 0;
    h->m_nTreble = 0;
    h->m_bEnableSpeaker = false;
    h->m_bEnableStartCheckin = false;
    h->m_bEnableStartVote = false;
    h->m_bTeaService = false;
    h->m_bCardCheck = false;
    h->m_bNeedCardFirst = false;
    h->m_bEnableDisplayVersion = false;
    // 1 is English and 0 Chinese; the row that presses English while it is checked relies on this
    // value.
    h->m_nLanguage = 1;
}

// Fills bytes 3 to 5 of a fixed eight-byte frame: cmd(0x01, 0x11, 0x09) gives 00 06 00 01 11 09 FC
// FC. The casts keep the bit pattern, so values above 0x7F such as 0xF9 arrive unchanged.
QByteArray cmd(int g, int c, int v)
{
    QByteArray f = hex("00 06 00 00 00 00 FC FC");
    f[3] = char(g);
    f[4] = char(c);
    f[5] = char(v);
    return f;
}

void click(QAbstractButton* b)
{
    QTest::mouseClick(b, Qt::LeftButton);
}

// Records the counting notifications in the order they come.
struct Notifications {
    QStringList names;
    // The lambdas capture this and are connected without a context object, so nothing but these
    // handles can end the connections.
    QList<QMetaObject::Connection> links;
    Notifications()
    {
        links << QObject::connect(g_pHost, &CHost::si_notifyChangeSignType, [this] { names << "sign type"; });
        links << QObject::connect(g_pHost, &CHost::si_notifyChangeVoteType, [this] { names << "vote type"; });
        links << QObject::connect(g_pHost, &CHost::si_notifyChangeVoteCustomNum, [this] { names << "vote count"; });
        links << QObject::connect(g_pHost, &CHost::si_notifyChangeSignCustomNum, [this] { names << "sign count"; });
    }
    // g_pHost outlives this local object; a connection left in place would call into a destroyed
    // one at the next signal.
    ~Notifications()
    {
        for (const auto& c : links)
            QObject::disconnect(c);
    }
};
} // namespace

// QFETCH and addColumn need these types known to the meta-type system, and the macro has to stand
// outside any namespace. It specialises a template for each type, so the four signatures must stay
// different: two equal ones would define the same specialisation twice.
Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(BasicAction)
Q_DECLARE_METATYPE(AdvancedAction)
Q_DECLARE_METATYPE(Check)

class TestHostSettingDialogs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void basicSettings_data();
    void basicSettings();
    void customSignInCopiesTheCount_data();
    void customSignInCopiesTheCount();
    void advancedSettings_data();
    void advancedSettings();

private:
    QTemporaryDir m_dir;
    // The far end of the link, from which framesOf takes the frames that the dialogs sent.
    CTestHost m_host;
};

// The link is started once and shared by all rows. If a check fails here, Qt Test runs none of the
// test functions.
void TestHostSettingDialogs::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(HostLink::start(m_dir, m_host, kAddress));
}

// abort() drops the connection at once, without waiting for unsent data, while m_host still
// exists.
void TestHostSettingDialogs::cleanupTestCase()
{
    g_pHost->m_socket.abort();
}

// Frames are compared as an ordered list, so a missing, repeated or swapped frame fails the row.
// An empty list states that the action must send nothing.
void TestHostSettingDialogs::basicSettings_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<BasicAction>("action");
    QTest::addColumn<QList<QByteArray>>("frames");
    QTest::addColumn<Check>("check");
    // The typed parameters turn each lambda into the std::function its column holds; a bare lambda
    // streamed into the row would have a type of its own and not match.
    auto row = [](const char* name, Setup s, BasicAction a, QList<QByteArray> f, Check c) {
        QTest::newRow(name) << s << a << f << c;
    };
    // The test body calls setup unconditionally, and calling an empty std::function throws, so
    // rows without a setup pass this instead.
    auto none = [](CHost*) {};
    auto ok = [](CHost*) { return QString(); };

    row("open and close sends nothing", none, [](CDlgHostSetting*) {}, {}, ok);
    // The value byte holds the mode in its high half and the speaker limit's button id in its low
    // half: mode 2 with id 3, the button for 6, gives 23. One click changes both settings but must
    // produce a single frame.
    row("FREE checks 6 and sends one frame", none,
        [](CDlgHostSetting* d) {
            click(d->micModeGroup()->button(2));
            QVERIFY(d->maxSpeakGroup()->button(3)->isChecked());
            for (int id = 0; id <= 2; ++id)
                QVERIFY(!d->maxSpeakGroup()->button(id)->isEnabled());
        },
        {hex("00 06 00 01 00 23 FC FC")},
        [](CHost* h) { return h->m_eMicOpenSwitchMode == 2 && h->m_eMicMaxOpen == 3 ? QString() : "fields"; });
    // Leaving FREE enables the other limits again but does not bring back the earlier choice, so
    // the values run 23, 03 and, once 4 (id 2) is clicked, 02.
    row("FIFO after FREE keeps 6, then 4", none,
        [](CDlgHostSetting* d) {
            click(d->micModeGroup()->button(2));
            click(d->micModeGroup()->button(0));
            for (int id = 0; id <= 2; ++id)
                QVERIFY(d->maxSpeakGroup()->button(id)->isEnabled());
            QVERIFY(d->maxSpeakGroup()->button(3)->isChecked());
            click(d->maxSpeakGroup()->button(2));
        },
        {hex("00 06 00 01 00 23 FC FC"), hex("00 06 00 01 00 03 FC FC"), hex("00 06 00 01 00 02 FC FC")}, ok);
    // After the reset, mode 0 is already checked. The click changes no state and still has to
    // send, so sending cannot depend on a toggle.
    row("clicking the checked mode sends again", none,
        [](CDlgHostSetting* d) { click(d->micModeGroup()->button(0)); }, {hex("00 06 00 01 00 00 FC FC")}, ok);
    row("name display ids 1, 2, 0", none,
        [](CDlgHostSetting* d) {
            click(d->displayGroup()->button(1));
            click(d->displayGroup()->button(2));
            click(d->displayGroup()->button(0));
        },
        {hex("00 06 00 00 08 01 FC FC"), hex("00 06 00 00 08 02 FC FC"), hex("00 06 00 00 08 00 FC FC")},
        [](CHost* h) { return h->m_eVFDDisplayMode == 0 ? QString() : "display"; });
    // Both options share one value byte: 10 for the first key, 01 for sign-in first. The second
    // frame therefore carries 11, not 01 alone.
    row("first key counts, then sign-in first", none,
        [](CDlgHostSetting* d) {
            d->firstEnableBox()->click();
            d->mustSignBox()->click();
        },
        {hex("00 06 00 02 03 10 FC FC"), hex("00 06 00 02 03 11 FC FC")},
        [](CHost* h) { return h->m_bFirstVoteValid && h->m_bCheckinBeforeVote ? QString() : "options"; });
    row("anonymous voting sends nothing", none,
        [](CDlgHostSetting* d) { d->anonymityBox()->click(); }, {},
        [](CHost* h) { return h->m_bSceretVote ? QString() : "secret vote not set"; });
    // Choosing index 1 ticks and locks the sign-in box, and that forced tick goes out like an
    // operator's: value 01, as the first-key option is off.
    row("signed-in voters force sign-in first", none,
        [](CDlgHostSetting* d) {
            d->voteTypeCombo()->setCurrentIndex(1);
            QVERIFY(d->mustSignBox()->isChecked());
            QVERIFY(!d->mustSignBox()->isEnabled());
            QVERIFY(!d->voteSumSpin()->isEnabled());
        },
        {hex("00 06 00 02 03 01 FC FC")},
        [](CHost* h) { return h->m_nVoteType == 1 && h->m_bCheckinBeforeVote ? QString() : "vote type"; });
    // Here the tick is display only. The reset left m_bCheckinBeforeVote false, and opening the
    // dialog must neither change it nor send a frame, unlike choosing the type by hand.
    row("opening with signed-in voters writes nothing", [](CHost* h) { h->m_nVoteType = 1; },
        [](CDlgHostSetting* d) {
            QVERIFY(d->mustSignBox()->isChecked());
            QVERIFY(!d->mustSignBox()->isEnabled());
        },
        {}, [](CHost* h) { return h->m_bCheckinBeforeVote ? "sign-in first was written" : QString(); });
    row("FREE stored opens with 6 and the others disabled",
        [](CHost* h) {
            h->m_eMicOpenSwitchMode = 2;
            h->m_eMicMaxOpen = 3;
        },
        [](CDlgHostSetting* d) {
            QVERIFY(d->micModeGroup()->button(2)->isChecked());
            QVERIFY(d->maxSpeakGroup()->button(3)->isChecked());
            QVERIFY(!d->maxSpeakGroup()->button(0)->isEnabled());
        },
        {}, ok);
    // Vote type 2 is the one that enables the count. The selected text is replaced by the typed
    // 120, and Return ends the edit, which stores the count without a frame.
    row("voter count stored on editing finished", [](CHost* h) { h->m_nVoteType = 2; },
        [](CDlgHostSetting* d) {
            QSpinBox* spin = d->voteSumSpin();
            QVERIFY(spin->isEnabled());
            spin->setFocus();
            spin->selectAll();
            QTest::keyClicks(spin, "120");
            QTest::keyClick(spin, Qt::Key_Return);
        },
        {}, [](CHost* h) { return h->m_nVoteSum == 120 ? QString() : QString::number(h->m_nVoteSum); });
}

// The dialog is built inside the framesOf call, so frames sent on opening count too. The QPointer
// turns null when the dialog is deleted, which lets the end of the test see that closing destroys
// it.
void TestHostSettingDialogs::basicSettings()
{
    QFETCH(Setup, setup);
    QFETCH(BasicAction, action);
    QFETCH(QList<QByteArray>, frames);
    QFETCH(Check, check);
    resetHost(g_pHost);
    setup(g_pHost);
    QPointer<CDlgHostSetting> dlg;
    const QList<QByteArray> written = HostLink::framesOf(m_host, [&] {
        dlg = new CDlgHostSetting;
        dlg->show();
        action(dlg);
    });
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(written, frames);
    QCOMPARE(check(g_pHost), QString());
    dlg->close();
    QTRY_VERIFY(dlg.isNull()); // deleted when closed
    // A second capture with nothing to do picks up any frame that closing the dialog might have
    // sent.
    QCOMPARE(HostLink::framesOf(m_host, [] {}), QList<QByteArray>());
}

// Custom sign-in moves the vote type to 2. Starting from 0 that is a change and is announced;
// starting from 2 only the sign type and the count are.
void TestHostSettingDialogs::customSignInCopiesTheCount_data()
{
    QTest::addColumn<int>("voteType");
    QTest::addColumn<QStringList>("notifications");
    QTest::newRow("from all members") << 0 << QStringList{"sign type", "vote type", "vote count"};
    QTest::newRow("already custom") << 2 << QStringList{"sign type", "vote count"};
}

void TestHostSettingDialogs::customSignInCopiesTheCount()
{
    QFETCH(int, voteType);
    QFETCH(QStringList, notifications);
    resetHost(g_pHost);
    g_pHost->m_nVoteType = voteType;
    auto* dlg = new CDlgHostSetting;
    dlg->signSumSpin()->setValue(35);
    // Created after the sign-in count is set, so it records just what the change of sign-in type
    // sets off.
    Notifications seen;
    const QList<QByteArray> written = HostLink::framesOf(m_host, [&] { dlg->signTypeCombo()->setCurrentIndex(1); });
    QCOMPARE(written, QList<QByteArray>());
    QCOMPARE(seen.names, notifications);
    QCOMPARE(g_pHost->m_nSignInType, 1);
    QCOMPARE(g_pHost->m_nVoteType, 2);
    QCOMPARE(g_pHost->m_nVoteSum, 35);
    QVERIFY(dlg->voteSumSpin()->isEnabled());
    QVERIFY(dlg->signSumSpin()->isEnabled());
    // The copy happens only then: a later sign-in count changes itself alone.
    dlg->signSumSpin()->setValue(40);
    // setValue() does not emit editingFinished, so the signal is raised by hand to stand for the
    // operator leaving the box.
    emit dlg->signSumSpin()->editingFinished();
    QCOMPARE(g_pHost->m_nSignInSum, 40);
    QCOMPARE(g_pHost->m_nVoteSum, 35);
    delete dlg;
}

void TestHostSettingDialogs::advancedSettings_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<AdvancedAction>("action");
    QTest::addColumn<QList<QByteArray>>("frames");
    QTest::addColumn<Check>("check");
    auto row = [](const char* name, Setup s, AdvancedAction a, QList<QByteArray> f, Check c) {
        QTest::newRow(name) << s << a << f << c;
    };
    auto none = [](CHost*) {};
    auto ok = [](CHost*) { return QString(); };
    typedef CDlgHostDetSetting D;

    // The reset's stored level 0 must show as -6, and moving the slider there on opening must not
    // send a frame.
    row("open and close sends nothing", none, [](D* d) { QCOMPARE(d->slider(D::InputLevel)->value(), -6); }, {}, ok);
    // The box moves the slider, and the frame goes out on typing, without Return. 3 lies nine
    // steps above -6, hence 09.
    row("typing 3 into the input box", none,
        [](D* d) {
            QSpinBox* spin = d->spinBox(D::InputLevel);
            spin->setFocus();
            spin->selectAll();
            QTest::keyClicks(spin, "3");
            QCOMPARE(d->slider(D::InputLevel)->value(), 3);
        },
        {cmd(0x01, 0x11, 0x09)}, [](CHost* h) { return h->m_nInputVol == 9 ? QString() : "input"; });
    // Each key press is one step and one frame, so the values 1 to 10 must all arrive, in order; 4
    // lies ten steps above -6.
    row("output slider stepped from -6 to 4", none,
        [](D* d) {
            for (int i = 0; i < 10; ++i)
                QTest::keyClick(d->slider(D::OutputLevel), Qt::Key_Right);
        },
        [] {
            QList<QByteArray> f;
            for (int v = 1; v <= 10; ++v)
                f << cmd(0x01, 0x41, v);
            return f;
        }(),
        [](CHost* h) { return h->m_nOutputVol == 10 ? QString() : "output"; });
    row("Low-Volume row is the bass", none, [](D* d) { d->slider(D::BassLevel)->setValue(0); },
        {cmd(0x01, 0x31, 0x0C)}, [](CHost* h) { return h->m_nBass == 12 ? QString() : "bass"; });
    // Setup stores 12 so that the slider opens at 0. From the reset value it would already stand
    // at -12, and setting a slider to its present value emits no change.
    row("High-Volume row is the treble", [](CHost* h) { h->m_nTreble = 12; },
        [](D* d) { d->slider(D::TrebleLevel)->setValue(-12); }, {cmd(0x01, 0x21, 0x00)},
        [](CHost* h) { return h->m_nTreble == 0 ? QString() : "treble"; });
    // On and off are separate commands here, F9 and F8 with the same value byte, rather than one
    // command with 1 or 0. Chairman sign-in and card first follow the same pattern.
    row("chairman voting on and off", none,
        [](D* d) {
            d->chairVoteBox()->click();
            d->chairVoteBox()->click();
        },
        {cmd(0x0C, 0xF9, 0xFF), cmd(0x0C, 0xF8, 0xFF)}, ok);
    row("chairman sign-in on and off", none,
        [](D* d) {
            d->chairSignBox()->click();
            d->chairSignBox()->click();
        },
        {cmd(0x0C, 0xFB, 0xFF), cmd(0x0C, 0xFA, 0xFF)}, ok);
    row("card first on and off", none,
        [](D* d) {
            d->needCardBox()->click();
            d->needCardBox()->click();
        },
        {cmd(0x17, 0x04, 0xAA), cmd(0x17, 0x03, 0xAA)}, ok);
    // The stored flag is set, yet the box must open clear and send nothing: it does not reflect
    // m_bNeedCardFirst.
    row("card first always opens unchecked", [](CHost* h) { h->m_bNeedCardFirst = true; },
        [](D* d) { QVERIFY(!d->needCardBox()->isChecked()); }, {}, ok);
    row("card for downloading", none, [](D* d) { d->cardCheckBox()->click(); }, {cmd(0x00, 0x07, 0x01)},
        [](CHost* h) { return h->m_bCardCheck ? QString() : "card check"; });
    // One click must put the same frame on the link three times; the list comparison counts the
    // repeats.
    row("version written three times", none, [](D* d) { d->versionBox()->click(); },
        {cmd(0x00, 0x0B, 0x01), cmd(0x00, 0x0B, 0x01), cmd(0x00, 0x0B, 0x01)}, ok);
    row("tea service and loudspeaker", none,
        [](D* d) {
            d->teaBox()->click();
            d->speakerBox()->click();
        },
        {cmd(0x00, 0x09, 0x01), cmd(0x00, 0x0D, 0x01)},
        [](CHost* h) { return h->m_bTeaService && h->m_bEnableSpeaker ? QString() : "switches"; });
    // An already checked button does not toggle, so the frame has to come from the press. The
    // release after it must not add a second one.
    row("English pressed while checked sends again", none,
        [](D* d) {
            QVERIFY(d->englishButton()->isChecked());
            QTest::mousePress(d->englishButton(), Qt::LeftButton);
            QTest::mouseRelease(d->englishButton(), Qt::LeftButton);
        },
        {cmd(0x0D, 0x0F, 0x01)}, ok);
    // There is no release here: the frame and the stored language must both follow from the press
    // alone.
    row("Chinese on the press", none,
        [](D* d) { QTest::mousePress(d->chineseButton(), Qt::LeftButton); }, {cmd(0x0D, 0x0F, 0x00)},
        [](CHost* h) { return h->m_nLanguage == 0 ? QString() : "language"; });
}

// Takes the same path as basicSettings with the other dialog: reset, setup, then construction and
// action under capture, and the frames are compared before the fields.
void TestHostSettingDialogs::advancedSettings()
{
    QFETCH(Setup, setup);
    QFETCH(AdvancedAction, action);
    QFETCH(QList<QByteArray>, frames);
    QFETCH(Check, check);
    resetHost(g_pHost);
    setup(g_pHost);
    QPointer<CDlgHostDetSetting> dlg;
    const QList<QByteArray> written = HostLink::framesOf(m_host, [&] {
        dlg = new CDlgHostDetSetting;
        dlg->show();
        action(dlg);
    });
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(written, frames);
    QCOMPARE(check(g_pHost), QString());
    dlg->close();
    // Waits instead of checking once, as the deletion may need a turn of the event loop.
    QTRY_VERIFY(dlg.isNull());
}

// Widgets need the QApplication this macro creates; the guiless variant provides only a
// QCoreApplication.
QTEST_MAIN(TestHostSettingDialogs)
#include "tst_hostsettingdialogs.moc"
