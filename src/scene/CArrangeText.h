#ifndef KEL_SCENE_CARRANGETEXT_H
#define KEL_SCENE_CARRANGETEXT_H

#include "scene/CArrangeItem.h"

#include <QString>

// One electronic name screen of the hall: a row of 48 x 48 LED cabinets at
// its own IP address. The item keeps the screen's text and network settings
// and shows the text at the screen's real size, white on red.
class CArrangeText : public CArrangeItem
{
public:
    static constexpr int kCabinetSide = 48;

    CArrangeText();

    double width() const override;
    double height() const override;
    void copyTo(CArrangeItem* target) override;
    CArrangeItem* clone() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    bool isResizable() const override;
    void save(QSqlQuery* query) override;

    // A new number of cabinets changes the item's width; the scene is told
    // before, so it finds and repaints the item at its new size.
    void setBoxCount(int count);

    QString m_strText;
    QString m_strFamily;
    bool m_bBold;
    bool m_bItalic;
    int m_nPointSize;
    int m_nBoxCount;
    QString m_strIP;
    QString m_strMac;
};

#endif
