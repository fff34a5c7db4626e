#ifndef KEL_MEETING_CARRANGESIGN_H
#define KEL_MEETING_CARRANGESIGN_H

#include "scene/CArrangeItem.h"

// The button that starts and stops a sign-in run from a meeting page.
class CArrangeSign : public CArrangeItem
{
    Q_OBJECT
public:
    CArrangeSign();
    ~CArrangeSign() override;

    void copyTo(CArrangeItem* target) override;
    CArrangeItem* clone() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void pressAt(const QPointF& pos) override;
    void releaseAt(const QPointF& pos) override;
    void clickAt(const QPointF& pos) override;
    void save(QSqlQuery* query) override;

public Q_SLOTS:
    void sl_NotifyChangeSignType() override;
    void sl_NotifyChangeSignCustomNum() override;

public:
    // The counting type handed to the host on click. It hides the item type
    // code of the base class, which stays CArrangeItem::m_nType.
    int m_nType;
    int m_nCustomNum;
    bool m_bPressed;
    QString m_strJumpView;
};

#endif
