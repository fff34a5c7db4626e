/*
 * Builds rows for the keypad dialogs; each comes back without a parent, for the caller to place in
 * its own layout.
 */
#include "devices/KeypadDialogRows.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>

QHBoxLayout* keypadPortRow(QWidget* label, QComboBox* box, const QString& firstPort, const QString& secondPort)
{
    // The adding order sets the indexes: first port 0, second port 1.
    box->addItem(firstPort);
    box->addItem(secondPort);
    box->setFixedWidth(230);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(box);
    return row;
}

QHBoxLayout* keypadOkCancelRow(QPushButton* ok, QPushButton* cancel)
{
    auto* row = new QHBoxLayout;
    // The stretch takes the spare width and pushes both buttons right.
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}
