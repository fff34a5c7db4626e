#include "support/KelTestSupport.h"

#include "app/CZipFileMgr.h"
#include "app/ErrorReport.h"
#include "app/Globals.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

// Packages as an attacker or a damaged disk would make them, each opened
// over a working folder whose files must survive every failure.
namespace {

QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, reinterpret_cast<uchar*>(b.data()));
    return b;
}

QByteArray record(const QByteArray& name, const QByteArray& data)
{
    return le32(quint32(name.size())) + name + le32(quint32(data.size())) + data;
}

void writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    f.write(data);
}

// Every entry below a folder without following links: "name=bytes" for
// files, "name->target" for links.
QStringList snapshot(const QString& root)
{
    QStringList out;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        const QString rel = QDir(root).relativeFilePath(path);
        if (info.isSymLink()) {
            out.append(rel + "->" + info.symLinkTarget());
        } else if (info.isFile()) {
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            out.append(rel + "=" + QString::fromLatin1(f.readAll()));
        }
    }
    out.sort();
    return out;
}

enum Setup { NoLink, HiddenLink, VisibleLink, DeepLink, HiddenFile };

} // namespace

class TestHostilePackages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_programDir.isValid());
        KelTest::initGlobals(m_programDir);
    }
    void hostilePackageOverSentinel_data();
    void hostilePackageOverSentinel();
    void sizeFieldIsReadUnsigned_data();
    void sizeFieldIsReadUnsigned();

private:
    QTemporaryDir m_programDir;
};

void TestHostilePackages::hostilePackageOverSentinel_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<QByteArray>("package");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("message");

    const QByteArray db = record("project.db", "NEW-DB");
    QTest::newRow("hidden link to a folder outside")
        << int(HiddenLink) << (db + record(".lnk\\x", "EVIL")) << false << "is a link";
    // A visible link is an old file: it is moved aside with the others, and
    // the entry then makes a real folder in its place.
    QTest::newRow("visible link to a folder outside")
        << int(VisibleLink) << (db + record("lnk\\x", "NEW-X")) << true << QString();
    QTest::newRow("link one level deeper")
        << int(DeepLink) << (db + record(".cfg\\sub\\x", "EVIL")) << false << "is a link";
    QTest::newRow("hidden file where a folder must be")
        << int(HiddenFile) << (db + record(".f\\x", "EVIL")) << false << "is not a folder";
    QTest::newRow("size of 3 GiB")
        << int(NoLink) << (db + le32(7) + "big.bin" + le32(0xC0000000u) + record("../x", "EVIL")) << false
        << "3221225472 bytes";
    QTest::newRow("size of 0xFFFFFFFF")
        << int(NoLink) << (db + le32(7) + "big.bin" + le32(0xFFFFFFFFu) + record("x", "EVIL")) << false
        << "4294967295 bytes";
    QTest::newRow("two unsafe entries among good ones")
        << int(NoLink) << (record("..\\evil", "EVIL") + db + record("C:\\evil", "EVIL") + record("Photo\\p.jpg", "P"))
        << true << "2 entries skipped";
}

void TestHostilePackages::hostilePackageOverSentinel()
{
    QFETCH(int, setup);
    QFETCH(QByteArray, package);
    QFETCH(bool, opens);
    QFETCH(QString, message);

    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString root = work.path() + '/';
    const QString target = root + "Project/";
    const QString outside = root + "outside/";
    QVERIFY(QDir().mkpath(outside));
    writeFile(outside + "keep.txt", "OUTSIDE");
    writeFile(target + "project.db", "OLD-DB");
    writeFile(target + "Photo/a.jpg", "OLD-A");
    switch (Setup(setup)) {
    case HiddenLink: QVERIFY(QFile::link(outside, target + ".lnk")); break;
    case VisibleLink: QVERIFY(QFile::link(outside, target + "lnk")); break;
    case DeepLink:
        QVERIFY(QDir().mkpath(target + ".cfg"));
        QVERIFY(QFile::link(outside, target + ".cfg/sub"));
        break;
    case HiddenFile: writeFile(target + ".f", "HIDDEN"); break;
    case NoLink: break;
    }
    writeFile(root + "p.kel", package);
    const QStringList before = snapshot(target);
    const QStringList outsideBefore = snapshot(outside);

    QStringList reports;
    const ErrorReportHandler previous = setErrorReportHandler(
        [&](const QString& title, const QString& text) { reports.append(title + '|' + text); });
    const bool ok = CZipFileMgr().openPackage(root + "p.kel", target);
    setErrorReportHandler(previous);

    QCOMPARE(ok, opens);
    QCOMPARE(snapshot(outside), outsideBefore);
    if (!message.isEmpty()) {
        QCOMPARE(reports.size(), 1);
        QVERIFY2(reports.first().contains(message), qPrintable(reports.first()));
    }
    if (!opens) {
        QCOMPARE(snapshot(target), before);
        return;
    }
    const QStringList after = snapshot(target);
    QVERIFY2(after.contains("project.db=NEW-DB"), qPrintable(after.join(", ")));
    QVERIFY(!after.contains("Photo/a.jpg=OLD-A"));
    QVERIFY(after.filter("EVIL").isEmpty());
    if (Setup(setup) == VisibleLink) {
        QVERIFY(!QFileInfo(target + "lnk").isSymLink());
        QVERIFY(after.contains("lnk/x=NEW-X"));
    }
}

void TestHostilePackages::sizeFieldIsReadUnsigned_data()
{
    QTest::addColumn<quint32>("size");
    QTest::addColumn<bool>("readable");
    QTest::newRow("2 GiB - 1 (largest the writer makes), cut short") << 0x7FFFFFFFu << true;
    QTest::newRow("2 GiB") << 0x80000000u << false;
    QTest::newRow("3 GiB") << 0xC0000000u << false;
    QTest::newRow("0xFFFFFFFF") << 0xFFFFFFFFu << false;
}

void TestHostilePackages::sizeFieldIsReadUnsigned()
{
    QFETCH(quint32, size);
    QFETCH(bool, readable);
    QTemporaryDir work;
    const QString root = work.path() + '/';
    // The bytes behind the size look like a record of their own; they must
    // never be taken as one.
    writeFile(root + "s.kel", record("a.txt", "A") + le32(7) + "big.bin" + le32(size) + record("b.txt", "B"));
    QString error;
    QCOMPARE(CZipFileMgr().unpack(root + "s.kel", root + "out", &error), -1);
    QVERIFY(!QFile::exists(root + "out/b.txt"));
    QVERIFY(!QFile::exists(root + "out/big.bin"));
    QCOMPARE(QFile::exists(root + "out/a.txt"), true);
    // A size the format allows is read as data and found cut; a larger one
    // is refused before any of its bytes are read.
    QVERIFY2(error.contains(readable ? "ends inside a record" : "more than a package can carry"), qPrintable(error));
}

QTEST_MAIN(TestHostilePackages)
#include "tst_hostilepackages.moc"
