#ifndef KEL_TOOLS_CACTION_SETSEATBYID_H
#define KEL_TOOLS_CACTION_SETSEATBYID_H

#include "scene/IActionBase.h"

#include <QList>
#include <QPointer>

class CArrangeScene;
class CArrangeSeat;

// A renumbering of one or more seats. Each entry is recorded just before its
// seat takes the new id, after the earlier entries of the same edit were
// applied, so a seat's old id is the id it had at that moment.
class CAction_SetSeatByID : public IActionBase
{
public:
    struct Entry
    {
        CArrangeSeat* holder = nullptr; // held the new id when recorded, or none
        CArrangeSeat* seat = nullptr;   // the seat renumbered
        int oldId = 0;                  // 0 for a seat without a number
        int newId = 0;
    };

    // The entries in recording order.
    explicit CAction_SetSeatByID(const QList<Entry>& entries);

    // Redo applies the entries in recording order.
    void redo() override;
    // Undo walks them in reverse: forward, a seat that gave its number to an
    // earlier seat of the same edit would lose its own one again.
    void undo() override;

    int count() const { return int(m_entries.size()); }

private:
    struct Held
    {
        QPointer<CArrangeSeat> holder;
        QPointer<CArrangeSeat> seat;
        int oldId = 0;
        int newId = 0;
    };
    QList<Held> m_entries;
};

// Gives the seat the id as one undo step; a seat that held the id is left
// without one.
void giveSeatId(CArrangeScene* scene, CArrangeSeat* seat, int newId);

#endif
