#ifndef KEL_TOOLS_CTOOLBUTTON_H
#define KEL_TOOLS_CTOOLBUTTON_H

#include <QToolButton>

// A tool-bar button whose whole look comes from three pictures named after
// one base name N: N.png, N-pressed.png (checked or held down) and N-D.png
// (hovered), drawn by SkinPicture.
class CToolButton : public QToolButton
{
    Q_OBJECT
public:
    explicit CToolButton(QWidget* parent);
    CToolButton(const QString& iconName, int width, int height);
    CToolButton(const QString& iconName, bool checkable, int width, int height);
    CToolButton(const QString& iconName, bool checkable, bool checked, int width, int height);

    void setIconName(const QString& iconName);
};

#endif
