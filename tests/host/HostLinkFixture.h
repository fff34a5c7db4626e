#ifndef KEL_TESTS_HOSTLINKFIXTURE_H
#define KEL_TESTS_HOSTLINKFIXTURE_H

// Shared by the host dialog tests: a link from g_pHost to a test host on the
// test's own loopback address, and a way to read what an action wrote. The
// host's own tests link the host alone; the tests that link the whole
// program (KEL_TEST_WHOLE_PROGRAM) get every global object and the window's
// unit check with it.

#include "peers/CTestHost.h"
#include "support/Loopback.h"
#include "support/TestHelpers.h"

#ifdef KEL_TEST_WHOLE_PROGRAM
#include "support/KelTestSupport.h"

#include "app/Globals.h"
#include "app/MainWindow.h"
#else
#include "support/HostTestSupport.h"
#endif
#include "host/CHost.h"
#include "host/HostGlobals.h"
#include "scene/SceneGlobals.h"

#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace HostLink {

using KelTest::hex;

// The online answer: written after an action, it marks where its frames end.
inline QByteArray marker()
{
    return hex("00 06 00 00 0E 00 FC FC");
}

// Everything the program has written so far reaches the host before a
// marker does: once the marker is in, the frames are cleared, and nothing an
// earlier action sent can be taken for what comes next.
inline bool passFrames(CTestHost& host)
{
    QCoreApplication::sendPostedEvents();
    host.clearFrames();
    g_pHost->sl_SendHostOnline();
    const bool passed = QTest::qWaitFor([&host] { return host.frameBytes().contains(marker()); }, 10000);
    host.clearFrames();
    return passed;
}

// A link coming up with a main window starts the unit check, which asks the
// units one by one in the background; those requests belong to no action of
// a test. The check is stopped, and what it had queued is sent and passed.
inline bool quietUnitCheck(CTestHost& host)
{
#ifdef KEL_TEST_WHOLE_PROGRAM
    if (g_pMainWindow)
        g_pMainWindow->stopUnitCheck();
#endif
    return passFrames(host);
}

inline bool connectTo(CTestHost& host, const QString& address)
{
    host.clearFrames();
    g_pHost->m_strHostIP = address;
    g_pHost->connectHost();
    return QTest::qWaitFor([&host] { return host.isConnected(); }, 10000)
        && QTest::qWaitFor([] { return g_pHost->m_socket.state() == QAbstractSocket::ConnectedState; }, 10000)
        && QTest::qWaitFor([&host] { return !host.frames().isEmpty(); }, 10000) && quietUnitCheck(host);
}

// Sets up the globals and the link; the test host answers nothing but the
// state request unless told.
inline bool start(QTemporaryDir& dir, CTestHost& host, const QString& address)
{
#ifdef KEL_TEST_WHOLE_PROGRAM
    KelTest::initGlobals(dir);
#else
    KelTest::initHost(dir);
#endif
    KelTest::writeLoopbackHostIni(dir.path(), address);
    g_pHost->loadSettings();
    host.setAnswerStateRequest(false);
    if (!host.listen(address))
        return false;
    // The link is reopened after 10 s without data; a plain acknowledgement
    // every 3 s keeps it up without making the program answer.
    auto* keepAlive = new QTimer(&host);
    QObject::connect(keepAlive, &QTimer::timeout, &host, [&host] { host.send(hex("FE 00 00 00 FC")); });
    keepAlive->start(3000);
    return connectTo(host, address);
}

// Runs the action and returns the frames it wrote, in order.
inline QList<QByteArray> framesOf(CTestHost& host, const std::function<void()>& action)
{
    host.clearFrames();
    action();
    g_pHost->sl_SendHostOnline();
    if (!QTest::qWaitFor([&host] { return host.frameBytes().contains(marker()); }, 10000))
        return {"marker never arrived"};
    QList<QByteArray> out;
    for (const QByteArray& f : host.frameBytes()) {
        if (f == marker())
            break;
        out.append(f);
    }
    return out;
}

// The host's reports arrive after an action's marker would have gone, so
// they carry their own: the host sends them followed by its online query,
// whose answer (a marker) shows the program has read them all. What the
// program does about a report runs after its dispatch, so a second marker,
// written once those queued steps have run, closes the list of what the
// program wrote in answer.
inline QList<QByteArray> answersTo(CTestHost& host, const QByteArray& reports)
{
    // A frame the program wrote just before (the step that led here) may
    // still be on its way; it is no answer to these reports.
    if (!passFrames(host))
        return {"the frames before the reports never passed"};
    host.send(reports + CTestHost::onlineQuery());
    if (!QTest::qWaitFor([&host] { return host.countFrames(marker()) >= 1; }, 10000))
        return {"the online query was never answered"};
    QCoreApplication::sendPostedEvents();
    g_pHost->sl_SendHostOnline();
    if (!QTest::qWaitFor([&host] { return host.countFrames(marker()) >= 2; }, 10000))
        return {"marker never arrived"};
    QList<QByteArray> out;
    int markers = 0;
    for (const QByteArray& f : host.frameBytes()) {
        if (f == marker()) {
            if (++markers == 2)
                break;
            continue;
        }
        out.append(f);
    }
    return out;
}

}

#endif
