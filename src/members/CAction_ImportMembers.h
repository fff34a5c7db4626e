#ifndef KEL_MEMBERS_CACTION_IMPORTMEMBERS_H
#define KEL_MEMBERS_CACTION_IMPORTMEMBERS_H

#include "members/CMemberAction.h"
#include "members/MemberStore.h"
#include "members/PhotoFolder.h"
#include "platform/widgets/WorkProgress.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

class CMember;
class MemberPhotoCopies;

// An import of members as one step: rows of a workbook added to the list or
// put in its place, the seat-person table bound, pictures given to their
// members. The step keeps each member it changed as a record on both sides
// (its key, ID, fields, seat and place in the list), the seats its own work
// set and the units' texts. Undo brings back the members as they were (the
// same keys and IDs), gives each seat the import set the member it had,
// and the photo files byte for byte; redo puts back what the import made.
// A seat that someone else has taken since (a member card read at a unit,
// also while the import ran) keeps its member either way. Photo files
// that the side shown does not hold are set aside in the photo folder's
// keeping (PhotoFolder) until the step goes, and removed at the save after
// that. A hall of members is undone and redone in slices between the
// window's events, under the imports' progress dialog.
class CAction_ImportMembers : public CMemberAction
{
    Q_DECLARE_TR_FUNCTIONS(CAction_ImportMembers)

public:
    using UnitTexts = std::array<QString, 3>;

    // Watches one import from before its first change until it is recorded.
    // Its end records the step if finish was not called. The seats and
    // members the step holds are those the import changed through own,
    // ownInSlices and takeAll: an import makes its changes there.
    //
    // What it does with the photo folder (takeAllPhotos, setPhotoAside,
    // place, bringBack) may run on a worker thread while the window's thread
    // leaves the recorder and the member list alone: it reads the members'
    // photos as they were when the recorder was made, with those given since
    // through notePhoto.
    class Recorder
    {
    public:
        // With unitTexts the units' name-card texts belong to the step too.
        explicit Recorder(bool unitTexts = false);
        ~Recorder();
        Recorder(const Recorder&) = delete;
        Recorder& operator=(const Recorder&) = delete;

        // Runs a piece of the import's own work on the window's thread:
        // what it changes of the member list and the seats is the step's.
        // Whatever changes them between the pieces (a member card read at a
        // unit while the work turns the window's events) is not, and stays
        // when the step is undone.
        void own(const std::function<void()>& work);
        // The same, one call a member, in slices between the window's events.
        void ownInSlices(WorkProgress::Control& control, int count, const std::function<void(int)>& each);

        // For an import that puts its members in place of the list: every
        // member leaves the list and its seat (takeAllPhotos has set their
        // photo files aside), the member steps of every page are dropped (as
        // emptying the list drops them) and member IDs start again.
        void takeAll();
        // The photo files of the members listed when the recorder was made
        // go aside, in one entry of the photo folder's journal.
        void takeAllPhotos();
        // Sets the member's photo file aside before the member is given
        // another; a file that another listed member shows stays. Returns
        // the ticket of the file set aside (0 when none).
        PhotoFolder::Ticket setPhotoAside(const CMember* member);
        // The member's photo is that one from now on (the member itself is
        // given it later, on the window's thread).
        void notePhoto(const CMember* member, const QString& photoName);
        // Puts a file set aside back, for a member whose new picture could
        // not be written after all.
        void bringBack(PhotoFolder::Ticket ticket);
        // Places a written copy under the first free name for base (base
        // gets "(n)" when needed); the new file is the step's.
        bool place(MemberPhotoCopies& copies, int copy, QString& base);
        // Records the step under that undo text on the current page's
        // history; null when the import changed nothing.
        CAction_ImportMembers* finish(const QString& text);

    private:
        QString photoOf(MemberKey key) const;
        bool sharedWithOthers(MemberKey key);

        QList<MemberRecord> m_before;
        QHash<MemberKey, int> m_beforeAt;
        MemberJournal m_journal;
        int m_nCounter = 1;
        // Files set aside, in the order they went.
        QList<QPair<QString, PhotoFolder::Ticket>> m_aside;
        // New files placed by the import.
        QStringList m_placed;
        QHash<QString, QList<MemberKey>> m_photoUsers;
        QHash<MemberKey, QString> m_newPhotos;
        bool m_bAllPhotosTaken = false;
        bool m_bUsersListed = false;
        bool m_bUnitTexts = false;
        std::vector<UnitTexts> m_units;
        bool m_bReplaced = false;
        bool m_bFinished = false;
    };

    ~CAction_ImportMembers() override;

    void redo() override;
    void undo() override;
    QString toldAfter(bool undone) const override;

    // The side shown: 0 before the import, 1 after it.
    int side() const { return m_nSide; }
    // The photo files of a side that are set aside while the other shows.
    QStringList filesAside(int side) const;
    int entryCount() const { return int(m_entries.size()); }

private:
    struct Entry
    {
        MemberKey key = 0;
        std::array<MemberRecord, 2> record;
        std::array<bool, 2> listed{{false, false}};
    };
    // A photo file of one side: set aside (ticket) while the other side
    // shows, in the photo folder (ticket 0) while its side shows.
    struct PhotoFile
    {
        QString name;
        PhotoFolder::Ticket ticket = 0;
    };

    CAction_ImportMembers();
    void apply(int side);
    // Gives a seat the import changed the member of that side, unless
    // someone else took or emptied it since. True when the seat got a
    // member.
    bool seat(MemberStore& store, int side, int seatId);

    QList<Entry> m_entries;
    // Seat id -> its member before the import and after it.
    QMap<int, std::array<MemberKey, 2>> m_seats;
    std::array<QList<PhotoFile>, 2> m_photos;
    std::array<int, 2> m_counters{{1, 1}};
    QMap<int, std::array<UnitTexts, 2>> m_unitTexts;
    int m_nSide = 1;
    // What the last undo or redo did, for the status line.
    QString m_strTold;
};

#endif
