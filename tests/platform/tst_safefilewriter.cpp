// A file the program replaces is either replaced by a whole new one, or left
// byte for byte as it was with the system's reason for the failure: on a
// disk that fills up (a small tmpfs of the test's own), and where a write,
// the final flush, the sync, the close or the rename fails or the disk loses
// bytes (faults injected into the writer). Beside it, what QSaveFile does on
// the same disk, which is why the program does not rely on it; and the ini
// files, whose text QSettings still makes.
#include "support/SmallDisk.h"

#include "platform/files/IniFile.h"
#include "platform/files/SafeFileWriter.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeRaw(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

QByteArray pattern(int size, int seed)
{
    QByteArray b(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 31 + seed * 7 + i / 251) & 0xff);
    return b;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Every entry of the folder, hidden ones included: a temporary file left
// behind shows here.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Hands the bytes to the writer in pieces of a few bytes and of many, as the
// package's records do.
bool writeInPieces(SafeFileWriter& w, const QByteArray& bytes)
{
    static const int pieces[] = {4, 7, 4, 10240, 3, 70000, 1, 4096};
    qint64 at = 0;
    for (int i = 0; at < bytes.size(); ++i) {
        const qint64 n = qMin<qint64>(pieces[i % 8], bytes.size() - at);
        if (w.write(bytes.constData() + at, n) != n)
            return false;
        at += n;
    }
    return true;
}

bool writeStreamed(const QString& path, const QByteArray& bytes, QString* error)
{
    SafeFileWriter w(path);
    const bool ok = w.open() && writeInPieces(w, bytes) && w.commit();
    if (!ok)
        *error = w.errorString();
    return ok;
}

} // namespace

class TestSafeFileWriter : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_folder;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Every refusal below is meant; the writer's log of it is not read.
        QLoggingCategory::setFilterRules(QStringLiteral("kel.files.warning=false"));
    }

    void init()
    {
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
        m_folder = m_dir.filePath(QString::fromLatin1(QTest::currentTestFunction()) + QLatin1Char('-') + tag);
        QVERIFY(QDir().mkpath(m_folder));
    }

    void cleanup() { SafeFileWriter::clearFault(); }

    // Why the program has a writer of its own: on a disk with room for less
    // than the file, QSaveFile's commit says yes to a file cut short at the
    // last flush of its buffer, and the good file it replaced is gone. On the
    // same disk the writer refuses, says the disk is full and keeps it.
    void qsaveFilePassesACutFileWhereTheWriterRefuses()
    {
        KelTest::SmallDisk disk(256 * 1024);
        if (!disk.isValid())
            QSKIP(qPrintable(disk.why()));
        const QString target = disk.path() + QStringLiteral("/report.bin");
        const QByteArray old = pattern(1000, 1);
        const qint64 room = 32 * 1024;
        int cutButCommitted = 0;
        for (const qint64 extra : {1, 512, 4096, 8000, 12000}) {
            const QByteArray bytes = pattern(int(room + extra), 2);
            QVERIFY(writeRaw(target, old));
            QVERIFY(disk.leaveFree(room));
            QSaveFile saveFile(target);
            QVERIFY(saveFile.open(QIODevice::WriteOnly));
            bool wrote = true;
            for (qint64 at = 0; wrote && at < bytes.size(); at += 5000)
                wrote = saveFile.write(bytes.constData() + at, qMin<qint64>(5000, bytes.size() - at)) > 0;
            const bool committed = wrote && saveFile.commit();
            if (committed && readAll(target) != bytes)
                ++cutButCommitted;
            disk.release();

            QVERIFY(writeRaw(target, old));
            QVERIFY(disk.leaveFree(room));
            QString error;
            QVERIFY(!writeStreamed(target, bytes, &error));
            QCOMPARE(error, QStringLiteral("No space left on device"));
            QCOMPARE(readAll(target), old);
            QVERIFY(!SafeFileWriter::writeFile(target, bytes, &error));
            QCOMPARE(error, QStringLiteral("No space left on device"));
            QCOMPARE(readAll(target), old);
            QCOMPARE(entries(disk.path()), QStringList({QStringLiteral(".filler-1"), QStringLiteral("report.bin")}));
            disk.release();
        }
        if (cutButCommitted == 0)
            QSKIP("this Qt's QSaveFile reports every short final write");
        QVERIFY(cutButCommitted > 0);
    }

    // Free room from none to more than the file, in blocks and half blocks
    // around its size: the new file is whole and said to be, or the old one
    // is as it was and the reason is the full disk.
    void fullDiskLevels_data()
    {
        QTest::addColumn<qint64>("free");
        QTest::addColumn<bool>("streamed");
        QTest::addColumn<int>("outcome"); // 0 must fail, 1 must succeed, 2 either
        const qint64 size = 100000;
        const struct {
            const char* name;
            qint64 free;
            int outcome;
        } levels[] = {
            {"none", 0, 0},
            {"half", size / 2, 0},
            {"two blocks below", size - 8192, 0},
            {"a block below", size - 4096, 0},
            {"half a block below", size - 512, 0},
            {"exactly", size, 2},
            {"half a block above", size + 512, 2},
            {"a block above", size + 4096, 2},
            {"two blocks above", size + 8192, 1},
            {"well above", size * 2, 1},
        };
        for (const auto& l : levels) {
            QTest::addRow("%s, in pieces", l.name) << l.free << true << l.outcome;
            QTest::addRow("%s, whole", l.name) << l.free << false << l.outcome;
        }
    }

    void fullDiskLevels()
    {
        QFETCH(qint64, free);
        QFETCH(bool, streamed);
        QFETCH(int, outcome);
        KelTest::SmallDisk disk(512 * 1024);
        if (!disk.isValid())
            QSKIP(qPrintable(disk.why()));
        const QString target = disk.path() + QStringLiteral("/members.xlsx");
        const QByteArray old = pattern(30000, 3);
        const QByteArray bytes = pattern(100000, 4);
        QVERIFY(writeRaw(target, old));
        QVERIFY(disk.leaveFree(free));
        QString error;
        const bool ok =
            streamed ? writeStreamed(target, bytes, &error) : SafeFileWriter::writeFile(target, bytes, &error);
        if (ok) {
            QVERIFY2(outcome != 0, "a file larger than the room left was said to be written");
            QCOMPARE(readAll(target), bytes);
        } else {
            QVERIFY2(outcome != 1, qPrintable(error));
            QCOMPARE(error, QStringLiteral("No space left on device"));
            QCOMPARE(readAll(target), old);
        }
        QCOMPARE(entries(disk.path()), QStringList({QStringLiteral(".filler-1"), QStringLiteral("members.xlsx")}));
    }

    // A failing system call at each step, with and without a file to
    // replace: the call says no, with the system's own text for the error,
    // the old file is byte for byte as it was, and nothing is left beside it.
    void injectedFaults_data()
    {
        QTest::addColumn<int>("call");
        QTest::addColumn<qint64>("atByte");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("reason");
        using F = SafeFileWriter::Fault;
        const QString full = QStringLiteral("No space left on device");
        const QString io = QStringLiteral("Input/output error");
        QTest::newRow("no room at all") << int(F::Write) << qint64(0) << ENOSPC << full;
        QTest::newRow("short write after a few bytes") << int(F::Write) << qint64(5) << ENOSPC << full;
        QTest::newRow("short write at the buffer's end") << int(F::Write) << qint64(65536) << ENOSPC << full;
        QTest::newRow("short write just past the buffer") << int(F::Write) << qint64(65537) << ENOSPC << full;
        QTest::newRow("short write in the last byte") << int(F::Write) << qint64(199999) << ENOSPC << full;
        QTest::newRow("quota") << int(F::Write) << qint64(150000) << EDQUOT << QStringLiteral("Disk quota exceeded");
        QTest::newRow("final flush fails") << int(F::Flush) << qint64(0) << ENOSPC << full;
        QTest::newRow("sync fails") << int(F::Sync) << qint64(0) << EIO << io;
        QTest::newRow("sync finds no room") << int(F::Sync) << qint64(0) << ENOSPC << full;
        QTest::newRow("close fails") << int(F::Close) << qint64(0) << EIO << io;
        QTest::newRow("rename refused") << int(F::Rename) << qint64(0) << EACCES << QStringLiteral("Permission denied");
        QTest::newRow("rename across disks") << int(F::Rename) << qint64(0) << EXDEV
                                             << QStringLiteral("Invalid cross-device link");
        // Bytes the system said it took that never arrived: only the size
        // on the disk tells.
        QTest::newRow("bytes lost after the start") << int(F::Dropped) << qint64(100) << 0
                                                    << QStringLiteral("100 of 200000 bytes reached the disk.");
        QTest::newRow("bytes lost in the last flush") << int(F::Dropped) << qint64(196608) << 0
                                                      << QStringLiteral("196608 of 200000 bytes reached the disk.");
    }

    void injectedFaults()
    {
        QFETCH(int, call);
        QFETCH(qint64, atByte);
        QFETCH(int, error);
        QFETCH(QString, reason);
        const QByteArray old = pattern(777, 6);
        for (const bool streamed : {true, false}) {
            // Given whole, a large file goes straight to the system and
            // leaves no last flush; a small one is all last flush.
            const bool small = call == SafeFileWriter::Fault::Flush && !streamed;
            const QByteArray bytes = pattern(small ? 30000 : 200000, 5);
            for (const bool hadOld : {true, false}) {
                const QString target = m_folder + QStringLiteral("/meeting.kel");
                QFile::remove(target);
                if (hadOld)
                    QVERIFY(writeRaw(target, old));
                SafeFileWriter::setFault({SafeFileWriter::Fault::Call(call), atByte, error});
                QString why;
                const bool ok = streamed ? writeStreamed(target, bytes, &why)
                                         : SafeFileWriter::writeFile(target, bytes, &why);
                SafeFileWriter::clearFault();
                const QByteArray context =
                    QByteArray(streamed ? "in pieces" : "whole") + (hadOld ? ", over a file" : "");
                QVERIFY2(!ok, context.constData());
                QCOMPARE(why, reason);
                if (hadOld)
                    QCOMPARE(readAll(target), old);
                QCOMPARE(entries(m_folder), hadOld ? QStringList{QStringLiteral("meeting.kel")} : QStringList());
            }
        }
    }

    // A byte that arrives changed keeps its size; bytes given whole are read
    // back and compared, so it is caught there.
    void changedByteIsCaughtWhenGivenWhole()
    {
        const QString target = m_folder + QStringLiteral("/statistics.xls");
        const QByteArray old = pattern(4000, 7);
        QVERIFY(writeRaw(target, old));
        for (const qint64 at : {0, 4095, 65536, 99999}) {
            SafeFileWriter::setFault({SafeFileWriter::Fault::Altered, at, 0});
            QString why;
            QVERIFY(!SafeFileWriter::writeFile(target, pattern(100000, 8), &why));
            QCOMPARE(why, QStringLiteral("The file written does not read back as it was given."));
            QCOMPARE(readAll(target), old);
        }
        QCOMPARE(entries(m_folder), QStringList{QStringLiteral("statistics.xls")});
    }

    // What is replaced and how: the bytes, the old file's permissions, a
    // link's file (the link stays); a folder or a missing folder is refused
    // with the system's reason before anything is written.
    // A program killed while it writes leaves the folder as it was: the new
    // file has no name there until it is whole, and then takes the
    // target's at once.
    void nothingIsNamedWhileWriting()
    {
        const QString target = m_folder + QStringLiteral("/seats.xlsx");
        QVERIFY(writeRaw(target, "old"));
        const QDir folder(m_folder);
        const QDir::Filters all = QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
        SafeFileWriter file(target);
        QVERIFY2(file.open(), qPrintable(file.errorString()));
        QCOMPARE(file.write(pattern(300000, 3)), qint64(300000));
        QCOMPARE(folder.entryList(all), QStringList{QStringLiteral("seats.xlsx")});
        QVERIFY2(file.commit(), qPrintable(file.errorString()));
        QCOMPARE(folder.entryList(all), QStringList{QStringLiteral("seats.xlsx")});
        QCOMPARE(readAll(target), pattern(300000, 3));
    }

    // A program killed after its whole file got its hidden name and before
    // that file took the target's leaves it beside the target. The next
    // write of that target clears it; the target was the last whole write
    // until then.
    void aKilledWritersFileGoesWithTheNextWrite()
    {
        const QString target = m_folder + QStringLiteral("/members.xlsx");
        QVERIFY(writeRaw(target, "the last whole write"));
        const QByteArray bytes = pattern(200000, 5);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            SafeFileWriter::setFault({SafeFileWriter::Fault::Killed, 0, 42, QString()});
            SafeFileWriter::writeFile(target, bytes);
            ::_exit(1);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 42);
        const QStringList left = entries(m_folder);
        QCOMPARE(left.size(), 2);
        QCOMPARE(left.last(), QStringLiteral("members.xlsx"));
        QVERIFY2(SafeFileWriter::isLeftoverName(left.first(), QStringLiteral("members.xlsx")), qPrintable(left.first()));
        QCOMPARE(readAll(m_folder + QLatin1Char('/') + left.first()), bytes);
        QCOMPARE(readAll(target), QByteArray("the last whole write"));

        QString why;
        QVERIFY2(SafeFileWriter::writeFile(target, "written again", &why), qPrintable(why));
        QCOMPARE(entries(m_folder), QStringList{QStringLiteral("members.xlsx")});
        QCOMPARE(readAll(target), QByteArray("written again"));
    }

    // Only this writer's hidden names that no writer holds are cleared: not
    // another target's (the next write of that one clears it), not a file a
    // writer still has open, not other hidden files, not through links; and
    // a folder is cleared of all of them only when asked to.
    void onlyUnheldLeftoversOfTheWriterGo()
    {
        const QString sub = m_folder + QStringLiteral("/pdf/17");
        QVERIFY(QDir().mkpath(sub));
        QTemporaryDir outside;
        QVERIFY(QFile::link(outside.path(), m_folder + QStringLiteral("/linked")));
        const QStringList kept{".seats.xls.Ab3dE6fG",       // the form of another program
                               ".seats.xls.kel-part-short",  // not eight letters
                               ".seats.xls.kel-part-Ab3dE6f!",
                               "seats.xls.kel-part-Ab3dE6fG",  // not hidden
                               ".report.pdf.kel-part-Zz9yX8wV"};
        for (const QString& name : kept + QStringList{".seats.xls.kel-part-Ab3dE6fG", ".seats.xls.kel-part-00000000"})
            QVERIFY(writeRaw(m_folder + QLatin1Char('/') + name, "left"));
        QVERIFY(writeRaw(sub + QStringLiteral("/.0001.ppm.kel-part-Qq1wW2eE"), "left"));
        QVERIFY(writeRaw(outside.path() + QStringLiteral("/.x.kel-part-Qq1wW2eE"), "left"));
        // A writer at work holds its file.
        const QString held = m_folder + QStringLiteral("/.seats.xls.kel-part-HeLd0000");
        QVERIFY(writeRaw(held, "being written"));
        const int fd = ::open(QFile::encodeName(held).constData(), O_RDONLY);
        QVERIFY(fd >= 0);
        QCOMPARE(::flock(fd, LOCK_EX), 0);

        QCOMPARE(sorted(SafeFileWriter::clearLeftovers(m_folder, QStringLiteral("seats.xls"))),
                 (QStringList{m_folder + QStringLiteral("/.seats.xls.kel-part-00000000"),
                              m_folder + QStringLiteral("/.seats.xls.kel-part-Ab3dE6fG")}));
        QVERIFY(QFile::exists(held));
        QVERIFY(QFile::exists(sub + QStringLiteral("/.0001.ppm.kel-part-Qq1wW2eE")));
        QCOMPARE(sorted(SafeFileWriter::clearLeftovers(m_folder, QString(), true)),
                 sorted({m_folder + QStringLiteral("/.report.pdf.kel-part-Zz9yX8wV"),
                         sub + QStringLiteral("/.0001.ppm.kel-part-Qq1wW2eE")}));
        ::close(fd);
        QVERIFY(QFile::exists(held));
        QVERIFY(QFile::exists(outside.path() + QStringLiteral("/.x.kel-part-Qq1wW2eE")));
        for (const QString& name : kept.mid(0, 4))
            QVERIFY2(QFile::exists(m_folder + QLatin1Char('/') + name), qPrintable(name));
        // Let go, it is a leftover like the others.
        QCOMPARE(SafeFileWriter::clearLeftovers(m_folder), QStringList{held});
    }

    void onlyTheWritersExactNameIsALeftover_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("leftover");
        const QString seats = QStringLiteral("seats.xls");
        QTest::newRow("the writer's name") << ".seats.xls.kel-part-Ab3dE6fG" << seats << true;
        QTest::newRow("the writer's name, any target") << ".seats.xls.kel-part-Ab3dE6fG" << QString() << true;
        QTest::newRow("digits only") << ".seats.xls.kel-part-01234567" << seats << true;
        // Brackets and wildcards are letters of a file name like any other.
        QTest::newRow("a target with brackets") << ".Meeting [2024].kel.kel-part-Ab3dE6fG" << "Meeting [2024].kel"
                                                << true;
        QTest::newRow("a target with wildcards") << ".a*b?.kel.kel-part-Ab3dE6fG" << "a*b?.kel" << true;
        QTest::newRow("another target, as a wildcard would match it") << ".axb!.kel.kel-part-Ab3dE6fG" << "a*b?.kel"
                                                                       << false;
        QTest::newRow("one letter more") << ".seats.xls.kel-part-Ab3dE6fGh" << seats << false;
        QTest::newRow("one letter more, any target") << ".seats.xls.kel-part-Ab3dE6fGh" << QString() << false;
        QTest::newRow("twice the letters") << ".seats.xls.kel-part-Ab3dE6fGAb3dE6fG" << QString() << false;
        QTest::newRow("an ending after it") << ".seats.xls.kel-part-Ab3dE6fG.bak" << QString() << false;
        QTest::newRow("an editor's copy of it") << ".seats.xls.kel-part-Ab3dE6fG~" << QString() << false;
        QTest::newRow("one letter less") << ".seats.xls.kel-part-Ab3dE6f" << QString() << false;
        QTest::newRow("another target") << ".seats.xls.kel-part-Ab3dE6fG" << "members.xlsx" << false;
        QTest::newRow("a target that ends like it") << ".myseats.xls.kel-part-Ab3dE6fG" << seats << false;
        QTest::newRow("no target before the marker") << "..kel-part-Ab3dE6fG" << QString() << false;
    }

    // A leftover has exactly the writer's hidden name: the target's name,
    // the marker and eight letters or digits. A longer name that begins like
    // it is someone's file: no check calls it a leftover, and neither the
    // clearing nor the next write of the target removes it.
    void onlyTheWritersExactNameIsALeftover()
    {
        QFETCH(QString, name);
        QFETCH(QString, target);
        QFETCH(bool, leftover);
        QCOMPARE(SafeFileWriter::isLeftoverName(name, target), leftover);

        const QString path = m_folder + QLatin1Char('/') + name;
        QVERIFY(writeRaw(path, "someone's"));
        const QStringList removed = SafeFileWriter::clearLeftovers(m_folder, target);
        QCOMPARE(removed, leftover ? QStringList{path} : QStringList());
        QCOMPARE(QFile::exists(path), !leftover);
        // The first write into the folder lists it for leftovers too, and a
        // write of the target clears that target's.
        if (leftover)
            QVERIFY(writeRaw(path, "left by a killed writer"));
        QString why;
        const QString written = m_folder + QLatin1Char('/') + (target.isEmpty() ? QStringLiteral("seats.xls") : target);
        QVERIFY2(SafeFileWriter::writeFile(written, "a whole write", &why), qPrintable(why));
        QVERIFY2(SafeFileWriter::writeFile(written, "and another", &why), qPrintable(why));
        QCOMPARE(readAll(written), QByteArray("and another"));
        if (leftover && !target.isEmpty())
            QCOMPARE(entries(m_folder), QStringList{QFileInfo(written).fileName()});
        else if (!leftover)
            QCOMPARE(readAll(path), QByteArray("someone's"));
    }

    void replacesWhole()
    {
        const QString target = m_folder + QStringLiteral("/report.pdf");
        QVERIFY(writeRaw(target, "old"));
        QVERIFY(::chmod(QFile::encodeName(target).constData(), 0640) == 0);
        const QByteArray bytes = pattern(150000, 9);
        QString why;
        bool existed = false;
        QVERIFY2(SafeFileWriter::writeFile(target, bytes, &why, &existed), qPrintable(why));
        QVERIFY(existed);
        QCOMPARE(readAll(target), bytes);
        struct stat st;
        QVERIFY(::stat(QFile::encodeName(target).constData(), &st) == 0);
        QCOMPARE(int(st.st_mode & 07777), 0640);

        const QString link = m_folder + QStringLiteral("/latest.pdf");
        QVERIFY(QFile::link(target, link));
        QVERIFY2(writeStreamed(link, "through the link", &why), qPrintable(why));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(readAll(target), QByteArray("through the link"));

        const QString newFile = m_folder + QStringLiteral("/new.xlsx");
        QVERIFY(SafeFileWriter::writeFile(newFile, QByteArray(), &why, &existed));
        QVERIFY(!existed);
        QVERIFY(QFileInfo(newFile).isFile());
        QCOMPARE(QFileInfo(newFile).size(), 0);

        QVERIFY(QDir().mkpath(m_folder + QStringLiteral("/folder.kel")));
        QVERIFY(!SafeFileWriter::writeFile(m_folder + QStringLiteral("/folder.kel"), bytes, &why));
        QCOMPARE(why, QStringLiteral("Is a directory"));
        QVERIFY(!SafeFileWriter::writeFile(m_folder + QStringLiteral("/gone/x.kel"), bytes, &why));
        QCOMPARE(why, QStringLiteral("No such file or directory"));
        QCOMPARE(entries(m_folder), QStringList({QStringLiteral("folder.kel"), QStringLiteral("latest.pdf"),
                                                 QStringLiteral("new.xlsx"), QStringLiteral("report.pdf")}));
    }

    // The ini text is what QSettings itself writes for the same file and
    // values: keys the file held stay, the values set replace theirs.
    void iniTextIsQSettingsOwn()
    {
        const QByteArray before = "[config]\nHostIP=10.0.0.9\nVoteSum=3\nUnknownKey=kept as it was\n\n[other]\nx=1\n";
        const QString ours = m_folder + QStringLiteral("/HostInfor.ini");
        const QString qts = m_folder + QStringLiteral("/qt.ini");
        QVERIFY(writeRaw(ours, before));
        QVERIFY(writeRaw(qts, before));
        QVariantMap values;
        values.insert(QStringLiteral("/config/HostIP"), QStringLiteral("127.0.0.1"));
        values.insert(QStringLiteral("/config/VoteSum"), 1);
        values.insert(QStringLiteral("/config/EnableSpeaker"), true);
        values.insert(QStringLiteral("/window/geometry"), QByteArray("\x01\x00\xff;=,\"", 8));
        QString why;
        QVERIFY2(IniFile::write(ours, values, &why), qPrintable(why));
        {
            QSettings direct(qts, QSettings::IniFormat);
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                direct.setValue(it.key(), it.value());
        }
        QCOMPARE(readAll(ours), readAll(qts));
        QSettings back(ours, QSettings::IniFormat);
        QCOMPARE(back.value(QStringLiteral("config/UnknownKey")).toString(), QStringLiteral("kept as it was"));
        QCOMPARE(back.value(QStringLiteral("window/geometry")).toByteArray(), QByteArray("\x01\x00\xff;=,\"", 8));
    }

    // The ini text is made on the temporary folder's disk; when that is full,
    // QSettings may leave a cut text there and call it written. The text is
    // read back before it replaces anything, so the ini stays as it was.
    void iniMadeOnAFullDisk_data()
    {
        QTest::addColumn<QByteArray>("before"); // empty: no ini yet
        QTest::addColumn<QString>("reason");
        QTest::newRow("a new ini") << QByteArray() << QStringLiteral("does not read back as it was set");
        QTest::newRow("over an ini") << QByteArray("[config]\nHostIP=127.0.0.1\n[window]\ngeometry=").append(5000, 'o')
                                     << QStringLiteral("No space left on device");
    }

    void iniMadeOnAFullDisk()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, reason);
        KelTest::SmallDisk disk(64 * 1024);
        if (!disk.isValid())
            QSKIP(qPrintable(disk.why()));
        const QString path = m_folder + QStringLiteral("/HostInfor.ini");
        if (!before.isEmpty())
            QVERIFY(writeRaw(path, before));
        // Room for a block of a text of two: QSaveFile's last flush is short.
        QVERIFY(disk.leaveFree(4096));
        const QByteArray tmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(disk.path()));
        QString why;
        const bool ok = IniFile::write(path, {{QStringLiteral("/window/geometry"), QByteArray(6000, 'g')}}, &why);
        qputenv("TMPDIR", tmp);
        QVERIFY(!ok);
        QVERIFY2(why.contains(reason), qPrintable(why));
        QCOMPARE(readAll(path), before);
        QCOMPARE(QFileInfo::exists(path), !before.isEmpty());
        QCOMPARE(entries(disk.path()), QStringList{QStringLiteral(".filler-1")});
    }

    // A failing write of the ini keeps it as it was, with the reason.
    void iniFailureKeepsTheFile_data()
    {
        QTest::addColumn<int>("call");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("reason");
        QTest::newRow("full disk") << int(SafeFileWriter::Fault::Write) << ENOSPC
                                   << QStringLiteral("No space left on device");
        QTest::newRow("sync fails") << int(SafeFileWriter::Fault::Sync) << EIO << QStringLiteral("Input/output error");
    }

    void iniFailureKeepsTheFile()
    {
        QFETCH(int, call);
        QFETCH(int, error);
        QFETCH(QString, reason);
        const QString path = m_folder + QStringLiteral("/HostInfor.ini");
        const QByteArray before = "[config]\nHostIP=127.0.0.1\n";
        QVERIFY(writeRaw(path, before));
        // The text is made elsewhere; the fault is in the writing of the file.
        SafeFileWriter::setFault({SafeFileWriter::Fault::Call(call), 0, error, m_folder});
        QString why;
        QVERIFY(!IniFile::write(path, {{QStringLiteral("/config/HostIP"), QStringLiteral("127.0.0.2")}}, &why));
        QCOMPARE(why, reason);
        QCOMPARE(readAll(path), before);
        QCOMPARE(entries(m_folder), QStringList{QStringLiteral("HostInfor.ini")});
    }
};

QTEST_GUILESS_MAIN(TestSafeFileWriter)
#include "tst_safefilewriter.moc"
