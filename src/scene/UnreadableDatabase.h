#ifndef KEL_SCENE_UNREADABLEDATABASE_H
#define KEL_SCENE_UNREADABLEDATABASE_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// A project database that cannot be read (not SQLite, damaged, a table the
// program needs taken by something else) would be loaded as an empty project
// and then overwritten by the next save. Such a file is moved out of its
// working folder to "unreadable/" in the program folder before anything
// reads it, the operator is told, and a fresh database takes its place.
class UnreadableDatabase
{
    Q_DECLARE_TR_FUNCTIONS(UnreadableDatabase)
public:
    // Why the file cannot serve as a project database; empty when it can,
    // when it is empty, or when there is none yet.
    static QString problem(const QString& path);

    // Checks the file and sets it aside when it cannot be read. Returns the
    // path it was moved to, or an empty string when it was kept.
    static QString setAside(const QString& path);

    // Both project databases that may sit in a working folder.
    static void setAsideInFolder(const QString& folder);

    // Where set-aside files go: g_strAppDir + "unreadable/".
    static QString folder();

    // Starts checking the given files on a thread of its own, while the
    // program does other things. The next problem() or setAside() of one of
    // them waits for that check and takes its answer when the file is as it
    // was when checked (size, time and journal); otherwise it checks anew.
    static void checkAhead(const QStringList& paths);
    // Waits for the checks nobody asked for; before the application ends.
    static void finishChecksAhead();

private:
    static QString check(const QString& path, const QString& connection);
};

#endif
