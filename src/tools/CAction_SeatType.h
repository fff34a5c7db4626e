/*
 * Declares the undo step for seat display modes. The maps may also contain items that are not
 * seats, because apply() checks the type of each entry.
 */
#ifndef KEL_TOOLS_CACTION_SEATTYPE_H
#define KEL_TOOLS_CACTION_SEATTYPE_H

#include "scene/IActionBase.h"

#include <QMap>

class QGraphicsItem;

class CAction_SeatType : public IActionBase
{
public:
    CAction_SeatType(QMap<QGraphicsItem*, int> oldModes, QMap<QGraphicsItem*, int> newModes);

    void redo() override;
    void undo() override;

    QMap<QGraphicsItem*, int> m_oldModes;
    QMap<QGraphicsItem*, int> m_newModes;

private:
    static void apply(const QMap<QGraphicsItem*, int>& modes);
};

#endif
