/*
 * Declares the undoable picture change, which keeps a path per button for each direction.
 */
#ifndef KEL_DEVICES_CACTION_BTNPIXMAP_H
#define KEL_DEVICES_CACTION_BTNPIXMAP_H

#include "scene/IActionBase.h"
#include "tools/GuardedEntries.h"
#include <QString>
#include <QMap>

class CArrangeBtnPixmap;
class QGraphicsItem;

// The picture of picture design buttons.
class CAction_BtnPixmap : public IActionBase
{
public:
    CAction_BtnPixmap(const QMap<QGraphicsItem*, QString>& oldValues, const QMap<QGraphicsItem*, QString>& newValues);

    void redo() override;
    void undo() override;

private:
    static void apply(const GuardedEntries<CArrangeBtnPixmap, QString>& values);

    // These are path strings and not image data, so undo brings back the name of a picture, not
    // the contents of its file.
    GuardedEntries<CArrangeBtnPixmap, QString> m_old;
    GuardedEntries<CArrangeBtnPixmap, QString> m_new;
};

#endif
