#ifndef KEL_PLATFORM_WIDGETS_TEXTFIT_H
#define KEL_PLATFORM_WIDGETS_TEXTFIT_H

#include <QSize>

class QWidget;

// The dialogs were drawn at fixed sizes for one language and one font. These
// keep a drawn size wherever the widget's text shows whole in it, and give
// the widget what it needs where a translation or the font asks for more.

// The least size at which the widget's own text (label, button, check box,
// group box title, combo or spin box text) shows whole; for other widgets
// their minimum size hint.
QSize textNeeds(const QWidget* widget);

// Fixes the widget at the drawn size, grown where its text needs more.
void setFixedSizeForText(QWidget* widget, QSize drawn);
void setFixedWidthForText(QWidget* widget, int drawn);

// Lets a layout give the widget no less than its text needs.
void setMinimumWidthForText(QWidget* widget);

// Fixes a dialog (or any widget with a layout) at the drawn size, grown
// where its layout cannot give every child what it needs in it.
void setFixedSizeForLayout(QWidget* widget, QSize drawn);

#endif
