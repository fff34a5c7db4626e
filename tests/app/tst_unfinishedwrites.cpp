// What a program killed in the middle of writing a file leaves under the
// checked writer's hidden name is cleared when the program next starts: in
// the folders the program owns, and beside the packages it knows. The
// operator's own folders keep everything else; the targets stay as the last
// whole write left them.

#include "support/KelTestSupport.h"

#include "app/DataPlaces.h"
#include "app/Globals.h"
#include "app/RecentProjects.h"
#include "app/Startup.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

}

class TestUnfinishedWrites : public QObject
{
    Q_OBJECT
    QTemporaryDir m_program;  // the program's folder, with its data and ini files
    QTemporaryDir m_operator; // the operator's documents

    QString program(const QString& rel) const { return m_program.filePath(rel); }
    QString documents(const QString& rel) const { return m_operator.filePath(rel); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_program.isValid());
        QVERIFY(m_operator.isValid());
        QLoggingCategory::setFilterRules(QStringLiteral("kel.files.warning=false"));
    }

    // The start as the program makes it, over the files a kill left: each
    // leftover of the writer in the program's folders, and each beside a
    // package the program knows under that package's name, is gone; the
    // targets and everything else are as they were.
    void theStartClearsWhatAKillLeft()
    {
        const QList<QPair<QString, QByteArray>> targets = {
            {program("HostInfor.ini"), "[config]\nHostIP=127.0.0.1\n"},
            {program("RecentProjects.ini"), QByteArray()},
            {program("Project/Photo/12.jpg"), "photo"},
            {program("Project/pdf/17/0001.ppm"), "page"},
            {program("InstallerData/Install.db"), "layout"},
            {documents("meetings/day.kel"), "package"},
            {documents("layouts/hall.Ikel"), "layout package"},
            {documents("meetings/members.xlsx"), "export"},
            {documents("elsewhere/report.pdf"), "report"},
        };
        for (const auto& [path, bytes] : targets) {
            if (!bytes.isEmpty())
                writeFile(path, bytes);
        }
        const QString recent = program("RecentProjects.ini");
        QVERIFY(RecentProjects::add(documents("meetings/day.kel"), recent));
        QVERIFY(RecentProjects::setCurrent(true, documents("layouts/hall.Ikel"), recent));
        const QByteArray recentBytes = readAll(recent);

        const QStringList cleared = {
            program(".HostInfor.ini.kel-part-Ab3dE6fG"),
            program("Project/Photo/.12.jpg.kel-part-00000000"),
            program("Project/pdf/17/.0001.ppm.kel-part-Qq1wW2eE"),
            program("InstallerData/.Install.db.kel-part-zzzzzzzz"),
            documents("meetings/.day.kel.kel-part-Mm3nN4bB"),
            documents("layouts/.hall.Ikel.kel-part-Mm3nN4bB"),
        };
        const QStringList kept = {
            // The operator's folder beside a known package: only that
            // package's leftovers are the program's business there.
            documents("meetings/.members.xlsx.kel-part-Ab3dE6fG"),
            documents("elsewhere/.report.pdf.kel-part-Ab3dE6fG"),
            // Hidden files that are not the writer's.
            program(".HostInfor.ini.swp"),
            program("Project/.day.kel.Ab3dE6fG"),
        };
        for (const QString& path : cleared + kept)
            writeFile(path, "a whole new file");

        prepareProgramStart(DataPlaces::flat(m_program.path()));

        for (const QString& path : cleared)
            QVERIFY2(!QFile::exists(path), qPrintable(path));
        for (const QString& path : kept)
            QVERIFY2(QFile::exists(path), qPrintable(path));
        for (const auto& [path, bytes] : targets) {
            if (!bytes.isEmpty())
                QCOMPARE(readAll(path), bytes);
        }
        QCOMPARE(readAll(recent), recentBytes);
    }
};

QTEST_MAIN(TestUnfinishedWrites)
#include "tst_unfinishedwrites.moc"
