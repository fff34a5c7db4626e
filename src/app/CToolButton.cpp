/*
 * Builds tool buttons whose whole look is a style sheet made from one base name.
 */
#include "app/CToolButton.h"

QString skinStyleSheet(const QString& n)
{
    // The name "a/run" gives a/run.png, a/run-pressed.png and a/run-D.png. Of rules equally
    // specific the later one wins, so hover must stay last to show over the open state.
    return QStringLiteral("QToolButton{image:url(") + n + QStringLiteral(".png);}")
        + QStringLiteral("QToolButton:open{image:url(") + n + QStringLiteral("-pressed.png);}")
        + QStringLiteral("QToolButton:hover{image:url(") + n + QStringLiteral("-D.png);}");
}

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
    // Checkable has to be set first, since Qt ignores setChecked() on a button that is not
    // checkable.
    setCheckable(checkable);
    setChecked(checked);
    setFixedSize(width, height);
    setIconName(iconName);
}

void CToolButton::setIconName(const QString& iconName)
{
    setStyleSheet(skinStyleSheet(iconName));
}
