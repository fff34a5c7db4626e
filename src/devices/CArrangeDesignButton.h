#ifndef KEL_DEVICES_CARRANGEDESIGNBUTTON_H
#define KEL_DEVICES_CARRANGEDESIGNBUTTON_H

#include "devices/CCmdMacroItem.h"
#include "scene/CArrangeShape.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>

// Base of the design buttons: a face with a text that, in meeting control,
// runs the button's command macro when clicked.
class CArrangeDesignButton : public CArrangeShape
{
    Q_OBJECT
public:
    CArrangeDesignButton();
    ~CArrangeDesignButton() override;

    QString m_strText;
    QList<CCmdMacroItem> m_listMacro;
    QFont m_font;
    QColor m_textColor;
    int m_nTextOpacity; // 0..255, replaces the text colour's alpha
};

#endif
