#include "meeting/ResultDigest.h"

#include "meeting/CSignRecord.h"
#include "meeting/CSignRecordList.h"
#include "meeting/CVoteRecord.h"
#include "meeting/CVoteRecordList.h"
#include "scene/RowWriter.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QHash>
#include <QPair>
#include <QSet>
#include <QSqlQuery>
#include <QVariant>

namespace ResultDigest {

namespace {

// Every text goes in with its length, so no two different records give the
// same bytes however their texts are cut.
class Canonical
{
public:
    explicit Canonical(const char* kind)
    {
        m_bytes = QByteArrayLiteral("kel result record 1;");
        text(QLatin1String(kind));
    }
    void text(const QString& s)
    {
        const QByteArray utf8 = s.toUtf8();
        m_bytes += QByteArray::number(utf8.size());
        m_bytes += ':';
        m_bytes += utf8;
        m_bytes += ';';
    }
    void number(qint64 n) { text(QString::number(n)); }
    void list(const QStringList& names)
    {
        number(names.size());
        for (const QString& name : names)
            text(name);
    }
    QString digest() const
    {
        return QString::fromLatin1(QCryptographicHash::hash(m_bytes, QCryptographicHash::Sha256).toHex());
    }

private:
    QByteArray m_bytes;
};

QString createSql()
{
    return QStringLiteral("CREATE TABLE IF NOT EXISTS CResultDigest (CRD_Kind INTEGER, CRD_Seq INTEGER, "
                          "CRD_Time VCHAR, CRD_Ordinal INTEGER, CRD_Interrupted INTEGER, "
                          "CRD_FailedCheck INTEGER, CRD_Digest VCHAR, CRD_Link VCHAR)");
}

template <class Record>
struct Kind;

template <>
struct Kind<CSignRecord>
{
    using List = CSignRecordList;
    static constexpr int value = 0;
    static QString resultTable() { return QStringLiteral("CSignResult"); }
    static QString timeColumn() { return QStringLiteral("CSR_Time"); }
};

template <>
struct Kind<CVoteRecord>
{
    using List = CVoteRecordList;
    static constexpr int value = 1;
    static QString resultTable() { return QStringLiteral("CVoteResult"); }
    static QString timeColumn() { return QStringLiteral("CVR_Time"); }
};

using Key = QPair<QString, int>; // time text, place among the rows sharing it

struct DigestRow
{
    QString time;
    int ordinal = 0;
    bool interrupted = false;
    bool failedCheck = false;
    QString digest;
    QString link;
    // A link read from the file that did not match: it stays, so the
    // record keeps showing as changed.
    bool keepLink = false;
};

// The row of a record in memory. A record that was not read as changed
// gets its digest now if it has none.
template <class Record>
DigestRow rowOf(Record* r, int ordinal)
{
    DigestRow row;
    row.time = r->time;
    row.ordinal = ordinal;
    row.interrupted = r->isInterrupted();
    row.failedCheck = r->failedCheck;
    if (r->changedAfterRun) {
        row.digest = r->digest;
        row.link = r->link;
        row.keepLink = true;
    } else {
        if (r->digest.isEmpty())
            r->seal();
        row.digest = r->digest;
    }
    return row;
}

// Links the rows in their order and replaces the kind's digest rows by them.
bool writeRows(QSqlQuery* q, int kind, QList<DigestRow>& rows)
{
    QString previous;
    for (DigestRow& row : rows) {
        // A record that has lost its digest stays out of the chain.
        if (row.digest.isEmpty())
            continue;
        if (!row.keepLink)
            row.link = linkOf(kind, previous, row.digest);
        previous = row.link;
    }
    RowWriter earlier(q, QStringLiteral("DELETE FROM CResultDigest WHERE CRD_Kind = ?"));
    earlier << kind;
    if (!earlier.exec())
        return false;
    RowWriter insert(q, QStringLiteral("INSERT INTO CResultDigest (CRD_Kind, CRD_Seq, CRD_Time, CRD_Ordinal, "
                                       "CRD_Interrupted, CRD_FailedCheck, CRD_Digest, CRD_Link) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    for (int i = 0; i < rows.size(); ++i) {
        const DigestRow& row = rows.at(i);
        insert << kind << i << row.time << row.ordinal << (row.interrupted ? 1 : 0) << (row.failedCheck ? 1 : 0)
               << row.digest << row.link;
        if (!insert.exec())
            return false;
    }
    return true;
}

// The kind's digest rows as stored, in the order they were written; false
// when there are none to read (no such table).
bool readRows(QSqlQuery* q, int kind, QList<DigestRow>* rows)
{
    q->prepare(QStringLiteral("SELECT CRD_Time, CRD_Ordinal, CRD_Interrupted, CRD_FailedCheck, CRD_Digest, "
                              "CRD_Link FROM CResultDigest WHERE CRD_Kind = ? ORDER BY CRD_Seq"));
    q->addBindValue(kind);
    if (!q->exec())
        return false;
    while (q->next()) {
        DigestRow row;
        row.time = q->value(0).toString();
        row.ordinal = q->value(1).toInt();
        row.interrupted = q->value(2).toInt() != 0;
        row.failedCheck = q->value(3).toInt() != 0;
        row.digest = q->value(4).toString();
        row.link = q->value(5).toString();
        rows->append(row);
    }
    return true;
}

template <class Record>
bool saveAllOf(QSqlQuery* q, const QList<Record*>& records)
{
    if (!q || !q->exec(createSql()))
        return false;
    QHash<QString, int> uses;
    QList<DigestRow> rows;
    for (Record* r : records)
        rows.append(rowOf(r, uses[r->time]++));
    if (!writeRows(q, Kind<Record>::value, rows))
        return false;
    for (int i = 0; i < records.size(); ++i) {
        if (!rows.at(i).keepLink)
            records.at(i)->link = rows.at(i).link;
    }
    return true;
}

template <class Record>
bool storeTimeOf(QSqlQuery* q, const QList<Record*>& records, const QString& time)
{
    if (!q || !q->exec(createSql()))
        return false;
    const int kind = Kind<Record>::value;

    // The result rows as they are now, the replaced ones last.
    if (!q->exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                     .arg(Kind<Record>::timeColumn(), Kind<Record>::resultTable())))
        return false;
    QStringList times;
    while (q->next())
        times.append(q->value(0).toString());
    QSet<Key> present;
    {
        QHash<QString, int> uses;
        for (const QString& t : qAsConst(times))
            present.insert(Key(t, uses[t]++));
    }

    // Which links matched before this store, as a load would have found
    // them: over the rows that were there (those of this time text
    // included, whose rows were just replaced). Only those are linked
    // anew; a link that did not match stays as it was.
    QList<DigestRow> old;
    if (!readRows(q, kind, &old))
        return false;
    QHash<Key, DigestRow> oldByKey;
    QSet<Key> matched;
    QString previous;
    for (const DigestRow& row : qAsConst(old)) {
        const Key key(row.time, row.ordinal);
        oldByKey.insert(key, row);
        if (row.digest.isEmpty() || (row.time != time && !present.contains(key)))
            continue;
        if (row.link == linkOf(kind, previous, row.digest))
            matched.insert(key);
        previous = row.link;
    }

    QList<Record*> ofTime;
    for (Record* r : records) {
        if (r->time == time)
            ofTime.append(r);
    }

    // The first store into a file from before digests begins its chain:
    // the records already there are sealed as the file holds them, just as
    // the next save would seal them. Once a chain exists a record without a
    // digest is one put in by other means, and is left without one.
    typename Kind<Record>::List fileRecords;
    QHash<Key, Record*> unsealed;
    if (old.isEmpty()) {
        fileRecords.loadAll(q);
        QHash<QString, int> fileUses;
        for (Record* r : qAsConst(fileRecords.records))
            unsealed.insert(Key(r->time, fileUses[r->time]++), r);
    }

    QHash<QString, int> uses;
    QList<DigestRow> rows;
    QList<QPair<Record*, int>> written;
    for (const QString& t : qAsConst(times)) {
        const int ordinal = uses[t]++;
        if (t == time) {
            Record* r = ofTime.value(ordinal);
            if (!r)
                continue;
            written.append({r, int(rows.size())});
            rows.append(rowOf(r, ordinal));
            continue;
        }
        const Key key(t, ordinal);
        if (!oldByKey.contains(key)) {
            if (Record* r = unsealed.value(key))
                rows.append(rowOf(r, ordinal));
            // Otherwise a row stored without a digest keeps having none.
            continue;
        }
        DigestRow row = oldByKey.value(key);
        row.keepLink = !row.digest.isEmpty() && !matched.contains(key);
        rows.append(row);
    }
    if (!writeRows(q, kind, rows))
        return false;
    for (const auto& [r, index] : qAsConst(written)) {
        if (!rows.at(index).keepLink)
            r->link = rows.at(index).link;
    }
    return true;
}

template <class Record>
void loadAllOf(QSqlQuery* q, const QList<Record*>& loaded)
{
    if (!q)
        return;
    const int kind = Kind<Record>::value;
    QList<DigestRow> stored;
    // A file from before digests has no such table: every record loads as
    // it is.
    if (!readRows(q, kind, &stored))
        return;
    QHash<Key, DigestRow> byKey;
    for (const DigestRow& row : qAsConst(stored))
        byKey.insert(Key(row.time, row.ordinal), row);

    // Once any record of the kind carries a digest, every record does: the
    // store that begins a chain seals the records already there. A record
    // without one, wherever it stands, was put in by other means.
    const bool chainExists = !stored.isEmpty();
    QHash<QString, int> uses;
    QString previous;
    for (Record* r : loaded) {
        const Key key(r->time, uses[r->time]++);
        const auto it = byKey.constFind(key);
        if (it == byKey.constEnd()) {
            r->changedAfterRun = chainExists;
            continue;
        }
        r->interrupted = it->interrupted;
        r->failedCheck = it->failedCheck;
        r->digest = it->digest;
        r->link = it->link;
        if (it->digest.isEmpty()) {
            r->changedAfterRun = true;
            continue;
        }
        r->changedAfterRun = digestOf(*r) != it->digest || it->link != linkOf(kind, previous, it->digest);
        previous = it->link;
    }
}

}

QString digestOf(const CSignRecord& r)
{
    Canonical c("sign-in");
    c.text(r.time);
    c.text(r.title);
    c.number(r.dueCount);
    c.number(r.signedCount);
    c.list(r.arrivedNames);
    c.list(r.absentNames);
    c.number(r.isInterrupted() ? 1 : 0);
    c.number(r.failedCheck ? 1 : 0);
    return c.digest();
}

QString digestOf(const CVoteRecord& r)
{
    Canonical c("vote");
    c.text(r.time);
    c.text(r.title);
    c.number(r.mode);
    c.number(r.secret ? 1 : 0);
    c.number(r.dueCount);
    c.number(r.votedCount);
    for (int key = 1; key <= 5; ++key) {
        c.text(r.keyName(key));
        c.number(r.keyCount(key));
    }
    for (const QStringList& names : r.voterNames)
        c.list(names);
    c.number(r.isInterrupted() ? 1 : 0);
    c.number(r.failedCheck ? 1 : 0);
    return c.digest();
}

QString linkOf(int kind, const QString& previousLink, const QString& digest)
{
    const QByteArray bytes = QByteArrayLiteral("kel result link 1;") + QByteArray::number(kind) + ';'
        + previousLink.toLatin1() + ';' + digest.toLatin1();
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QString shortForm(const QString& digest)
{
    return digest.left(16);
}

bool hasOldInterruptedSuffix(const QString& title)
{
    // As older versions wrote it: the English words, or their Chinese
    // translation, after the page name or alone.
    const QString t = title.trimmed();
    return t.endsWith(QLatin1String("(interrupted)")) || t.endsWith(QStringLiteral("（已中断）"));
}

bool saveAll(QSqlQuery* query, const QList<CSignRecord*>& records)
{
    return saveAllOf(query, records);
}

bool saveAll(QSqlQuery* query, const QList<CVoteRecord*>& records)
{
    return saveAllOf(query, records);
}

bool storeTime(QSqlQuery* query, const QList<CSignRecord*>& records, const QString& time)
{
    return storeTimeOf(query, records, time);
}

bool storeTime(QSqlQuery* query, const QList<CVoteRecord*>& records, const QString& time)
{
    return storeTimeOf(query, records, time);
}

void loadAll(QSqlQuery* query, const QList<CSignRecord*>& loaded)
{
    loadAllOf(query, loaded);
}

void loadAll(QSqlQuery* query, const QList<CVoteRecord*>& loaded)
{
    loadAllOf(query, loaded);
}

namespace {

QString recordTr(const char* text)
{
    return QCoreApplication::translate("CDlgRecordStatistics", text);
}

}

QString markWords(bool interrupted, bool failedCheck, bool changedAfterRun)
{
    QStringList words;
    if (changedAfterRun)
        words.append(recordTr(QT_TRANSLATE_NOOP("CDlgRecordStatistics", "changed after the run")));
    if (interrupted)
        words.append(recordTr(QT_TRANSLATE_NOOP("CDlgRecordStatistics", "interrupted")));
    if (failedCheck)
        words.append(recordTr(QT_TRANSLATE_NOOP("CDlgRecordStatistics", "figures failed their check")));
    return words.join(recordTr(QT_TRANSLATE_NOOP("CDlgRecordStatistics", ", ")));
}

QStringList markLines(bool interrupted, bool failedCheck, bool changedAfterRun)
{
    QStringList lines;
    if (changedAfterRun)
        lines.append(recordTr(QT_TRANSLATE_NOOP(
            "CDlgRecordStatistics",
            "Changed after the run: this record does not match the digest made when the run ended.")));
    if (interrupted)
        lines.append(recordTr(QT_TRANSLATE_NOOP(
            "CDlgRecordStatistics",
            "Interrupted: the program ended during this run; the figures are those received until then.")));
    if (failedCheck)
        lines.append(recordTr(QT_TRANSLATE_NOOP(
            "CDlgRecordStatistics",
            "Figures failed their check: the recovered counts did not agree with the run's units.")));
    return lines;
}

QString digestLine(const QString& digest)
{
    if (digest.isEmpty())
        return QString();
    return recordTr(QT_TRANSLATE_NOOP("CDlgRecordStatistics", "Record digest: %1")).arg(shortForm(digest));
}

}
