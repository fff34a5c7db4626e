#include "peers/CTestPlate.h"
#include "support/Loopback.h"

#include "devices/CETextRevCell.h"
#include "devices/CEtextHost.h"
#include "devices/CEtextPacket.h"

#include <QHostAddress>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

// The name-plate link over real UDP on loopback: the program's end bound to
// port 8888 of a test address, a test plate on port 8889 of the same one.
// The plate timeout is shortened for the test (one test holds the real one);
// where a test is about replies it is made too long to matter, and where it
// is about the timeouts the test watches the timers themselves.
class TestEtextLink : public QObject
{
    Q_OBJECT
private:
    // Long enough that the queue moves only by replies.
    static constexpr int kNeverMs = 600000;
    static constexpr int kShortMs = 60;

    QString m_address;
    std::unique_ptr<CEtextHost> m_host;
    std::unique_ptr<CTestPlate> m_plate;
    int m_nRealTimeoutMs = 0;

    static CEtextPacket packet(int cabinet)
    {
        CEtextPacket p;
        p.m_nIndex = cabinet;
        for (int i = 0; i < CEtextPacket::kBitmapSize; ++i)
            p.m_bitmap[i] = static_cast<unsigned char>((cabinet * 31 + i) & 0xFF);
        return p;
    }

    void upload(int cabinets)
    {
        for (int i = 0; i < cabinets; ++i)
            m_host->queuePacket(m_address, packet(i));
        m_host->startSending(m_address);
    }

    QList<int> queued() const
    {
        QList<int> cabinets;
        if (CETextRevCell* cell = m_host->findCell(m_address)) {
            for (const CEtextPacket& p : cell->queue())
                cabinets.append(p.m_nIndex);
        }
        return cabinets;
    }

    // The intervals of the packet timeouts still to fire, in the order they
    // were armed.
    static QList<int> pendingTimeouts(const CETextRevCell* cell)
    {
        QList<int> out;
        if (!cell)
            return out;
        for (const QTimer* t : cell->findChildren<QTimer*>(Qt::FindDirectChildrenOnly)) {
            if (t->isActive())
                out.append(t->interval());
        }
        return out;
    }

    QList<int> pendingTimeouts() const { return pendingTimeouts(m_host->findCell(m_address)); }

    // A switch frame sent after everything else: once the plate has it,
    // whatever the link sent before it has arrived too.
    bool markerReaches(CTestPlate& plate, const QString& address)
    {
        const int before = plate.count(CTestPlate::FrameSwitchOn);
        m_host->sendDisplaySwitch(address, true);
        return QTest::qWaitFor([&] { return plate.count(CTestPlate::FrameSwitchOn) > before; }, 10000);
    }

    // The start of a reply from the plate, which the link keeps until the
    // rest comes: once it is in the ring, every reply the plate sent before
    // it has been read and acted on.
    bool repliesRead()
    {
        CETextRevCell* cell = m_host->findCell(m_address);
        if (!cell || cell->unreadCount() != 0 || !m_plate->sendToLastSender(CTestPlate::reply(9, true).left(3)))
            return false;
        return QTest::qWaitFor([cell] { return cell->unreadCount() == 3; }, 10000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_address = KelTest::loopbackAddress(181);
        m_nRealTimeoutMs = CETextRevCell::timeoutMs();
    }

    void cleanupTestCase()
    {
        CETextRevCell::setTimeoutMs(m_nRealTimeoutMs);
    }

    void init()
    {
        CETextRevCell::setTimeoutMs(kNeverMs);
        m_host = std::make_unique<CEtextHost>(QHostAddress(m_address));
        QVERIFY(m_host->isBound());
        m_plate = std::make_unique<CTestPlate>();
        m_plate->setLifetime(120000);
        QVERIFY(m_plate->bind(m_address));
    }

    void cleanup()
    {
        m_plate.reset();
        m_host.reset();
    }

    // A cabinet waits 2000 ms for its reply: the value the link keeps, and
    // the timer armed when the cabinet goes out.
    void realTimeoutIsTwoSeconds()
    {
        QCOMPARE(m_nRealTimeoutMs, 2000);
        CETextRevCell::setTimeoutMs(m_nRealTimeoutMs);
        m_plate->setAnswer(CTestPlate::AnswerNever);
        upload(2);
        QTRY_COMPARE(m_plate->dataCabinets().size(), 1);
        CETextRevCell* cell = m_host->findCell(m_address);
        QVERIFY(cell);
        const QList<QTimer*> timers = cell->findChildren<QTimer*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(timers.size(), 1);
        QVERIFY(timers.first()->isActive());
        QVERIFY(timers.first()->isSingleShot());
        QCOMPARE(timers.first()->interval(), 2000);
        QCOMPARE(timers.first()->timerType(), Qt::PreciseTimer);
        QCOMPARE(queued(), (QList<int>{0, 1}));
    }

    void plateThatAcceptsAtOnce()
    {
        m_plate->setAnswer(CTestPlate::AnswerAtOnce);
        upload(3);
        QTRY_COMPARE_WITH_TIMEOUT(m_plate->dataCabinets().size(), 3, 5000);
        QCOMPARE(m_plate->dataCabinets(), (QList<int>{0, 1, 2}));
        for (int i = 0; i < 3; ++i) {
            const CTestPlate::Datagram d = m_plate->dataFrames().at(i);
            QCOMPARE(d.bytes.size(), 295);
            QCOMPARE(d.senderAddress, m_address);
            QCOMPARE(d.senderPort, quint16(8888));
            const CEtextPacket p = packet(i);
            QCOMPARE(d.data, QByteArray(reinterpret_cast<const char*>(p.m_bitmap), 288));
        }
        QTRY_VERIFY(queued().isEmpty());
        QVERIFY(repliesRead());
        QVERIFY(markerReaches(*m_plate, m_address));
        QCOMPARE(m_plate->dataCabinets().size(), 3);
    }

    // Without replies each cabinet goes once, on the previous one's timeout.
    void plateThatNeverAnswers()
    {
        CETextRevCell::setTimeoutMs(kShortMs);
        m_plate->setAnswer(CTestPlate::AnswerNever);
        upload(3);
        QCOMPARE(queued(), (QList<int>{0, 1, 2}));
        QCOMPARE(pendingTimeouts(), QList<int>{kShortMs});
        QTRY_COMPARE_WITH_TIMEOUT(m_plate->dataCabinets().size(), 3, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(queued().isEmpty(), 10000);
        QTRY_COMPARE(pendingTimeouts(), QList<int>());
        QVERIFY(markerReaches(*m_plate, m_address));
        QCOMPARE(m_plate->dataCabinets(), (QList<int>{0, 1, 2}));
    }

    // Cabinet 0 is accepted while its timeout is still to come; that timeout
    // must not take cabinet 1, which is the head by then, out of the queue.
    // The reply is handed to the cell before any timer can fire.
    void lateTimeoutLeavesTheNextCabinet()
    {
        CETextRevCell::setTimeoutMs(kShortMs);
        m_plate->setAnswer(CTestPlate::AnswerNever);
        upload(3);
        CETextRevCell* cell = m_host->findCell(m_address);
        QVERIFY(cell);
        const QList<QTimer*> first = cell->findChildren<QTimer*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(first.size(), 1);
        QPointer<QTimer> firstTimeout = first.first();
        // The cabinets from now on wait for their replies only.
        CETextRevCell::setTimeoutMs(kNeverMs);
        cell->onReply(0, true);
        QCOMPARE(queued(), (QList<int>{1, 2}));
        QTRY_VERIFY_WITH_TIMEOUT(!firstTimeout || !firstTimeout->isActive(), 10000);
        QCOMPARE(queued(), (QList<int>{1, 2}));
        QCOMPARE(pendingTimeouts(), QList<int>{kNeverMs});
        QVERIFY(markerReaches(*m_plate, m_address));
        QCOMPARE(m_plate->dataCabinets(), (QList<int>{0, 1}));
        // The plate's own replies move the rest.
        QVERIFY(m_plate->sendToLastSender(CTestPlate::reply(1, true)));
        QTRY_COMPARE(m_plate->dataCabinets().size(), 3);
        QVERIFY(m_plate->sendToLastSender(CTestPlate::reply(2, true)));
        QTRY_VERIFY(queued().isEmpty());
        QCOMPARE(m_plate->dataCabinets(), (QList<int>{0, 1, 2}));
    }

    // Replies that do not accept the head bring it again at once.
    void refusingPlates_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("rejects twice") << int(CTestPlate::AnswerReject);
        QTest::newRow("names the next cabinet twice") << int(CTestPlate::AnswerOtherCabinet);
    }

    void refusingPlates()
    {
        QFETCH(int, answer);
        m_plate->setAnswer(CTestPlate::Answer(answer));
        m_plate->setRefusals(2);
        upload(3);
        QTRY_COMPARE_WITH_TIMEOUT(m_plate->dataCabinets().size(), 9, 5000);
        QTRY_VERIFY(queued().isEmpty());
        QVERIFY(repliesRead());
        QVERIFY(markerReaches(*m_plate, m_address));
        QCOMPARE(m_plate->dataCabinets(), (QList<int>{0, 0, 0, 1, 1, 1, 2, 2, 2}));
    }

    void repliesInPieces_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QList<int>>("cabinets");
        QTest::newRow("split 3 + 5") << int(CTestPlate::AnswerSplit) << QList<int>{0, 1, 2};
        QTest::newRow("junk first") << int(CTestPlate::AnswerJunkFirst) << QList<int>{0, 1, 2};
        // [accept i, accept i + 1] in one datagram: both taken in order, so
        // cabinet 1 is accepted before it was even sent and cabinet 2 follows
        // at once; the plate's answer to cabinet 1 then names a cabinet that
        // is no longer the head (2 again) before accepting 2.
        QTest::newRow("two in one datagram") << int(CTestPlate::AnswerJoined) << QList<int>{0, 1, 2, 2};
    }

    void repliesInPieces()
    {
        QFETCH(int, answer);
        QFETCH(QList<int>, cabinets);
        m_plate->setAnswer(CTestPlate::Answer(answer));
        upload(3);
        QTRY_COMPARE_WITH_TIMEOUT(m_plate->dataCabinets().size(), cabinets.size(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(queued().isEmpty(), 5000);
        // Replies to the last cabinets may still be on their way; once they
        // are read, nothing more goes out for them.
        QVERIFY(repliesRead());
        QVERIFY(markerReaches(*m_plate, m_address));
        QCOMPARE(m_plate->dataCabinets(), cabinets);
    }

    void replyFromAnotherAddress()
    {
        m_plate->setAnswer(CTestPlate::AnswerNever);
        upload(2);
        QTRY_COMPARE_WITH_TIMEOUT(m_plate->dataCabinets().size(), 1, 5000);

        const QString otherAddress = KelTest::loopbackAddress(182);
        CTestPlate stranger;
        stranger.setLifetime(30000);
        QVERIFY(stranger.bind(otherAddress));
        QVERIFY(stranger.sendTo(CTestPlate::reply(0, true), m_address, 8888));
        QTRY_VERIFY(m_host->findCell(otherAddress));
        // The accepting reply belongs to the other address's cell, whose
        // queue is empty; the plate's queue stays as it was.
        QVERIFY(m_host->findCell(otherAddress)->queue().isEmpty());
        QCOMPARE(queued(), (QList<int>{0, 1}));
        // Neither the stranger nor the plate was sent anything for it.
        QVERIFY(markerReaches(stranger, otherAddress));
        QVERIFY(markerReaches(*m_plate, m_address));
        QCOMPARE(stranger.datagrams().size(), 1);
        QCOMPARE(m_plate->dataCabinets(), QList<int>{0});
        QCOMPARE(m_host->cells().size(), 2);
    }

    void oversizedDatagramHarmsNothing()
    {
        m_plate->setAnswer(CTestPlate::AnswerAtOnce);
        upload(1);
        QTRY_VERIFY(queued().isEmpty());
        // 2000 bytes that look like reply beginnings: more than the ring takes.
        QVERIFY(m_plate->sendToLastSender(QByteArray(2000, char(0xFE))));
        m_plate->clear();
        // The plate's replies come behind that datagram; the queue moves on
        // them alone.
        upload(3);
        QTRY_COMPARE_WITH_TIMEOUT(m_plate->dataCabinets().size(), 3, 5000);
        QTRY_VERIFY(queued().isEmpty());
        QCOMPARE(m_plate->dataCabinets(), (QList<int>{0, 1, 2}));
        CETextRevCell* cell = m_host->findCell(m_address);
        QVERIFY(cell);
        QCOMPARE(cell->unreadCount(), 0);
    }

    void switchAndMacLeaveQueuesAlone()
    {
        m_plate->setAnswer(CTestPlate::AnswerNever);
        upload(2);
        QTRY_COMPARE_WITH_TIMEOUT(m_plate->dataCabinets().size(), 1, 5000);
        m_host->sendDisplaySwitch(m_address, true);
        m_host->sendDisplaySwitch(m_address, false);
        m_host->sendMacSet(QStringLiteral("00:11:22:33:44:55"), m_address);
        QTRY_COMPARE(m_plate->datagrams().size(), 4);
        QVERIFY(markerReaches(*m_plate, m_address));
        const QList<CTestPlate::Datagram> all = m_plate->datagrams();
        QCOMPARE(all.size(), 5);
        QCOMPARE(all.at(1).bytes, QByteArray::fromHex("FEAC00000000FC"));
        QCOMPARE(all.at(2).bytes, QByteArray::fromHex("FEAD00000000FC"));
        QCOMPARE(all.at(3).bytes, QByteArray::fromHex("FEB100000006001122334455FC"));
        for (const CTestPlate::Datagram& d : all)
            QCOMPARE(d.senderPort, quint16(8888));
        QCOMPARE(queued(), (QList<int>{0, 1}));
        QCOMPARE(m_plate->dataCabinets(), QList<int>{0});
    }

    void startingAgainResendsTheHead()
    {
        CETextRevCell::setTimeoutMs(kShortMs);
        m_plate->setAnswer(CTestPlate::AnswerNever);
        upload(2);
        m_host->startSending(m_address);
        // Cabinet 1 waits for its reply only.
        CETextRevCell::setTimeoutMs(kNeverMs);
        QCOMPARE(pendingTimeouts(), (QList<int>{kShortMs, kShortMs}));
        // Two timeouts are armed for cabinet 0; only the first removes it.
        QTRY_VERIFY_WITH_TIMEOUT(!pendingTimeouts().contains(kShortMs), 10000);
        QVERIFY(markerReaches(*m_plate, m_address));
        QCOMPARE(m_plate->dataCabinets(), (QList<int>{0, 0, 1}));
        QCOMPARE(queued(), QList<int>{1});
    }

    // Which waiting frame a reply answers. A reply naming the head's cabinet
    // (by its low byte, all that travels) is that cabinet's answer, even
    // where the byte is the code of a switch (AC, AD) or MAC (B1) frame and
    // such a frame waits; any other reply with such a code answers that
    // frame when one waits; else the head goes again.
    void replyAnswers_data()
    {
        QTest::addColumn<int>("head");
        QTest::addColumn<int>("waiting"); // code of a switch or MAC frame sent, 0 none
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QList<int>>("left");
        QTest::addColumn<int>("stillWaiting");
        QTest::addColumn<QList<int>>("sent"); // cabinet bytes of the data frames
        QTest::newRow("cabinet 172 (AC)") << 172 << 0 << 0xAC << true << QList<int>{173} << 0
                                          << QList<int>{172, 173};
        QTest::newRow("cabinet 173 (AD)") << 173 << 0 << 0xAD << true << QList<int>{174} << 0
                                          << QList<int>{173, 174};
        QTest::newRow("cabinet 177 (B1)") << 177 << 0 << 0xB1 << true << QList<int>{178} << 0
                                          << QList<int>{177, 178};
        QTest::newRow("cabinet 428, 256 after 172") << 428 << 0 << 0xAC << true << QList<int>{429} << 0
                                                    << QList<int>{0xAC, 0xAD};
        QTest::newRow("cabinet 300, byte 44") << 300 << 0 << 44 << true << QList<int>{301} << 0
                                              << QList<int>{44, 45};
        QTest::newRow("cabinet 172 while a switch waits")
            << 172 << 0xAC << 0xAC << true << QList<int>{173} << 1 << QList<int>{172, 173};
        QTest::newRow("cabinet 177 refused while a MAC frame waits")
            << 177 << 0xB1 << 0xB1 << false << QList<int>{177, 178} << 1 << QList<int>{177, 177};
        QTest::newRow("switch answered while cabinet 0 is out")
            << 0 << 0xAD << 0xAD << true << QList<int>{0, 1} << 0 << QList<int>{0};
        QTest::newRow("MAC refused while cabinet 5 is out")
            << 5 << 0xB1 << 0xB1 << false << QList<int>{5, 6} << 0 << QList<int>{5};
        QTest::newRow("switch code with no switch waiting") << 0 << 0 << 0xAC << true << QList<int>{0, 1} << 0
                                                            << QList<int>{0, 0};
    }

    void replyAnswers()
    {
        QFETCH(int, head);
        QFETCH(int, waiting);
        QFETCH(int, id);
        QFETCH(bool, accepted);
        QFETCH(QList<int>, left);
        QFETCH(int, stillWaiting);
        QFETCH(QList<int>, sent);
        m_plate->setAnswer(CTestPlate::AnswerNever);
        m_host->queuePacket(m_address, packet(head));
        m_host->queuePacket(m_address, packet(head + 1));
        m_host->startSending(m_address);
        QTRY_COMPARE(m_plate->dataCabinets().size(), 1);
        if (waiting == 0xB1)
            m_host->sendMacSet(QStringLiteral("02:1A:2B:3C:4D:5E"), m_address);
        else if (waiting)
            m_host->sendDisplaySwitch(m_address, waiting == 0xAC);
        QTRY_COMPARE(m_plate->datagrams().size(), waiting ? 2 : 1);
        QCOMPARE(m_host->pendingCommands(), waiting ? 1 : 0);

        m_host->findCell(m_address)->onReply(id, accepted);
        QCOMPARE(queued(), left);
        QCOMPARE(m_host->pendingCommands(), stillWaiting);
        QVERIFY(markerReaches(*m_plate, m_address));
        QCOMPARE(m_plate->dataCabinets(), sent);
    }

    // A plate of 300 cabinets that accepts each at once: every cabinet goes
    // out once, right after the previous one's answer. The time-out is far
    // longer than the wait below, so a cabinet whose answer were missed
    // would hold the upload past it.
    void longPlateNeverWaitsOutATimeout()
    {
        constexpr int kCabinets = 300;
        m_plate->setAnswer(CTestPlate::AnswerAtOnce);
        QSignalSpy reports(m_host.get(), &CEtextHost::si_report);
        upload(kCabinets);
        QTRY_VERIFY_WITH_TIMEOUT(queued().isEmpty(), 60000);
        QVERIFY(repliesRead());
        QVERIFY(markerReaches(*m_plate, m_address));
        QList<int> expected;
        for (int i = 0; i < kCabinets; ++i)
            expected.append(i % 256);
        QCOMPARE(m_plate->dataCabinets(), expected);
        // The operator saw every cabinet on its way, then the outcome.
        QStringList lines;
        for (int i = 1; i <= kCabinets; ++i)
            lines << QStringLiteral("Upload to name plate %1: cabinet %2 of 300.").arg(m_address).arg(i);
        lines << QStringLiteral("Upload to name plate %1: 300 of 300 cabinets accepted, 0 refused, 0 without answer.")
                     .arg(m_address);
        QStringList got;
        for (const QList<QVariant>& r : reports) {
            if (!r.first().toString().startsWith(QLatin1String("Open Device")))
                got << r.first().toString();
        }
        QCOMPARE(got, lines);
    }

    void addressThatDoesNotParse()
    {
        CETextRevCell::setTimeoutMs(kShortMs);
        const QString bad = QStringLiteral("not an address");
        m_host->queuePacket(bad, packet(0));
        m_host->startSending(bad);
        CETextRevCell* cell = m_host->findCell(bad);
        QVERIFY(cell);
        QCOMPARE(cell->queue().size(), 1);
        // Nothing can be sent; the packet leaves by its timeout.
        QTRY_VERIFY_WITH_TIMEOUT(cell->queue().isEmpty(), 10000);
        QVERIFY(markerReaches(*m_plate, m_address));
        QCOMPARE(m_plate->datagrams().size(), 1);
    }
};

QTEST_MAIN(TestEtextLink)
#include "tst_etextlink.moc"
