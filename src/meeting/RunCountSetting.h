#ifndef KEL_MEETING_RUNCOUNTSETTING_H
#define KEL_MEETING_RUNCOUNTSETTING_H

#include <QMap>
#include <QPair>

class QComboBox;
class QDialog;
class QGraphicsItem;
class QLabel;
class QPushButton;
class QSpinBox;

// What the sign-in and voting settings dialogs share: both set how the
// selected run buttons count the people they expect (a counting type and a
// custom count) and differ only in the buttons they take, their texts and
// the undo step they record.
namespace RunCountSetting {

// The counting type and custom count of a run button; null for an item the
// dialog does not take. Each dialog takes its buttons by their own classes.
struct Counting
{
    int* type = nullptr;
    int* customNum = nullptr;
    explicit operator bool() const { return type; }
};

template <class Button>
bool countingAs(QGraphicsItem* gi, Counting& counting)
{
    auto* button = dynamic_cast<Button*>(gi);
    if (!button)
        return false;
    counting.type = &button->m_nType;
    counting.customNum = &button->m_nCustomNum;
    return true;
}

using CountingOf = Counting (*)(QGraphicsItem*);
using Values = QMap<QGraphicsItem*, QPair<int, int>>;

// Lays the dialog out: the type row, the count row (the box starts disabled,
// as the first type uses no count) and the dialog's OK and Cancel buttons,
// which the dialog connects itself.
void layOut(QDialog* dialog, QLabel& typeLabel, QComboBox& type, int typeWidth, QLabel& countLabel,
            QSpinBox& count, QPushButton* ok, QPushButton* cancel);

// Loads the one selected button of the current scene that countingOf takes;
// any other selection leaves the starting values.
void loadSelection(CountingOf countingOf, QComboBox& type, QSpinBox& count);

// Gives every selected button that countingOf takes, in the order they were
// selected, the type and count; returns their values before and after for
// the undo step. False without a current scene.
bool applyToSelection(CountingOf countingOf, int type, int count, Values& oldValues, Values& newValues);

} // namespace RunCountSetting

#endif
