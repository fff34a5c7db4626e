/*
 * Shared set-up for the selected items' dialogs, and the tinting of their colour buttons.
 */
#include "properties/ItemDialogSupport.h"

#include <QGraphicsScene>
#include <QPushButton>

void setUpItemDialog(QDialog* dialog, Qt::WindowFlags flags)
{
    dialog->setWindowFlags(flags);
    // Closing deletes the dialog, so it must be created with new.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(true);
}

void showColorOnButton(QPushButton* button, const QColor& color)
{
    QPalette pal = button->palette();
    pal.setBrush(QPalette::All, QPalette::ButtonText, QBrush(color));
    button->setPalette(pal);
}

