// Stored results that show when anyone changed them: each record carries a
// digest over all it shows, chained to the record stored before it. These
// tests write "project.db" as the program saves it, change it the way
// someone with sqlite3 would, and read it back as the program loads it.

#include "support/MeetingTestSupport.h"
#include "support/ProjectFiles.h"

#include "host/HostGlobals.h"
#include "meeting/CSignRecord.h"
#include "meeting/CSignRecordList.h"
#include "meeting/CVoteRecord.h"
#include "meeting/CVoteRecordList.h"
#include "meeting/MeetingGlobals.h"
#include "meeting/RunRecordStore.h"
#include "members/MemberGlobals.h"
#include "scene/CDatabaseProject.h"
#include "scene/SceneGlobals.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kOpening = QStringLiteral("2024-03-01 09:00:00");
const QString kSecond = QStringLiteral("2024-03-01 09:30:00");
const QString kThird = QStringLiteral("2024-03-01 10:00:00");
const QString kBudget = QStringLiteral("2024-03-01 11:00:00");
const QString kBoard = QStringLiteral("2024-03-01 11:30:00");
const QString kRating = QStringLiteral("2024-03-01 12:00:00");

QString projectDb()
{
    return g_strProjectDir + QStringLiteral("project.db");
}

// The save's part of the results: emptied tables, then both lists.
bool saveResults()
{
    CDatabaseProject db(projectDb());
    if (!db.clearTables())
        return false;
    if (!g_pSignResults->saveAll(db.query()) || !g_pVoteResults->saveAll(db.query()))
        return false;
    return db.commit();
}

// The load's part, into emptied lists, as at start-up.
void loadResults()
{
    g_pSignResults->clear();
    g_pVoteResults->clear();
    CDatabaseProject db(projectDb());
    g_pSignResults->loadAll(db.query());
    g_pVoteResults->loadAll(db.query());
    db.commit();
}

// The titles of the records read as changed after their run.
QStringList markedTitles()
{
    QStringList out;
    for (const CSignRecord* r : g_pSignResults->records) {
        if (r->changedAfterRun)
            out << r->title;
    }
    for (const CVoteRecord* r : g_pVoteResults->records) {
        if (r->changedAfterRun)
            out << r->title;
    }
    return out;
}

QStringList titles()
{
    QStringList out;
    for (const CSignRecord* r : g_pSignResults->records)
        out << r->title;
    for (const CVoteRecord* r : g_pVoteResults->records)
        out << r->title;
    return out;
}

void signRun(const QString& title, const QString& time, int due, const QStringList& arrived,
             const QStringList& absent, int signedCount)
{
    g_pSignResults->addRecord(title, time, due);
    for (const QString& n : arrived)
        g_pSignResults->addName(n, true);
    for (const QString& n : absent)
        g_pSignResults->addName(n, false);
    g_pSignResults->setSignedCount(signedCount);
    g_pSignResults->clearCurrent();
}

void voteRun(const QString& title, const QString& time, int mode, const QList<QPair<QString, int>>& keys,
             int voted)
{
    g_pVoteResults->addRecord(title, time, mode, false, 6);
    int counts[6] = {};
    for (const auto& [name, key] : keys) {
        g_pVoteResults->addName(name, key);
        ++counts[key];
    }
    g_pVoteResults->setVotedCount(voted);
    const QStringList captions{"Agree", "Give up", "Disagree", "Four", "Five"};
    for (int key = 1; key <= 5; ++key) {
        g_pVoteResults->setKeyName(key, captions.at(key - 1));
        g_pVoteResults->setKeyCount(key, counts[key]);
    }
    g_pVoteResults->clearCurrent();
}

// Three sign-ins (the second cut short and recovered from the journal, so
// it is made outside a run) and a vote, an election and a rating, as runs
// leave them.
void makeRecords()
{
    signRun(QStringLiteral("Opening"), kOpening, 5, {"Ann", "Bob", "Cy"}, {"Dee", "Eve"}, 3);
    auto* recovered = new CSignRecord(QStringLiteral("Second"), kSecond, 5);
    recovered->arrivedNames = QStringList{"Fay", "Gus"};
    recovered->absentNames = QStringList{"Hal"};
    recovered->signedCount = 2;
    recovered->interrupted = true;
    g_pSignResults->records.append(recovered);
    signRun(QStringLiteral("Third"), kThird, 5, {"Ann", "Ivy"}, {"Joe"}, 4);
    voteRun(QStringLiteral("Budget"), kBudget, 0, {{"Ann", 1}, {"Bob", 1}, {"Cy", 3}, {"Dee", 0}}, 3);
    voteRun(QStringLiteral("Board"), kBoard, 1, {{"Ann", 4}, {"Bob", 5}}, 2);
    voteRun(QStringLiteral("Rating"), kRating, 2, {{"Ann", 2}, {"Cy", 5}}, 2);
}

// Someone opens the file with sqlite3 and runs these.
bool edit(const QStringList& statements)
{
    return KelTest::execOnFile(projectDb(), statements);
}

const QStringList kAllTitles{"Opening", "Second", "Third", "Budget", "Board", "Rating"};

}

class TestRecordDigest : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        MeetingTest::initMeeting(m_dir);
    }

    void init()
    {
        MeetingTest::resetMeetingState();
        QFile::remove(projectDb());
    }

    void cleanup() { MeetingTest::resetMeetingState(); }

    // Saved and read back untouched: nothing is marked, every record has
    // its digest, and the marks of the cut-short run come back.
    void untouchedRecordsReadAsStored()
    {
        makeRecords();
        QVERIFY(saveResults());
        loadResults();
        QCOMPARE(titles(), kAllTitles);
        QCOMPARE(markedTitles(), QStringList());
        for (const CSignRecord* r : g_pSignResults->records)
            QCOMPARE(r->digest.size(), 64);
        for (const CVoteRecord* r : g_pVoteResults->records)
            QCOMPARE(r->digest.size(), 64);
        QVERIFY(g_pSignResults->records.at(1)->interrupted);
        QVERIFY(!g_pSignResults->records.at(0)->interrupted);
        // Two records' digests differ, as their contents do.
        QVERIFY(g_pSignResults->records.at(0)->digest != g_pSignResults->records.at(2)->digest);
    }

    void editedRecordsAreMarked_data()
    {
        QTest::addColumn<QStringList>("statements");
        QTest::addColumn<QStringList>("marked");
        auto at = [](const QString& time) { return QStringLiteral("'%1'").arg(time); };
        QTest::newRow("nothing changed") << QStringList() << QStringList();
        QTest::newRow("signed count") << QStringList{"UPDATE CSignResult SET CSR_Signed = 7777 WHERE CSR_Time = "
                                                     + at(kSecond)}
                                      << QStringList{"Second"};
        QTest::newRow("due count") << QStringList{"UPDATE CSignResult SET CSR_AllSign = 3 WHERE CSR_Time = "
                                                  + at(kOpening)}
                                   << QStringList{"Opening"};
        QTest::newRow("title") << QStringList{"UPDATE CSignResult SET CSR_Title = 'Opening!' WHERE CSR_Time = "
                                              + at(kOpening)}
                               << QStringList{"Opening!"};
        QTest::newRow("a name") << QStringList{"UPDATE CSignDetail SET CSD_Name = 'Zed' WHERE CSD_Name = 'Bob'"}
                                << QStringList{"Opening"};
        QTest::newRow("absent made arrived")
            << QStringList{"UPDATE CSignDetail SET CSD_SignState = 1 WHERE CSD_Name = 'Joe'"} << QStringList{"Third"};
        QTest::newRow("a name added") << QStringList{"INSERT INTO CSignDetail VALUES (" + at(kThird) + ", 'Kim', 1)"}
                                      << QStringList{"Third"};
        QTest::newRow("a name removed") << QStringList{"DELETE FROM CSignDetail WHERE CSD_Name = 'Hal'"}
                                        << QStringList{"Second"};
        QTest::newRow("interrupted mark cleared")
            << QStringList{"UPDATE CResultDigest SET CRD_Interrupted = 0"} << QStringList{"Second"};
        // A record taken out shows at the one after it.
        QTest::newRow("a record deleted")
            << QStringList{"DELETE FROM CSignResult WHERE CSR_Time = " + at(kSecond),
                           "DELETE FROM CSignDetail WHERE CSD_Time = " + at(kSecond)}
            << QStringList{"Third"};
        QTest::newRow("the first record deleted")
            << QStringList{"DELETE FROM CVoteResult WHERE CVR_Time = " + at(kBudget)} << QStringList{"Board"};
        QTest::newRow("a record deleted with its digest")
            << QStringList{"DELETE FROM CSignResult WHERE CSR_Time = " + at(kSecond),
                           "DELETE FROM CResultDigest WHERE CRD_Time = " + at(kSecond)}
            << QStringList{"Third"};
        QTest::newRow("a record put in")
            << QStringList{"INSERT INTO CSignResult VALUES ('2024-03-01 10:30:00', 'Forged', 5, 5)"}
            << QStringList{"Forged"};
        // In front of the first sealed record, where no link comes before.
        QTest::newRow("a record put in front")
            << QStringList{"INSERT INTO CSignResult (rowid, CSR_Time, CSR_Title, CSR_AllSign, CSR_Signed) "
                           "VALUES (-1, '2024-03-01 08:30:00', 'Forged', 5, 5)"}
            << QStringList{"Forged"};
        QTest::newRow("a vote put in front")
            << QStringList{"INSERT INTO CVoteResult (rowid, CVR_Time, CVR_Title, CVR_VoteMode, CVR_SceretVote, "
                           "CVR_AllVote, CVR_Voted) VALUES (-1, '2024-03-01 08:00:00', 'Forged vote', 0, 0, 6, 6)"}
            << QStringList{"Forged vote"};
        QTest::newRow("a digest taken out")
            << QStringList{"DELETE FROM CResultDigest WHERE CRD_Time = " + at(kThird)} << QStringList{"Third"};
        QTest::newRow("key count") << QStringList{"UPDATE CVoteResult SET CVR_Key1 = 7777 WHERE CVR_Time = "
                                                  + at(kBudget)}
                                   << QStringList{"Budget"};
        QTest::newRow("key name") << QStringList{"UPDATE CVoteResult SET CVR_MapKey3 = 'Agree' WHERE CVR_Time = "
                                                 + at(kBudget)}
                                  << QStringList{"Budget"};
        QTest::newRow("voted count") << QStringList{"UPDATE CVoteResult SET CVR_Voted = 6 WHERE CVR_Time = "
                                                    + at(kRating)}
                                     << QStringList{"Rating"};
        QTest::newRow("mode") << QStringList{"UPDATE CVoteResult SET CVR_VoteMode = 0 WHERE CVR_Time = " + at(kBoard)}
                              << QStringList{"Board"};
        QTest::newRow("made anonymous")
            << QStringList{"UPDATE CVoteResult SET CVR_SceretVote = 1 WHERE CVR_Time = " + at(kBoard)}
            << QStringList{"Board"};
        QTest::newRow("a vote moved to another key")
            << QStringList{"UPDATE CVoteDetail SET CVD_VoteKey = 3 WHERE CVD_VoteName = 'Bob' AND CVD_Time = "
                           + at(kBudget)}
            << QStringList{"Budget"};
        QTest::newRow("two records changed")
            << QStringList{"UPDATE CSignResult SET CSR_Signed = 1 WHERE CSR_Time = " + at(kThird),
                           "UPDATE CVoteResult SET CVR_Key2 = 0 WHERE CVR_Time = " + at(kRating)}
            << QStringList{"Third", "Rating"};
    }

    // Each change made to the file after the run marks the record it
    // changed, or the one after the place where a record was taken out;
    // the others read as stored, and everything still loads.
    void editedRecordsAreMarked()
    {
        QFETCH(QStringList, statements);
        QFETCH(QStringList, marked);
        makeRecords();
        QVERIFY(saveResults());
        QVERIFY(edit(statements));
        loadResults();
        QCOMPARE(markedTitles(), marked);
    }

    // A save keeps what marks a changed record, however often it runs:
    // nothing the program writes makes a changed record read as untouched.
    void savesDoNotClearTheMark_data()
    {
        editedRecordsAreMarked_data();
    }

    void savesDoNotClearTheMark()
    {
        QFETCH(QStringList, statements);
        QFETCH(QStringList, marked);
        makeRecords();
        QVERIFY(saveResults());
        QVERIFY(edit(statements));
        loadResults();
        for (int round = 0; round < 2; ++round) {
            QVERIFY(saveResults());
            loadResults();
            QCOMPARE(markedTitles(), marked);
        }
        // A later run's record is stored sound after them.
        signRun(QStringLiteral("Later"), QStringLiteral("2024-03-02 09:00:00"), 2, {"Ann"}, {"Bob"}, 1);
        QVERIFY(saveResults());
        loadResults();
        QCOMPARE(markedTitles(), marked);
    }

    // Deleting records in the program marks none of those left, wherever
    // the deleted ones stood.
    void deletingInTheProgramMarksNothing_data()
    {
        QTest::addColumn<QString>("time");
        QTest::newRow("first") << kOpening;
        QTest::newRow("middle") << kSecond;
        QTest::newRow("last") << kThird;
        QTest::newRow("vote in the middle") << kBoard;
    }

    void deletingInTheProgramMarksNothing()
    {
        QFETCH(QString, time);
        makeRecords();
        QVERIFY(saveResults());
        loadResults();
        QVERIFY(g_pSignResults->removeRecord(time) || g_pVoteResults->removeRecord(time));
        QVERIFY(saveResults());
        loadResults();
        QCOMPARE(titles().size(), kAllTitles.size() - 1);
        QCOMPARE(markedTitles(), QStringList());
    }

    // A file written before records carried digests loads as before; a
    // title with the words older versions added to a cut-short run's title
    // reads as interrupted. The next save gives every record its digest.
    void olderFilesLoadAsBefore()
    {
        {
            CDatabaseProject db(projectDb());
            QVERIFY(db.commit());
        }
        QVERIFY(edit({"INSERT INTO CSignResult VALUES ('2023-05-01 09:00:00', 'Hall (interrupted)', 4, 2)",
                      "INSERT INTO CSignResult VALUES ('2023-05-01 10:00:00', '(interrupted)', 4, 1)",
                      "INSERT INTO CSignResult VALUES ('2023-05-01 11:00:00', '大会 （已中断）', 4, 3)",
                      "INSERT INTO CSignResult VALUES ('2023-05-01 12:00:00', 'Closing', 4, 4)",
                      "INSERT INTO CSignDetail VALUES ('2023-05-01 12:00:00', 'Ann', 1)",
                      "INSERT INTO CVoteResult VALUES ('2023-05-01 13:00:00', 'Budget', 0, 0, 4, 2, 'Agree', 2, "
                      "'Give up', 0, 'Disagree', 0, '', 0, '', 0)",
                      "INSERT INTO CVoteDetail VALUES ('2023-05-01 13:00:00', 'Ann', 1)"}));
        loadResults();
        const QStringList expected{"Hall (interrupted)", "(interrupted)", "大会 （已中断）", "Closing", "Budget"};
        QCOMPARE(titles(), expected);
        QCOMPARE(markedTitles(), QStringList());
        QList<bool> interrupted;
        for (const CSignRecord* r : g_pSignResults->records) {
            QVERIFY(r->digest.isEmpty());
            interrupted << r->isInterrupted();
        }
        QCOMPARE(interrupted, (QList<bool>{true, true, true, false}));
        QCOMPARE(g_pSignResults->records.at(3)->arrivedNames, QStringList{"Ann"});
        QCOMPARE(g_pVoteResults->records.first()->keyCount1, 2);

        QVERIFY(saveResults());
        loadResults();
        QCOMPARE(titles(), expected);
        QCOMPARE(markedTitles(), QStringList());
        interrupted.clear();
        for (const CSignRecord* r : g_pSignResults->records) {
            QCOMPARE(r->digest.size(), 64);
            interrupted << r->isInterrupted();
        }
        QCOMPARE(interrupted, (QList<bool>{true, true, true, false}));
        QCOMPARE(g_pVoteResults->records.first()->digest.size(), 64);
        // From now on a change shows.
        QVERIFY(edit({"UPDATE CSignResult SET CSR_Signed = 9 WHERE CSR_Title = 'Closing'"}));
        loadResults();
        QCOMPARE(markedTitles(), QStringList{"Closing"});
    }

    // The first run stored into a file from before digests (at its stop,
    // before any save) seals the records already there, as the save would:
    // none of them reads as changed at the next start, and from then on a
    // record put in front of them is marked.
    void firstStoreIntoAnOlderFileSealsItsRecords()
    {
        {
            CDatabaseProject db(projectDb());
            QVERIFY(db.commit());
        }
        QVERIFY(edit({"INSERT INTO CSignResult VALUES ('2023-05-01 09:00:00', 'Hall (interrupted)', 4, 2)",
                      "INSERT INTO CSignDetail VALUES ('2023-05-01 09:00:00', 'Ann', 1)",
                      "INSERT INTO CSignResult VALUES ('2023-05-01 10:00:00', 'Closing', 4, 1)"}));
        loadResults();
        QCOMPARE(markedTitles(), QStringList());
        signRun(QStringLiteral("Later"), QStringLiteral("2024-03-02 09:00:00"), 2, {"Ann"}, {"Bob"}, 1);
        QVERIFY(RunRecordStore::instance().store(RecordKind::Sign, QStringLiteral("2024-03-02 09:00:00")));
        loadResults();
        QCOMPARE(titles(), (QStringList{"Hall (interrupted)", "Closing", "Later"}));
        QCOMPARE(markedTitles(), QStringList());
        QVERIFY(edit({"INSERT INTO CSignResult (rowid, CSR_Time, CSR_Title, CSR_AllSign, CSR_Signed) "
                      "VALUES (-1, '2023-05-01 08:00:00', 'Forged', 4, 4)",
                      "UPDATE CSignResult SET CSR_Signed = 3 WHERE CSR_Title = 'Closing'"}));
        loadResults();
        QCOMPARE(markedTitles(), (QStringList{"Forged", "Closing"}));
    }

    void firstStoreSealsRecordsOfOneSecondApart_data()
    {
        QTest::addColumn<bool>("vote");
        QTest::addColumn<bool>("storedInThatSecond");
        QTest::newRow("sign-ins, a later run stored") << false << false;
        QTest::newRow("votes, a later run stored") << true << false;
        QTest::newRow("sign-ins, a run of the same second stored") << false << true;
        QTest::newRow("votes, a run of the same second stored") << true << true;
    }

    // An older file holds records of runs started within one second: they
    // share the time text and differ in all else. The first run stored into
    // it seals each under its own place among them, so none reads as
    // changed at the next start, and a change to one marks that one alone.
    void firstStoreSealsRecordsOfOneSecondApart()
    {
        QFETCH(bool, vote);
        QFETCH(bool, storedInThatSecond);
        const QString second = QStringLiteral("2023-05-01 09:00:00");
        {
            CDatabaseProject db(projectDb());
            QVERIFY(db.commit());
        }
        if (vote) {
            QVERIFY(edit({"INSERT INTO CVoteResult VALUES ('" + second + "', 'Budget', 0, 0, 4, 2, 'Agree', 2, "
                          "'Give up', 0, 'Disagree', 0, '', 0, '', 0)",
                          "INSERT INTO CVoteDetail VALUES ('" + second + "', 'Ann', 1)",
                          "INSERT INTO CVoteResult VALUES ('" + second + "', 'Board', 0, 0, 4, 1, 'Agree', 0, "
                          "'Give up', 0, 'Disagree', 1, '', 0, '', 0)",
                          "INSERT INTO CVoteDetail VALUES ('" + second + "', 'Bob', 3)",
                          "INSERT INTO CVoteResult VALUES ('" + second + "', 'Rating', 0, 0, 4, 3, 'Agree', 1, "
                          "'Give up', 1, 'Disagree', 1, '', 0, '', 0)"}));
        } else {
            QVERIFY(edit({"INSERT INTO CSignResult VALUES ('" + second + "', 'Budget', 4, 2)",
                          "INSERT INTO CSignDetail VALUES ('" + second + "', 'Ann', 1)",
                          "INSERT INTO CSignResult VALUES ('" + second + "', 'Board', 4, 1)",
                          "INSERT INTO CSignDetail VALUES ('" + second + "', 'Bob', 0)",
                          "INSERT INTO CSignResult VALUES ('" + second + "', 'Rating', 4, 3)"}));
        }
        loadResults();
        QCOMPARE(markedTitles(), QStringList());
        const QString time = storedInThatSecond ? second : QStringLiteral("2024-03-02 09:00:00");
        if (vote) {
            voteRun(QStringLiteral("Later"), time, 0, {{"Cy", 2}}, 1);
            QVERIFY(RunRecordStore::instance().store(RecordKind::Vote, time));
        } else {
            signRun(QStringLiteral("Later"), time, 2, {"Cy"}, {"Dee"}, 1);
            QVERIFY(RunRecordStore::instance().store(RecordKind::Sign, time));
        }
        loadResults();
        QCOMPARE(titles(), (QStringList{"Budget", "Board", "Rating", "Later"}));
        QCOMPARE(markedTitles(), QStringList());
        QSet<QString> digests;
        for (const CSignRecord* r : g_pSignResults->records)
            digests.insert(r->digest);
        for (const CVoteRecord* r : g_pVoteResults->records)
            digests.insert(r->digest);
        QCOMPARE(digests.size(), 4);
        QVERIFY(!digests.contains(QString()));
        QVERIFY(edit({vote ? QStringLiteral("UPDATE CVoteResult SET CVR_Voted = 4 WHERE CVR_Title = 'Board'")
                           : QStringLiteral("UPDATE CSignResult SET CSR_Signed = 4 WHERE CSR_Title = 'Board'")}));
        loadResults();
        QCOMPARE(markedTitles(), QStringList{"Board"});
    }

    // A run stored on its own when it stops (or when it is recovered) is
    // written after every other row of its kind, in place of the rows a
    // save made while it was open: the records after those rows are linked
    // anew and none of them reads as changed.
    void storingOneRunMarksNoOther()
    {
        signRun(QStringLiteral("Opening"), kOpening, 5, {"Ann"}, {"Bob"}, 1);
        // A run still open when the project is saved, and one started after
        // it (the first never saw its stop).
        g_pSignResults->addRecord(QStringLiteral("Open"), kSecond, 5);
        signRun(QStringLiteral("Third"), kThird, 5, {"Cy"}, {}, 1);
        QVERIFY(saveResults());

        // The next start recovers the open run from the journal.
        CSignRecord* unfilled = g_pSignResults->findRecord(kSecond);
        auto* recovered = new CSignRecord(QStringLiteral("Open"), kSecond, 5);
        recovered->arrivedNames = QStringList{"Dee", "Eve"};
        recovered->signedCount = 2;
        recovered->interrupted = true;
        g_pSignResults->records.replace(g_pSignResults->records.indexOf(unfilled), recovered);
        delete unfilled;
        QVERIFY(RunRecordStore::instance().store(RecordKind::Sign, kSecond));
        loadResults();
        QCOMPARE(titles(), (QStringList{"Opening", "Third", "Open"}));
        QCOMPARE(markedTitles(), QStringList());
        QCOMPARE(g_pSignResults->records.last()->arrivedNames, (QStringList{"Dee", "Eve"}));
        QVERIFY(g_pSignResults->records.last()->interrupted);
    }

    // Nor does storing a run clear a mark: a record changed in the file, or
    // the one after a record taken out, stays marked.
    void storingOneRunKeepsTheMarks()
    {
        makeRecords();
        QVERIFY(saveResults());
        QVERIFY(edit({"UPDATE CSignResult SET CSR_Signed = 7777 WHERE CSR_Time = '" + kOpening + "'",
                      "DELETE FROM CVoteResult WHERE CVR_Time = '" + kBoard + "'"}));
        loadResults();
        QCOMPARE(markedTitles(), (QStringList{"Opening", "Rating"}));
        signRun(QStringLiteral("Later"), QStringLiteral("2024-03-02 09:00:00"), 2, {"Ann"}, {"Bob"}, 1);
        voteRun(QStringLiteral("Later vote"), QStringLiteral("2024-03-02 10:00:00"), 0, {{"Ann", 2}}, 1);
        QVERIFY(RunRecordStore::instance().store(RecordKind::Sign, QStringLiteral("2024-03-02 09:00:00")));
        QVERIFY(RunRecordStore::instance().store(RecordKind::Vote, QStringLiteral("2024-03-02 10:00:00")));
        loadResults();
        QCOMPARE(markedTitles(), (QStringList{"Opening", "Rating"}));
        QVERIFY(titles().contains(QStringLiteral("Later")));
        QVERIFY(titles().contains(QStringLiteral("Later vote")));
    }

    // Two runs started within one second share a time text; each keeps
    // its own digest, and a change to one marks that one.
    void sharedTimeTextsKeepTheirOwnDigests()
    {
        signRun(QStringLiteral("first"), kOpening, 3, {"Ann"}, {}, 1);
        signRun(QStringLiteral("second"), kOpening, 3, {"Bob", "Cy"}, {}, 2);
        QVERIFY(saveResults());
        loadResults();
        QCOMPARE(markedTitles(), QStringList());
        QVERIFY(edit({"UPDATE CSignResult SET CSR_Signed = 3 WHERE CSR_Title = 'second'"}));
        loadResults();
        QCOMPARE(markedTitles(), QStringList{"second"});
    }
};

QTEST_MAIN(TestRecordDigest)
#include "tst_recorddigest.moc"
