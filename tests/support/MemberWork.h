#ifndef KEL_TESTS_MEMBERWORK_H
#define KEL_TESTS_MEMBERWORK_H

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace MemberTest {

// What the operator's work on the members consists of: every member in list
// order with its key and every field ("key:id:name:career:photo:other:seat"),
// who sits where ("seat=key"), and every file of the photo folder with its
// bytes.
struct Work
{
    QStringList members;
    QStringList seats;
    QMap<QString, QByteArray> photos;

    bool operator==(const Work& o) const { return members == o.members && seats == o.seats && photos == o.photos; }
    QString describe() const;
};

Work work();

// The meeting's project.db in the working folder.
QString databasePath();
// The meeting's save as far as the members go: the photo folder told before
// and after, as the project's save tells it.
bool saveMembers();

}

#endif
