// The checked writer where the system says no: a write-protected file is
// not replaced, and a write-protected folder takes no new file, each with the
// system's own reason, nothing left behind and the old file as it was. The
// writes run as an ordinary user (support/SpareUser.h): root is refused
// nothing, and the suite runs as root in CI.

#include "support/SpareUser.h"

#include "platform/files/SafeFileWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

using KelTest::SpareUser;

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool setMode(const QString& path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

mode_t modeOf(const QString& path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

}

class TestSafeFileWriterPerms : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    int m_nFolder = 0;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The user the writes run as passes through to its own folders.
        QVERIFY(setMode(m_dir.path(), 0711));
    }

    void refusedWhereTheUserMayNotWrite_data()
    {
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<int>("targetMode"); // -1: no target yet
        QTest::addColumn<bool>("written");
        QTest::newRow("write-protected target") << 0755 << 0444 << false;
        QTest::newRow("write-protected folder") << 0555 << 0644 << false;
        QTest::newRow("write-protected folder, no target yet") << 0555 << -1 << false;
        QTest::newRow("both writable") << 0755 << 0644 << true;
        QTest::newRow("writable folder, no target yet") << 0755 << -1 << true;
    }

    // What the user may not replace is refused with the system's reason
    // ("Permission denied"); the target keeps its bytes and its mode, and no
    // file is left beside it. What the user may write is replaced and keeps
    // the mode the old file had.
    void refusedWhereTheUserMayNotWrite()
    {
        QFETCH(int, folderMode);
        QFETCH(int, targetMode);
        QFETCH(bool, written);
        const QString folder = m_dir.filePath(QStringLiteral("folder%1").arg(++m_nFolder));
        QVERIFY(QDir().mkpath(folder));
        const QString target = folder + QStringLiteral("/meeting.kel");
        const QByteArray old("the package as it was");
        QString why;
        if (targetMode >= 0) {
            {
                QFile f(target);
                QVERIFY(f.open(QIODevice::WriteOnly));
                QCOMPARE(f.write(old), old.size());
            }
            QVERIFY2(SpareUser::give(target, &why), qPrintable(why));
            QVERIFY(setMode(target, mode_t(targetMode)));
        }
        QVERIFY2(SpareUser::give(folder, &why), qPrintable(why));
        QVERIFY(setMode(folder, mode_t(folderMode)));
        const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

        const QByteArray fresh(300 * 1024, 'k');
        const QByteArray answer = SpareUser::run([&] {
            QString error;
            bool existed = false;
            const bool ok = SafeFileWriter::writeFile(target, fresh, &error, &existed);
            return QByteArray(ok ? "written|" : "refused|") + (existed ? "existed|" : "new|") + error.toUtf8();
        });
        QVERIFY2(!answer.startsWith("step failed"), answer.constData());
        const QList<QByteArray> parts = answer.split('|');
        QCOMPARE(parts.size(), 3);
        QCOMPARE(parts.at(0), QByteArray(written ? "written" : "refused"));
        QCOMPARE(parts.at(1), QByteArray(targetMode >= 0 ? "existed" : "new"));
        const QStringList after = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        if (written) {
            QVERIFY2(parts.at(2).isEmpty(), parts.at(2).constData());
            QVERIFY(bytesOf(target) == fresh);
            if (targetMode >= 0)
                QCOMPARE(int(modeOf(target)), targetMode);
            QCOMPARE(after, QStringList{QStringLiteral("meeting.kel")});
        } else {
            QCOMPARE(QString::fromUtf8(parts.at(2)), QString::fromLocal8Bit(std::strerror(EACCES)));
            QCOMPARE(after, before);
            if (targetMode >= 0) {
                QCOMPARE(bytesOf(target), old);
                QCOMPARE(int(modeOf(target)), targetMode);
            }
        }
        QVERIFY(setMode(folder, 0755));
    }
};

QTEST_GUILESS_MAIN(TestSafeFileWriterPerms)
#include "tst_safefilewriterperms.moc"
