#ifndef KEL_MEMBERS_CACTION_IMPORTMEMBERS_H
#define KEL_MEMBERS_CACTION_IMPORTMEMBERS_H

#include "members/CMemberAction.h"
#include "members/PhotoFolderIndex.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

class CMember;
class PhotoStash;

// An import of members as one step: rows of a workbook added to the list or
// put in its place, the seat-person table bound, pictures given to their
// members. Undo brings back the member list as it was (the same members, so
// their IDs, seats and records stay theirs), the seat bindings and the
// photo files byte for byte; redo puts back what the import made. Photo
// files that the side shown does not hold are kept aside until the step is
// dropped.
class CAction_ImportMembers : public CMemberAction
{
public:
    // One member's record on one side of the step.
    struct Fields
    {
        QString name;
        QString career;
        QString photo;
        QString other;
        int seatId = 0;
        bool operator==(const Fields& o) const
        {
            return seatId == o.seatId && name == o.name && career == o.career && photo == o.photo && other == o.other;
        }
        bool operator!=(const Fields& o) const { return !(*this == o); }
    };
    using UnitTexts = std::array<QString, 3>;

    // Watches one import from before its first change until it is recorded.
    // Its end records the step if finish was not called.
    //
    // What it does with the photo folder (setPhotoAside, bringBack,
    // moveTakenPhotos, photoIndex) may run on a worker thread while the
    // window's thread leaves the recorder and the member list alone: it
    // reads the members' photos as they were when the recorder was made,
    // with those given since through notePhoto.
    class Recorder
    {
    public:
        // With unitTexts the units' name-card texts belong to the step too.
        explicit Recorder(bool unitTexts = false);
        ~Recorder();
        Recorder(const Recorder&) = delete;
        Recorder& operator=(const Recorder&) = delete;

        // For an import that puts its members in place of the list: every
        // member leaves the list and its seat, its photo file goes aside
        // (unless takeAllPhotos set it aside already), the member steps of
        // every page are dropped (as emptying the list drops them) and
        // member IDs start again.
        void takeAll();
        // The photo files of the members listed when the recorder was made
        // go aside, as takeAll sets them aside.
        void takeAllPhotos();
        // Sets the member's photo file aside before the member is given
        // another; a file that another listed member shows stays. Returns
        // the name of the file set aside (empty when none).
        QString setPhotoAside(const CMember* member);
        // The member's photo is that one from now on (the member itself is
        // given it later, on the window's thread).
        void notePhoto(const CMember* member, const QString& photoName);
        // Puts a file set aside back, for a member whose new picture could
        // not be written after all.
        void bringBack(const QString& fileName);
        // The photo folder as it is now, listed once when the recorder was
        // made and kept up to date by it; new photos take their names here.
        PhotoFolderIndex& photoIndex() { return m_index; }
        // Records the step under that undo text on the current page's
        // history; null when the import changed nothing.
        CAction_ImportMembers* finish(const QString& text);

    private:
        bool takeAside(const QString& fileName);
        QString photoOf(const CMember* member) const;
        QString photoFileOf(const CMember* member) const;
        bool sharedWithOthers(const CMember* member);

        QList<CMember*> m_before;
        PhotoFolderIndex m_index;
        QHash<CMember*, Fields> m_fields;
        std::vector<CMember*> m_seats;
        int m_nCounter = 1;
        QSet<QString> m_files;
        QStringList m_aside;
        QSet<QString> m_asideSet;
        QHash<QString, QList<const CMember*>> m_photoUsers;
        QHash<const CMember*, QString> m_newPhotos;
        bool m_bAllPhotosTaken = false;
        bool m_bUsersListed = false;
        bool m_bUnitTexts = false;
        std::vector<UnitTexts> m_units;
        std::unique_ptr<PhotoStash> m_pStash;
        bool m_bReplaced = false;
        bool m_bFinished = false;
    };

    ~CAction_ImportMembers() override;

    void redo() override;
    void undo() override;

    // The side shown: 0 before the import, 1 after it.
    int side() const { return m_nSide; }
    // The stash's folder (empty when no photo went aside).
    QString keptFolder() const;

private:
    struct Entry
    {
        CMember* member = nullptr;
        std::array<Fields, 2> fields;
        // The list position on each side; -1 when not in the list.
        std::array<int, 2> position{{-1, -1}};
    };

    CAction_ImportMembers();
    void apply(int side);
    void giveOthersFreshIds(int side);

    QList<Entry> m_entries;
    QMap<int, std::array<CMember*, 2>> m_seats;
    std::array<QStringList, 2> m_photoFiles;
    std::array<int, 2> m_counters{{1, 1}};
    QMap<int, std::array<UnitTexts, 2>> m_unitTexts;
    std::unique_ptr<PhotoStash> m_pStash;
    // The list was replaced and IDs started again, so the two sides share IDs.
    bool m_bRenumbered = false;
    int m_nSide = 1;
};

#endif
