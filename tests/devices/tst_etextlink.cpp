#include "peers/CTestPlate.h"
#include "support/KelTestSupport.h"

#include "devices/CETextRevCell.h"
#include "devices/CEtextHost.h"
#include "devices/CEtextPacket.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QtTest>

#include <memory>

// The name-plate link over real UDP on loopback: the program's end bound to
// port 8888 of a test address, a test plate on port 8889 of the same one.
// Timings are checked for order and for bounds a busy machine keeps; the
// 2000 ms timeouts are real.
class TestEtextLink : public QObject
{
    Q_OBJECT
private:
    QString m_address;
    std::unique_ptr<CEtextHost> m_host;
    std::unique_ptr<CTestPlate> m_plate;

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

    qint64 sentAt(int frame) const { return m_plate->dataFrames().at(frame).msecs; }

private Q_SLOTS:
    void initTestCase()
    {
        m_address = KelTest::loopbackAddress(181);
    }

    void init()
    {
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

    void plateThatAcceptsAtOnce()
    {
        m_plate->setAnswer(CTestPlate::AnswerAtOnce);
        upload(3);
        QTRY_COMPARE_WITH_TIMEOUT(m_plate->dataCabinets().size(), 3, 5000);
        QCOMPARE(m_plate->dataCabinets(), (QList<int>{0, 1, 2}));
        // Each went out on the previous cabinet's reply, long before a timeout.
        QVERIFY2(sentAt(2) - sentAt(0) < 1500, "the cabinets waited for timeouts");
        for (int i = 0; i < 3; ++i) {
            const CTestPlate::Datagram d = m_plate->dataFrames().at(i);
            QCOMPARE(d.bytes.size(), 295);
            QCOMPARE(d.senderAddress, m_address);
            QCOMPARE(d.senderPort, quint16(8888));
            const CEtextPacket p = packet(i);
            QCOMPARE(d.data, QByteArray(reinterpret_cast<const char*>(p.m_bitmap), 288));
        }
        QTRY_VERIFY(queued().isEmpty());
        // The timeouts of the three packets fire later and change nothing.
        QTest::qWait(2300);
        QCOMPARE(m_plate->dataCabinets().size(), 3);
        QVERIFY(queued().isEmpty());
    }

    void plateThatNeverAnswers()
    {
        m_plate->setAnswer(CTestPlate::AnswerNever);
        upload(3);
        QTRY_COMPARE_WITH_TIMEOUT(m_plate->dataCabinets().size(), 1, 2000);
        QCOMPARE(queued(), (QList<int>{0, 1, 2}));
        QTRY_COMPARE_WITH_TIMEOUT(m_plate->dataCabinets().size(), 3, 8000);
        QCOMPARE(m_plate->dataCabinets(), (QList<int>{0, 1, 2}));
        // Each cabinet once, 2000 ms apart.
        for (int i = 1; i < 3; ++i) {
            const qint64 gap = sentAt(i) - sentAt(i - 1);
            QVERIFY2(gap >= 1950 && gap <= 2600, qPrintable(QStringLiteral("gap %1 ms").arg(gap)));
        }
        QTRY_VERIFY_WITH_TIMEOUT(queued().isEmpty(), 4000);
        QVERIFY(m_plate->dataFrames().constLast().msecs - sentAt(0) < 6000);
        QTest::qWait(300);
        QCOMPARE(m_plate->dataCabinets().size(), 3);
    }

    void plateThatAcceptsAfter1500ms()
    {
        m_plate->setAnswer(CTestPlate::AnswerAfterDelay, 1500);
        upload(3);
        QTRY_COMPARE_WITH_TIMEOUT(m_plate->dataCabinets().size(), 1, 2000);
        QElapsedTimer sinceFirst;
        sinceFirst.start();
        QTRY_COMPARE_WITH_TIMEOUT(m_plate->dataCabinets().size(), 2, 4000);
        const qint64 second = sentAt(1) - sentAt(0);
        QVERIFY2(second >= 1450 && second < 1950, qPrintable(QStringLiteral("cabinet 1 after %1 ms").arg(second)));
        // The first packet's timeout fires at 2000 ms and must not take
        // cabinet 1, which was sent at 1500 ms, out of the queue.
        QTest::qWait(int(qMax<qint64>(0, 2250 - sinceFirst.elapsed())));
        QCOMPARE(queued(), (QList<int>{1, 2}));
        QCOMPARE(m_plate->dataCabinets().size(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(m_plate->dataCabinets().size(), 3, 4000);
        const qint64 third = sentAt(2) - sentAt(0);
        QVERIFY2(third >= 2900, qPrintable(QStringLiteral("cabinet 2 after %1 ms").arg(third)));
        QCOMPARE(m_plate->dataCabinets(), (QList<int>{0, 1, 2}));
        QTRY_VERIFY_WITH_TIMEOUT(queued().isEmpty(), 4000);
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
        QCOMPARE(m_plate->dataCabinets(), (QList<int>{0, 0, 0, 1, 1, 1, 2, 2, 2}));
        QVERIFY2(sentAt(8) - sentAt(0) < 1500, "a refused cabinet waited for its timeout");
        QTRY_VERIFY(queued().isEmpty());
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
        QTRY_VERIFY_WITH_TIMEOUT(queued().isEmpty(), 1500);
        QTest::qWait(200);
        QCOMPARE(m_plate->dataCabinets(), cabinets);
        QVERIFY2(m_plate->dataFrames().constLast().msecs - sentAt(0) < 1500, "the queue moved by timeouts");
        CETextRevCell* cell = m_host->findCell(m_address);
        QVERIFY(cell);
        QCOMPARE(cell->unreadCount(), 0);
    }

    void replyFromAnotherAddress()
    {
        m_plate->setAnswer(CTestPlate::AnswerNever);
        upload(2);
        QTRY_COMPARE_WITH_TIMEOUT(m_plate->dataCabinets().size(), 1, 2000);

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
        QTest::qWait(200);
        QVERIFY(stranger.datagrams().isEmpty());
        QCOMPARE(m_plate->dataCabinets().size(), 1);
        QCOMPARE(m_host->cells().size(), 2);
    }

    void oversizedDatagramHarmsNothing()
    {
        m_plate->setAnswer(CTestPlate::AnswerAtOnce);
        upload(1);
        QTRY_VERIFY(queued().isEmpty());
        // 2000 bytes that look like reply beginnings: more than the ring takes.
        QVERIFY(m_plate->sendToLastSender(QByteArray(2000, char(0xFE))));
        QTest::qWait(100);
        CETextRevCell* cell = m_host->findCell(m_address);
        QVERIFY(cell);
        QVERIFY(cell->unreadCount() <= 7);
        m_plate->clear();
        upload(3);
        QTRY_COMPARE_WITH_TIMEOUT(m_plate->dataCabinets().size(), 3, 5000);
        QCOMPARE(m_plate->dataCabinets(), (QList<int>{0, 1, 2}));
        QVERIFY(sentAt(2) - sentAt(0) < 1500);
    }

    void switchAndMacLeaveQueuesAlone()
    {
        m_plate->setAnswer(CTestPlate::AnswerNever);
        upload(2);
        QTRY_COMPARE_WITH_TIMEOUT(m_plate->dataCabinets().size(), 1, 2000);
        m_host->sendDisplaySwitch(m_address, true);
        m_host->sendDisplaySwitch(m_address, false);
        m_host->sendMacSet(QStringLiteral("00:11:22:33:44:55"), m_address);
        QTRY_COMPARE(m_plate->datagrams().size(), 4);
        const QList<CTestPlate::Datagram> all = m_plate->datagrams();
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
        m_plate->setAnswer(CTestPlate::AnswerNever);
        upload(2);
        m_host->startSending(m_address);
        QTRY_COMPARE_WITH_TIMEOUT(m_plate->dataCabinets().size(), 2, 2000);
        QCOMPARE(m_plate->dataCabinets(), (QList<int>{0, 0}));
        // Two timeouts are armed for cabinet 0; only the first removes it.
        QTRY_COMPARE_WITH_TIMEOUT(m_plate->dataCabinets().size(), 3, 4000);
        QTest::qWait(300);
        QCOMPARE(m_plate->dataCabinets(), (QList<int>{0, 0, 1}));
        QCOMPARE(queued(), QList<int>{1});
    }

    void addressThatDoesNotParse()
    {
        const QString bad = QStringLiteral("not an address");
        m_host->queuePacket(bad, packet(0));
        m_host->startSending(bad);
        CETextRevCell* cell = m_host->findCell(bad);
        QVERIFY(cell);
        QCOMPARE(cell->queue().size(), 1);
        // Nothing can be sent; the packet leaves by its timeout.
        QTRY_VERIFY_WITH_TIMEOUT(cell->queue().isEmpty(), 4000);
        QVERIFY(m_plate->datagrams().isEmpty());
    }
};

QTEST_MAIN(TestEtextLink)
#include "tst_etextlink.moc"
