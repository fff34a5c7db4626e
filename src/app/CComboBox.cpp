/*
 * Passes no parent to the base class; the name goes unused.
 */
#include "app/CComboBox.h"

CComboBox::CComboBox(const QString&, int width, int height)
    : QComboBox(nullptr)
{
    setFixedSize(width, height);
}
