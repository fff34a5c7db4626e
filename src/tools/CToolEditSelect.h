#ifndef KEL_TOOLS_CTOOLEDITSELECT_H
#define KEL_TOOLS_CTOOLEDITSELECT_H

#include "tools/CToolSelect.h"

// The selection tool of meeting edit: the scene-layout selection tool with
// the meeting-edit context menu.
class CToolEditSelect : public CToolSelect
{
    Q_OBJECT
public:
    explicit CToolEditSelect(QObject* parent = nullptr);

    void showContextMenu(CArrangeItem* item) override;
};

#endif
