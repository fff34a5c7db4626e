#ifndef KEL_PROPERTIES_ITEMDIALOGSUPPORT_H
#define KEL_PROPERTIES_ITEMDIALOGSUPPORT_H

// What the small dialogs of the selected items and the property panel share.

#include "platform/prompts/Prompts.h"
#include "scene/SoleSelection.h"

#include <QDialog>

class QColor;
class QGraphicsItem;
class QGraphicsScene;
class QPushButton;

// A dialog of the selected items: modal, with a close button, gone when
// closed.
void setUpItemDialog(QDialog* dialog, Qt::WindowFlags flags = Qt::Dialog | Qt::WindowCloseButtonHint);

// Makes the dialog of the selection, fills it from the one selected item and
// runs it.
template <class Dialog>
void openLoadedForSelection(QWidget* parent)
{
    auto* dlg = new Dialog(parent);
    dlg->loadFromSelection();
    Prompts::runDialog(dlg);
}

// A colour button shows the chosen colour in its text.
void showColorOnButton(QPushButton* button, const QColor& color);


#endif
