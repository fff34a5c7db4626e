#ifndef KEL_MEMBERS_MEMBERPHOTOIMPORT_H
#define KEL_MEMBERS_MEMBERPHOTOIMPORT_H

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class CMember;
class MemberPhotoCopies;
class QWidget;

// The photo import of the member dialogs: each picture goes to the member
// its file is named after.
namespace MemberPhotoImport {

// The name a picture file gives: its file name cut before the last "."
// (the whole file name when it has none), whitespace around it aside.
QString pictureName(const QString& path);

// Which member each picture is for. A picture's name is looked for among
// the members' names as it stands, then, when no name is the same, with
// case and character width (full-width letters and digits) aside; only a
// name that fits exactly one member gives the picture to that member.
struct Plan
{
    QList<QPair<QString, CMember*>> matched; // picture path, its member
    QStringList unmatched;                   // fit no member
    QStringList ambiguous;                   // fit several members
    QStringList repeated;                    // for a member an earlier picture went to
};
Plan plan(const QStringList& paths, const QList<CMember*>& members);

struct Outcome
{
    QList<CMember*> attached;
    QList<CMember*> added;
    QStringList unwritten; // could not be written into the photo folder
    QString writeError;    // the system's reason, for the first of them
};

// Gives each matched picture, as a JPEG in the photo folder, to its member
// (the member's previous photo file goes aside) and, with addUnmatched,
// makes a member of each unmatched picture, named after it. The pictures
// were copied beforehand: each path's copy is copies' number
// copyOf.value(path). One undo step with that text. The photos are named
// beside the window and the members changed in slices between its events,
// under a progress dialog over parent without Cancel.
Outcome apply(const Plan& plan, bool addUnmatched, const QString& stepText, MemberPhotoCopies& copies,
              const QHash<QString, int>& copyOf, QWidget* parent = nullptr,
              const QString& progressTitle = QString());

}

#endif
