/*
 * Builds fixed-size buttons and leaves their whole look to SkinPicture.
 */
#include "tools/CToolButton.h"

#include "tools/SkinPicture.h"

// This form sets neither size nor picture; the caller does both.
CToolButton::CToolButton(QWidget* parent)
    : QToolButton(parent)
{
}

CToolButton::CToolButton(const QString& iconName, int width, int height)
    : QToolButton(nullptr)
{
    setFixedSize(width, height);
    setIconName(iconName);
}

CToolButton::CToolButton(const QString& iconName, bool checkable, int width, int height)
    : QToolButton(nullptr)
{
    setCheckable(checkable);
    setFixedSize(width, height);
    setIconName(iconName);
}

CToolButton::CToolButton(const QString& iconName, bool checkable, bool checked, int width, int height)
    : QToolButton(nullptr)
{
    // Must precede setChecked, because Qt ignores setChecked(true) on a button that isn't
    // checkable.
    setCheckable(checkable);
    setChecked(checked);
    setFixedSize(width, height);
    setIconName(iconName);
}

void CToolButton::setIconName(const QString& iconName)
{
    // Can be called again later to change the picture set.
    SkinPicture::set(this, iconName);
}
