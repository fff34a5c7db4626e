#ifndef KEL_TOOLS_CACTION_DELETEITEM_H
#define KEL_TOOLS_CACTION_DELETEITEM_H

#include "scene/IActionBase.h"

#include <QMap>
#include <QPointer>

class CArrangeItem;
class CArrangeScene;
class QGraphicsItem;

// Items that were taken off the current scene, each with the seat id it held
// (0 for items that are not seats). Undo puts the same objects back and
// enters the seats under their ids again.
class CAction_DeleteItem : public IActionBase
{
public:
    explicit CAction_DeleteItem(const QMap<QGraphicsItem*, int>& items);
    ~CAction_DeleteItem() override;

    void redo() override;
    void undo() override;

    struct Entry
    {
        QPointer<CArrangeItem> item;
        int seatId;
    };

    QPointer<CArrangeScene> m_pScene;
    QList<Entry> m_entries;

private:
    bool m_bApplied;
};

#endif
