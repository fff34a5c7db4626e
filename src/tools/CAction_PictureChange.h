/*
 * Declares the undo step for replacing pictures, with one path per item before and after the
 * change. Items that had different pictures and were given the same one therefore return to their
 * own.
 */
#ifndef KEL_TOOLS_CACTION_PICTURECHANGE_H
#define KEL_TOOLS_CACTION_PICTURECHANGE_H

#include "scene/IActionBase.h"
#include "tools/GuardedEntries.h"

#include <QMap>
#include <QString>

class CArrangePixmap;
class QGraphicsItem;

class CAction_PictureChange : public IActionBase
{
public:
    CAction_PictureChange(const QMap<QGraphicsItem*, QString>& oldValues, const QMap<QGraphicsItem*, QString>& newValues);

    void redo() override;
    void undo() override;

private:
    static void apply(const GuardedEntries<CArrangePixmap, QString>& values);

    GuardedEntries<CArrangePixmap, QString> m_old;
    GuardedEntries<CArrangePixmap, QString> m_new;
};

#endif
