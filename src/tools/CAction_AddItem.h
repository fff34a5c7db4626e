#ifndef KEL_TOOLS_CACTION_ADDITEM_H
#define KEL_TOOLS_CACTION_ADDITEM_H

#include "scene/IActionBase.h"

#include <QList>
#include <QPointer>

class CArrangeItem;
class CArrangeScene;

// Items that were added to the current scene (placed, copied, repeated).
// Undo takes them off the scene without freeing them, so redo brings the
// same objects back; if the command is dropped while they are off, it
// frees them.
class CAction_AddItem : public IActionBase
{
public:
    explicit CAction_AddItem(const QList<CArrangeItem*>& items);
    ~CAction_AddItem() override;

    void redo() override;
    void undo() override;

    QPointer<CArrangeScene> m_pScene;
    QList<QPointer<CArrangeItem>> m_items;

private:
    bool m_bApplied;
};

#endif
