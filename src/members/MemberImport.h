#ifndef KEL_MEMBERS_MEMBERIMPORT_H
#define KEL_MEMBERS_MEMBERIMPORT_H

#include "members/MemberSheetImport.h"

#include <QList>
#include <QSet>
#include <QString>

class CArrangeView;
class CMember;
class QWidget;

// What "Add Import" and "Recover Import" do with the rows read from a
// worksheet, once the operator has answered: the members made, updated or
// put in place of the list, seated, with their pictures copied into the
// photo folder, as one undo step.
namespace MemberImport {

// For each row, the listed member it names, or null. The name alone
// decides (whitespace around it aside): a sheet imported again, or put
// right, names the same people with other positions, seats or pictures.
// Rows and members of one name pair up in order, so two people of one name
// in both stay two, and a third such row is a new member.
QList<CMember*> listedMembers(const QList<MemberSheetImport::Row>& rows, const QList<CMember*>& members);

// What becomes of a row that names a listed member.
enum class Listed { Update, Skip, AddAnyway };

// The seats the rows' seat numbers would take from members of the list who
// hold them, as apply would seat them (a member a row updates keeps a seat
// it holds itself). None when the rows replace the list.
QSet<int> heldSeats(const QList<MemberSheetImport::Row>& rows, const QList<CMember*>& listed, Listed how,
                    bool replace);

struct Outcome
{
    QList<CMember*> added;
    int updated = 0;
    int skipped = 0;
    // Members of the same name as a listed one, added all the same.
    int doubled = 0;
    // Seat numbers on no page: new members hold them all the same, listed
    // ones keep their seats.
    int unplaced = 0;
    // New members whose picture is no picture (they get the default).
    int pictureless = 0;
    // Updated members whose row names a picture that could not be copied;
    // they keep their photo.
    int photosKept = 0;
    // Pictures that could not be written into the photo folder (new members
    // get the default, updated ones keep their photo), and the system's
    // reason.
    int unwritten = 0;
    QString writeError;
    // Photo files written into the photo folder.
    int photosCopied = 0;
    // Rows whose seat was left with the member who held it: new members
    // have no seat, updated ones keep theirs.
    int keptHeld = 0;
    // The operator cancelled while the pictures were copied: nothing changed.
    bool cancelled = false;
};

// The rows become members, in one undo step with that text. With replace
// they take the place of the whole list (listed is then not looked at);
// otherwise each row that names a listed member (listed, as
// listedMembers gives it) is dealt with as how says: Update gives the member
// the position, seat number and picture its row has (what the row leaves
// empty stays), and the member keeps its ID. Seat numbers seat members on
// the seats of the pages at once; the pages' seats are repainted. The
// pictures are copied first, beside the window with a progress dialog over
// parent whose Cancel leaves everything as it was and records no step; the
// member list, the seats and the photo folder's names change after that,
// without Cancel: the photos are named beside the window, the members
// added and seated in slices between the window's events, under a dialog
// that keeps the operator from changing them meanwhile. With keepHeld the
// seats heldSeats gives stay with their members.
Outcome apply(const QList<MemberSheetImport::Row>& rows, const QList<CMember*>& listed, Listed how, bool replace,
              const QString& defaultPicture, const QList<CArrangeView*>& pages, const QString& stepText,
              QWidget* parent = nullptr, const QString& progressTitle = QString(), bool keepHeld = false);

}

#endif
