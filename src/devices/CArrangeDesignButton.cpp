#include "devices/CArrangeDesignButton.h"

#include <QObject>

CArrangeDesignButton::CArrangeDesignButton()
    : m_strText(QObject::tr("Button"))
    , m_textColor(0, 0, 0)
    , m_nTextOpacity(255)
{
    m_nType = ITEM_DESIGNBUTTON;
    m_font.setFamily(QStringLiteral("宋体"));
    m_font.setPointSizeF(10.0);
    m_font.setStyleHint(QFont::System, QFont::PreferAntialias);
    m_propertyMask[PROP_BUTTONTEXT] = true;
    m_propertyMask[PROP_BUTTONFONT] = true;
    m_propertyMask[PROP_CMDLIST] = true;
    m_propertyMask[PROP_BUTTONTEXTCOLOR] = true;
    m_propertyMask[PROP_DYNAMICTYPE] = false;
}

CArrangeDesignButton::~CArrangeDesignButton() = default;
