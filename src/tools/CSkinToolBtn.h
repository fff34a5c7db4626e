#ifndef KEL_TOOLS_CSKINTOOLBTN_H
#define KEL_TOOLS_CSKINTOOLBTN_H

#include "tools/CToolButton.h"
#include "tools/SkinPicture.h"

#include <QString>

// What the checkable tool-bar buttons of the placing tools share: built
// without parent at a fixed size, drawn from the skin pictures of an icon
// name that their popups change to show the kind chosen. Base is the Qt
// button class the leaf stands on.
template <class Base>
class CSkinToolBtn : public Base
{
public:
    CSkinToolBtn(const QString& iconName, int width, int height)
        : Base(nullptr)
    {
        m_strIconName = iconName;
        this->setFixedSize(width, height);
        setIconName(iconName);
        this->setCheckable(true);
    }

    void changeIcon(const QString& name)
    {
        m_strIconName = name;
        setIconName(name);
    }

    void setIconName(const QString& name) { SkinPicture::set(this, name); }

    QString m_strIconName;
};

#endif
