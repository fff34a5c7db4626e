#ifndef KEL_DEVICES_KEYPADDIALOGROWS_H
#define KEL_DEVICES_KEYPADDIALOGROWS_H

#include <QString>

class QComboBox;
class QHBoxLayout;
class QPushButton;
class QWidget;

// Rows the keypad settings dialogs share. The texts come from the dialogs,
// which translate them in their own context.

// A label, then the port box holding the two port names, 230 wide.
QHBoxLayout* keypadPortRow(QWidget* label, QComboBox* box, const QString& firstPort, const QString& secondPort);
// OK and Cancel at the right end of a row.
QHBoxLayout* keypadOkCancelRow(QPushButton* ok, QPushButton* cancel);

#endif
