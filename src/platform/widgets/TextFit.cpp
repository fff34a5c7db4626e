#include "platform/widgets/TextFit.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QWidget>

namespace {

int plainTextWidth(const QWidget* widget, QString text)
{
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    int width = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        width = qMax(width, widget->fontMetrics().horizontalAdvance(line));
    return width;
}

// A push button's text with the style's margins and frame, without the
// least width some styles give every button.
QSize pushButtonNeeds(const QPushButton* button)
{
    const QStyle* style = button->style();
    const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    int width = plainTextWidth(button, button->text()) + 2 * (margin + frame);
    if (!button->icon().isNull())
        width += button->iconSize().width() + 4;
    if (button->isDefault() || button->autoDefault())
        width += 2 * style->pixelMetric(QStyle::PM_ButtonDefaultIndicator, nullptr, button);
    const int lines = int(button->text().count(QLatin1Char('\n'))) + 1;
    return QSize(width, lines * button->fontMetrics().height() + 2 * frame);
}

}

QSize textNeeds(const QWidget* widget)
{
    // A style sheet changes the margins: measure with it.
    widget->ensurePolished();
    if (auto* button = qobject_cast<const QPushButton*>(widget))
        return pushButtonNeeds(button);
    if (auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        // The text it opens with, inside the frame and the text margins.
        const QMargins margins = edit->textMargins();
        const int frame = edit->hasFrame()
            ? 2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit)
            : 0;
        const QSize least = edit->minimumSizeHint();
        return QSize(qMax(least.width(), plainTextWidth(edit, edit->text()) + 4 + margins.left()
                                             + margins.right() + frame),
                     least.height());
    }
    if (auto* combo = qobject_cast<const QComboBox*>(widget)) {
        // The size hint of a combo box under a style sheet leaves the label
        // no room from the arrow: measure the entries (the font box only its
        // current family) in the edit field, a few pixels in from each side.
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxEditField, combo);
        int text = plainTextWidth(combo, combo->currentText());
        if (!qobject_cast<const QFontComboBox*>(combo))
            for (int i = 0; i < combo->count(); ++i)
                text = qMax(text, plainTextWidth(combo, combo->itemText(i)));
        if (!combo->itemIcon(combo->currentIndex()).isNull())
            text += combo->iconSize().width() + 4;
        const QSize hint = combo->sizeHint();
        return QSize(qMax(hint.width(), text + 8 + combo->width() - field.width()), hint.height());
    }
    if (qobject_cast<const QLabel*>(widget) || qobject_cast<const QCheckBox*>(widget)
        || qobject_cast<const QRadioButton*>(widget) || qobject_cast<const QComboBox*>(widget)
        || qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QAbstractButton*>(widget))
        return widget->sizeHint();
    return widget->minimumSizeHint();
}

void setFixedSizeForText(QWidget* widget, QSize drawn)
{
    widget->setFixedSize(drawn.expandedTo(textNeeds(widget)));
}

void setFixedWidthForText(QWidget* widget, int drawn)
{
    widget->setFixedWidth(qMax(drawn, textNeeds(widget).width()));
}

void setMinimumWidthForText(QWidget* widget)
{
    widget->setMinimumWidth(textNeeds(widget).width());
}

void setFixedSizeForLayout(QWidget* widget, QSize drawn)
{
    if (QLayout* layout = widget->layout())
        layout->activate();
    widget->setFixedSize(drawn.expandedTo(widget->minimumSizeHint()));
}
