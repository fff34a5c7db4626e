// The host receive path: bytes in arbitrary pieces through the real ring,
// each piece parsed as it arrives, with a meeting page of seats, members and
// the run objects present.

#include "FuzzSupport.h"

#include "support/MeetingTestSupport.h"

#include "app/Globals.h"
#include "app/MainWindow.h"
#include "host/CHost.h"
#include "scene/ArrangeTypes.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeView.h"
#include "scene/CTaskTab.h"

#include <algorithm>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::startApplication();
    g_pMainWindow = new MainWindow;
    CArrangeView* page = g_pMainWindow->meetingTabWidget()->addScene(QStringLiteral("Main"));
    page->arrangeScene()->m_nPageKind = PAGE_MAIN;
    for (int id = 1; id <= 8; ++id) {
        CArrangeSeat* seat = page->arrangeScene()->addSeat(QPointF(id * 60, 0));
        page->arrangeScene()->setSeatId(id, seat);
    }
    MeetingTest::clearMembers();
    MeetingTest::addMember(1, QStringLiteral("First"), 1);
    MeetingTest::addMember(2, QStringLiteral("Second"), 2);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    MeetingTest::resetMeetingState();
    CHost& host = *g_pHost;
    host.m_nReadPos = host.m_nWritePos = 0;
    // The first byte sets the size of the pieces the bytes arrive in.
    const int piece = 1 + data[0];
    size_t pos = 1;
    while (pos < size) {
        const int room = host.ringFree();
        if (room <= 0)
            break;
        const int n = int(std::min<size_t>({size_t(piece), size_t(room), size - pos}));
        host.appendReceived(reinterpret_cast<const char*>(data + pos), n);
        host.parseReceived();
        pos += size_t(n);
    }
    return 0;
}
