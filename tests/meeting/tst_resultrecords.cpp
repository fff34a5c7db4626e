/*
 * Exercises the sign-in and vote record lists in memory and against a database. A test opens a
 * record with addRecord, fills it through the setters, which act on the current record, and closes
 * it with clearCurrent. saveAll then writes the closed and open records through the query it is
 * given, and loadAll rebuilds them in a fresh list, so the two sides can be compared. Detail rows
 * carry a time text as the link to their record, which is why several tests turn on records
 * sharing a time. Tests that need tables take a new database from freshDb, so rows of one test
 * cannot reach another.
 */
#include "support/MeetingTestSupport.h"
#include "support/TestHelpers.h"

#include "host/HostGlobals.h"
#include "meeting/CSignRecord.h"
#include "meeting/CSignRecordList.h"
#include "meeting/CVoteRecord.h"
#include "meeting/CVoteRecordList.h"
#include "meeting/MeetingGlobals.h"
#include "members/MemberGlobals.h"
#include "scene/SceneGlobals.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlError>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using KelTest::rows;

}

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot it is named after. freshDb stands above the slots section, so it stays a plain helper. The
// temporary directory holds the database files and is removed along with the object.
class TestResultRecords : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Goes up with each freshDb call. Data-driven tests call freshDb once per data row, so a name
    // fixed per test would bring back a file that already holds tables and rows.
    int m_nextDb = 0;

    // A fresh project database with the result tables.
    QSqlDatabase freshDb()
    {
        // The counter is raised before use, so the first database is the connection records1 in
        // the file records1.db.
        const QString name = QStringLiteral("records%1").arg(++m_nextDb);
        QSqlDatabase db = MeetingTest::openDatabase(m_dir.filePath(name + ".db"), name);
        MeetingTest::createMeetingTables(db);
        return db;
    }

private Q_SLOTS:
    // Runs before the other slots; if a check fails here, Qt Test runs none of the tests, which
    // could not work without the directory.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        MeetingTest::initMeeting(m_dir);
    }

    // Covers the lists without a database: what the setters do with and without a current record,
    // and which key numbers are accepted.
    void listOperations()
    {
        CSignRecordList signs;
        signs.addName(QStringLiteral("nobody"), true); // no current record: nothing
        signs.setSignedCount(4);
        QVERIFY(signs.records.isEmpty());

        signs.addRecord(QStringLiteral("Main"), QStringLiteral("2026-01-01 09:00:00"), 5);
        signs.addName(QStringLiteral("A"), true);
        signs.addName(QStringLiteral("B"), false);
        signs.setSignedCount(1);
        // The first record is still current here. Adding another simply moves current on: the
        // first keeps the names and count it already has, as the checks on records[0] show.
        signs.addRecord(QStringLiteral("Main"), QStringLiteral("2026-01-01 09:00:01"), 5);
        QCOMPARE(signs.records.size(), 2);
        QCOMPARE(signs.records[0]->arrivedNames, QStringList{"A"});
        QCOMPARE(signs.records[0]->absentNames, QStringList{"B"});
        QCOMPARE(signs.records[0]->signedCount, 1);
        QCOMPARE(signs.current, signs.records[1]);
        // Closing a record only drops the current pointer; the record itself stays in the list.
        signs.clearCurrent();
        QVERIFY(!signs.current);
        QCOMPARE(signs.records.size(), 2);

        CVoteRecordList votes;
        votes.addRecord(QString(), QStringLiteral("2026-01-01 10:00:00"), 1, false, 3);
        CVoteRecord* r = votes.current;
        // Key names that were not set are empty but not null. The difference matters in Qt SQL,
        // where a null string bound to a query becomes NULL and an empty one becomes empty text.
        QVERIFY(!r->keyName1.isNull() && r->keyName1.isEmpty());
        QVERIFY(!r->keyName5.isNull());
        // Keys 1 to 5 go to voterNames[key - 1], and 0, for no vote, goes to the last list,
        // voterNames[5]. Numbers outside 0 to 5 are dropped, so of these four names two arrive:
        // "none" in list 5 and "two" in list 1.
        votes.addName(QStringLiteral("six"), 6);
        votes.addName(QStringLiteral("minus"), -1);
        votes.addName(QStringLiteral("none"), 0);
        votes.addName(QStringLiteral("two"), 2);
        int total = 0;
        // Summing over the six lists shows that the refused names did not end up under some other
        // key.
        for (const QStringList& l : r->voterNames)
            total += l.size();
        QCOMPARE(total, 2);
        QCOMPARE(r->voterNames[5], QStringList{"none"});
        QCOMPARE(r->voterNames[1], QStringList{"two"});
        // Key names are numbered from 1, unlike the voterNames indexes: number 3 here is keyName3,
        // whose voters are in voterNames[2].
        votes.setKeyName(3, QStringLiteral("Three"));
        votes.setKeyCount5(7);
        QCOMPARE(r->keyName3, QStringLiteral("Three"));
        QCOMPARE(r->keyCount5, 7);
    }

    // The time text is the lookup key but need not be unique. Finding and removing both take the
    // earliest added match, so two removals are needed to clear two records with one time.
    void sameTimeRecordsAndDeletion()
    {
        CSignRecordList signs;
        const QString t = QStringLiteral("2026-02-02 08:00:00");
        signs.addRecord(QStringLiteral("first"), t, 1);
        // An open record cannot be removed, so both are closed before the deletions below.
        signs.clearCurrent();
        signs.addRecord(QStringLiteral("second"), t, 2);
        signs.clearCurrent();
        QCOMPARE(signs.findRecord(t)->title, QStringLiteral("first"));
        QVERIFY(!signs.findRecord(QStringLiteral("2000-01-01 00:00:00")));
        QVERIFY(!signs.removeRecord(QStringLiteral("2000-01-01 00:00:00")));
        QVERIFY(signs.removeRecord(t));
        QCOMPARE(signs.findRecord(t)->title, QStringLiteral("second"));
        QVERIFY(signs.removeRecord(t));
        QVERIFY(signs.records.isEmpty());
    }

    // Deleting the record of a run that is still open would silently lose the
    // run's result at its stop; it is refused and the run completes.
    void openRecordIsNotDeleted()
    {
        CVoteRecordList votes;
        const QString t = QStringLiteral("2026-03-03 08:00:00");
        votes.addRecord(QStringLiteral("page"), t, 0, false, 2);
        QVERIFY(votes.isOpenRecord(t));
        // The refusal must leave the record both in the list and current, as the name and count
        // set next still have to reach it.
        QVERIFY(!votes.removeRecord(t));
        QCOMPARE(votes.records.size(), 1);
        votes.addName(QStringLiteral("A"), 1);
        votes.setVotedCount(1);
        votes.clearCurrent();
        QCOMPARE(votes.records[0]->voterNames[0], QStringList{"A"});
        QVERIFY(!votes.isOpenRecord(t));
        QVERIFY(votes.removeRecord(t));
        QVERIFY(votes.records.isEmpty());

        CSignRecordList signs;
        signs.addRecord(QString(), t, 1);
        QVERIFY(!signs.removeRecord(t));
        // clear is not bound by the rule for open records: it empties the list and resets current,
        // so no pointer to a dropped record remains.
        signs.clear();
        QVERIFY(signs.records.isEmpty());
        QVERIFY(!signs.current);
    }

    // Pins the stored rows column by column, including their order, since a round trip alone would
    // not notice a change made alike in saving and loading.
    void signRowsAreExact()
    {
        QSqlDatabase db = freshDb();
        CSignRecordList signs;
        signs.addRecord(QStringLiteral("Hall 'A'"), QStringLiteral("2026-04-04 09:30:00"), 4);
        signs.addName(QStringLiteral("Ann"), true);
        signs.addName(QStringLiteral("Bob"), false);
        signs.addName(QStringLiteral("Cid"), true);
        signs.setSignedCount(2);
        signs.clearCurrent();
        // Left open on purpose: saveAll writes the current record too, with its signed count still
        // 0 and no detail rows.
        signs.addRecord(QString(), QStringLiteral("2026-04-04 10:00:00"), 3); // open: no names
        {
            QSqlQuery q(db);
            db.transaction();
            signs.saveAll(&q);
            db.commit();
        }
        QCOMPARE(rows(db, "SELECT * FROM CSignResult"),
                 (QList<QVariantList>{{"2026-04-04 09:30:00", "Hall 'A'", 4, 2},
                                      {"2026-04-04 10:00:00", "", 3, 0}}));
        // Detail rows follow the two name lists, not the order of adding: the arrived names come
        // first with 1, then the absent ones with 0. Bob was added between Ann and Cid but is
        // written last.
        QCOMPARE(rows(db, "SELECT * FROM CSignDetail"),
                 (QList<QVariantList>{{"2026-04-04 09:30:00", "Ann", 1},
                                      {"2026-04-04 09:30:00", "Cid", 1},
                                      {"2026-04-04 09:30:00", "Bob", 0}}));
    }

    // The vote counterpart of signRowsAreExact, here saved without a transaction around it.
    void voteRowsAreExact()
    {
        QSqlDatabase db = freshDb();
        CVoteRecordList votes;
        votes.addRecord(QStringLiteral("Vote page"), QStringLiteral("2026-05-05 11:00:00"), 2, true, 5);
        votes.addName(QStringLiteral("n0"), 0);
        votes.addName(QStringLiteral("n3"), 3);
        votes.addName(QStringLiteral("n1"), 1);
        votes.addName(QStringLiteral("n5"), 5);
        votes.setVotedCount(3);
        for (int k = 1; k <= 5; ++k) {
            votes.setKeyName(k, QStringLiteral("K%1").arg(k));
            votes.setKeyCount(k, k * 10);
        }
        votes.clearCurrent();
        {
            QSqlQuery q(db);
            votes.saveAll(&q);
        }
        // After time and title come the mode, the secret flag as 1, the due count and the voted
        // count, then a name and a count for each of the five keys.
        QCOMPARE(rows(db, "SELECT * FROM CVoteResult"),
                 (QList<QVariantList>{{"2026-05-05 11:00:00", "Vote page", 2, 1, 5, 3, "K1", 10, "K2", 20, "K3", 30,
                                       "K4", 40, "K5", 50}}));
        // Rows are written list by list, so n1, n3 and n5 come in key order although n3 was added
        // before n1. n0 sits in the last list and therefore comes last, but its stored key is 0,
        // not 6.
        QCOMPARE(rows(db, "SELECT * FROM CVoteDetail"),
                 (QList<QVariantList>{{"2026-05-05 11:00:00", "n1", 1},
                                      {"2026-05-05 11:00:00", "n3", 3},
                                      {"2026-05-05 11:00:00", "n5", 5},
                                      {"2026-05-05 11:00:00", "n0", 0}}));
    }

    // Each row needs four names: roundTrip gives the first three to one record each and puts the
    // fourth in all of them. The texts hold characters with a meaning in SQL literals or LIKE
    // patterns, and non-Latin script.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("plain") << "Main hall" << QStringList{"Ann", "Bob", "Cid", "Dee"};
        QTest::newRow("quotes") << "O'Neil \"chair\"" << QStringList{"O'Brien", "\"Q\"", "a'); DROP TABLE x;--", "d"};
        QTest::newRow("percent") << "100% present" << QStringList{"50%", "%_%", "\\%", "e"};
        QTest::newRow("cjk") << QString::fromUtf8("第一会议室") << QStringList{QString::fromUtf8("张三"),
            QString::fromUtf8("李四"), QString::fromUtf8("王五"), QString::fromUtf8("赵六")};
    }

    // Saves three records of each kind and loads them into new lists, which must match field by
    // field and in the same order.
    void roundTrip()
    {
        QFETCH(QString, title);
        QFETCH(QStringList, names);
        QSqlDatabase db = freshDb();

        CSignRecordList signs;
        CVoteRecordList votes;
        for (int i = 0; i < 3; ++i) {
            // The seconds differ, 12:00:00 to 12:00:02, so here the time text alone identifies a
            // record; sharedTimeKeepsOwnNames covers equal times.
            const QString t = QStringLiteral("2026-06-06 12:00:0%1").arg(i);
            signs.addRecord(title + QString::number(i), t, 10 + i);
            signs.addName(names[i], true);
            signs.addName(names[3], false);
            signs.setSignedCount(i);
            signs.clearCurrent();
            // The loop index varies the fields between records: modes 0, 1 and 2, secret only for
            // the middle one, due counts 20 to 22. Values swapped between records would show up.
            votes.addRecord(title + QString::number(i), t, i, i == 1, 20 + i);
            // Record i gets its voter under key i + 1, so the names land in voterNames[0], [1] and
            // [2] in turn, while the shared fourth name goes to voterNames[5].
            votes.addName(names[i], i + 1);
            votes.addName(names[3], 0);
            votes.setKeyName(1, names[0]);
            votes.setKeyName(4, title);
            votes.setKeyCount(2, i);
            votes.setVotedCount(i + 1);
            votes.clearCurrent();
        }
        {
            QSqlQuery q(db);
            signs.saveAll(&q);
            votes.saveAll(&q);
        }
        CSignRecordList signsBack;
        CVoteRecordList votesBack;
        {
            QSqlQuery q(db);
            signsBack.loadAll(&q);
            votesBack.loadAll(&q);
        }
        QCOMPARE(signsBack.records.size(), 3);
        QCOMPARE(votesBack.records.size(), 3);
        // Loaded records are all closed; a current one would take in names from the next run and
        // could not be deleted.
        QVERIFY(!signsBack.current);
        QVERIFY(!votesBack.current);
        for (int i = 0; i < 3; ++i) {
            const CSignRecord* a = signs.records[i];
            const CSignRecord* b = signsBack.records[i];
            QCOMPARE(b->title, a->title);
            QCOMPARE(b->time, a->time);
            QCOMPARE(b->dueCount, a->dueCount);
            QCOMPARE(b->signedCount, a->signedCount);
            QCOMPARE(b->arrivedNames, a->arrivedNames);
            QCOMPARE(b->absentNames, a->absentNames);
            const CVoteRecord* va = votes.records[i];
            const CVoteRecord* vb = votesBack.records[i];
            QCOMPARE(vb->title, va->title);
            QCOMPARE(vb->time, va->time);
            QCOMPARE(vb->mode, va->mode);
            QCOMPARE(vb->secret, va->secret);
            QCOMPARE(vb->dueCount, va->dueCount);
            QCOMPARE(vb->votedCount, va->votedCount);
            for (int k = 1; k <= 5; ++k) {
                QCOMPARE(vb->keyName(k), va->keyName(k));
                QCOMPARE(vb->keyCount(k), va->keyCount(k));
            }
            for (int l = 0; l < 6; ++l)
                QCOMPARE(vb->voterNames[l], va->voterNames[l]);
        }
    }

    // Two runs started within one second share their time text, the only tie
    // between detail rows and their record; each must keep its own names.
    void sharedTimeKeepsOwnNames()
    {
        QSqlDatabase db = freshDb();
        const QString t = QStringLiteral("2026-07-07 07:07:07");
        CSignRecordList signs;
        signs.addRecord(QStringLiteral("one"), t, 2);
        signs.addName(QStringLiteral("A1"), true);
        signs.addName(QStringLiteral("A2"), true);
        signs.clearCurrent();
        // A record with another time stands between the two that share t, so records with equal
        // times are not neighbours in the saved order.
        signs.addRecord(QStringLiteral("other"), QStringLiteral("2026-07-07 07:07:08"), 1);
        signs.addName(QStringLiteral("X"), false);
        signs.clearCurrent();
        signs.addRecord(QStringLiteral("two"), t, 2);
        signs.addName(QStringLiteral("B1"), true);
        signs.addName(QStringLiteral("B2"), false);
        signs.clearCurrent();
        // With no detail rows of its own, this record must come back empty rather than take over
        // names from "one" or "two", whose time it shares.
        signs.addRecord(QStringLiteral("three"), t, 0); // no names at all
        signs.clearCurrent();

        CVoteRecordList votes;
        votes.addRecord(QStringLiteral("one"), t, 0, false, 2);
        votes.addName(QStringLiteral("A-agree"), 1);
        votes.addName(QStringLiteral("A-none"), 0);
        votes.clearCurrent();
        votes.addRecord(QStringLiteral("two"), t, 0, false, 2);
        votes.addName(QStringLiteral("B-agree"), 1);
        votes.addName(QStringLiteral("B-against"), 3);
        votes.clearCurrent();
        {
            QSqlQuery q(db);
            signs.saveAll(&q);
            votes.saveAll(&q);
            // A second save of the same project starts from emptied tables.
            for (const char* table : {"CSignResult", "CSignDetail", "CVoteResult", "CVoteDetail"})
                q.exec(QStringLiteral("DELETE FROM %1").arg(table));
            // The same list objects are saved again, so whatever ties names to their record must
            // be made anew by each save and not depend on the first one.
            signs.saveAll(&q);
            votes.saveAll(&q);
        }
        CSignRecordList signsBack;
        CVoteRecordList votesBack;
        {
            QSqlQuery q(db);
            signsBack.loadAll(&q);
            votesBack.loadAll(&q);
        }
        QCOMPARE(signsBack.records.size(), 4);
        QCOMPARE(signsBack.records[0]->arrivedNames, (QStringList{"A1", "A2"}));
        QVERIFY(signsBack.records[0]->absentNames.isEmpty());
        // X belongs to the record between the two runs at t and must not shift the names on either
        // side.
        QCOMPARE(signsBack.records[1]->absentNames, QStringList{"X"});
        QCOMPARE(signsBack.records[2]->arrivedNames, QStringList{"B1"});
        QCOMPARE(signsBack.records[2]->absentNames, QStringList{"B2"});
        QVERIFY(signsBack.records[3]->arrivedNames.isEmpty());
        QVERIFY(signsBack.records[3]->absentNames.isEmpty());

        QCOMPARE(votesBack.records.size(), 2);
        QCOMPARE(votesBack.records[0]->voterNames[0], QStringList{"A-agree"});
        QCOMPARE(votesBack.records[0]->voterNames[5], QStringList{"A-none"});
        QVERIFY(votesBack.records[0]->voterNames[2].isEmpty());
        QCOMPARE(votesBack.records[1]->voterNames[0], QStringList{"B-agree"});
        QCOMPARE(votesBack.records[1]->voterNames[2], QStringList{"B-against"});
        QVERIFY(votesBack.records[1]->voterNames[5].isEmpty());
    }

    // Files written by plain inserts (each table numbering its own rows) are
    // read by time text, whatever the order of their detail rows.
    void plainFilesLoadByTimeText()
    {
        QSqlDatabase db = freshDb();
        QSqlQuery q(db);
        QVERIFY(q.exec("INSERT INTO CSignResult VALUES ('2026-08-08 08:00:00', 'a', 3, 2)"));
        QVERIFY(q.exec("INSERT INTO CSignResult VALUES ('2026-08-08 09:00:00', 'b', 1, 1)"));
        // The detail row of the second record is inserted first, so matching by row position would
        // give "late" to the wrong record.
        QVERIFY(q.exec("INSERT INTO CSignDetail VALUES ('2026-08-08 09:00:00', 'late', 1)"));
        QVERIFY(q.exec("INSERT INTO CSignDetail VALUES ('2026-08-08 08:00:00', 'x', 0)"));
        QVERIFY(q.exec("INSERT INTO CSignDetail VALUES ('2026-08-08 08:00:00', 'y', 1)"));
        QVERIFY(q.exec("INSERT INTO CSignDetail VALUES ('2026-08-08 08:00:00', 'z', 1)"));
        // Text stands in the mode and due count columns and 7 in the secret flag. The checks below
        // expect 0 for the text and true for the 7, and an empty name for key 2, which the insert
        // leaves out.
        QVERIFY(q.exec("INSERT INTO CVoteResult (CVR_Time, CVR_Title, CVR_VoteMode, CVR_SceretVote, CVR_AllVote, "
                       "CVR_Voted, CVR_Key1) VALUES ('t', 'v', 'x', 7, 'n', 2, 1)"));
        QVERIFY(q.exec("INSERT INTO CVoteDetail VALUES ('t', 'm', 3)"));
        CSignRecordList signs;
        signs.loadAll(&q);
        QCOMPARE(signs.records.size(), 2);
        QCOMPARE(signs.records[0]->arrivedNames, (QStringList{"y", "z"}));
        QCOMPARE(signs.records[0]->absentNames, QStringList{"x"});
        QCOMPARE(signs.records[1]->arrivedNames, QStringList{"late"});
        CVoteRecordList votes;
        votes.loadAll(&q);
        QCOMPARE(votes.records.size(), 1);
        QCOMPARE(votes.records[0]->mode, 0); // not a number reads as 0
        QCOMPARE(votes.records[0]->secret, true);
        QCOMPARE(votes.records[0]->dueCount, 0);
        QVERIFY(votes.records[0]->keyName2.isEmpty());
        QCOMPARE(votes.records[0]->voterNames[2], QStringList{"m"});
    }

    // A row the file refuses ends the save there: the rows after it would
    // only hide the failure, and the project save rolls back anyway.
    void saveStopsAtTheFirstRefusedRow_data()
    {
        QTest::addColumn<bool>("vote");
        QTest::newRow("sign-in results") << false;
        QTest::newRow("vote results") << true;
    }

    // A trigger refuses the title 'bad', the second of three records, and the test then looks at
    // what the save left in the tables.
    void saveStopsAtTheFirstRefusedRow()
    {
        QFETCH(bool, vote);
        QSqlDatabase db = freshDb();
        const QString table = vote ? QStringLiteral("CVoteResult") : QStringLiteral("CSignResult");
        const QString titleColumn = vote ? QStringLiteral("CVR_Title") : QStringLiteral("CSR_Title");
        {
            QSqlQuery t(db);
            // ABORT undoes just the refused insert. No transaction is open here, so rows written
            // earlier stay and show how far the save got.
            QVERIFY(t.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON %1 WHEN NEW.%2 = 'bad' "
                                          "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                               .arg(table, titleColumn)));
        }
        CSignRecordList signs;
        CVoteRecordList votes;
        const QStringList titles{"first", "bad", "after"};
        for (int i = 0; i < titles.size(); ++i) {
            const QString time = QStringLiteral("2026-05-05 10:00:0%1").arg(i);
            if (vote) {
                votes.addRecord(titles[i], time, 0, false, 2);
                votes.clearCurrent();
            } else {
                signs.addRecord(titles[i], time, 2);
                // Each sign-in record has one name, so the detail table shows whether a save went
                // on to the names of the refused record.
                signs.addName(QStringLiteral("Ann"), true);
                signs.clearCurrent();
            }
        }
        QSqlQuery q(db);
        QVERIFY(!(vote ? votes.saveAll(&q) : signs.saveAll(&q)));
        // The error is read from the caller's own query, so saveAll must not run another statement
        // on it after the failure.
        QVERIFY(q.lastError().text().contains(QStringLiteral("refused")));
        QCOMPARE(rows(db, QStringLiteral("SELECT %1 FROM %2").arg(titleColumn, table)), (QList<QVariantList>{{"first"}}));
        // Only the first record's detail row exists, at second 00. Its names are therefore written
        // before the next record's result row is tried, and "bad" leaves no detail row behind.
        if (!vote)
            QCOMPARE(rows(db, "SELECT CSD_Time FROM CSignDetail"), (QList<QVariantList>{{"2026-05-05 10:00:00"}}));
    }

    // Covers a database without the result tables: loading leaves the lists empty, and saving
    // fails only when there is something to write.
    void missingTablesLoadNothing()
    {
        // Opened directly rather than through freshDb, which would create the tables.
        QSqlDatabase db = MeetingTest::openDatabase(m_dir.filePath("empty.db"), "empty");
        QSqlQuery q(db);
        CSignRecordList signs;
        CVoteRecordList votes;
        signs.loadAll(&q);
        votes.loadAll(&q);
        QVERIFY(signs.records.isEmpty());
        QVERIFY(votes.records.isEmpty());
        // A null query is reported as a failure even though the list is empty, whereas a usable
        // query with the same empty list succeeds.
        QVERIFY(!signs.saveAll(nullptr));
        QVERIFY(signs.saveAll(&q)); // nothing to write

        // A save that cannot write its rows says so and leaves the error on
        // the query, so the project save can roll back instead of reporting
        // a complete file.
        signs.addRecord(QStringLiteral("t"), QStringLiteral("2026-09-09 09:09:09"), 1);
        signs.addName(QStringLiteral("A"), true);
        votes.addRecord(QStringLiteral("t"), QStringLiteral("2026-09-09 09:09:09"), 0, false, 1);
        QVERIFY(!signs.saveAll(&q));
        QVERIFY(q.lastError().isValid());
        QVERIFY(!votes.saveAll(&q));
        QSqlDatabase db2 = freshDb();
        QSqlQuery q2(db2);
        // The lists that just failed to save are written to a database with tables, which shows
        // that a failed save does not stop a later one.
        QVERIFY(signs.saveAll(&q2));
        QVERIFY(votes.saveAll(&q2));
    }
};

// Supplies main. The moc output is included after it because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_MAIN(TestResultRecords)
#include "tst_resultrecords.moc"
