#ifndef KEL_TOOLS_CACTION_DELETEITEM_H
#define KEL_TOOLS_CACTION_DELETEITEM_H

#include "scene/IActionBase.h"

#include <QMap>
#include <QPointer>

class QGraphicsItem;
class CArrangeScene;

// Items taken off a scene, each with the seat id it held (0 for items that
// are not seats). The items stay alive so undo can put the same objects back.
class CAction_DeleteItem : public IActionBase
{
public:
    explicit CAction_DeleteItem(QMap<QGraphicsItem*, int> items);

    void redo() override;
    void undo() override;

    QMap<QGraphicsItem*, int> m_items;
    QPointer<CArrangeScene> m_pScene;
};

#endif
