#ifndef KEL_MEETING_CARRANGEVOTE_H
#define KEL_MEETING_CARRANGEVOTE_H

#include "scene/CArrangeItem.h"

// The button that starts and stops a vote run from a meeting page.
class CArrangeVote : public CArrangeItem
{
    Q_OBJECT
public:
    CArrangeVote();
    ~CArrangeVote() override;

    void copyTo(CArrangeItem* target) override;
    CArrangeItem* clone() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void pressAt(const QPointF& pos) override;
    void releaseAt(const QPointF& pos) override;
    void clickAt(const QPointF& pos) override;
    void save(QSqlQuery* query) override;

public Q_SLOTS:
    void sl_NotifyChangeVoteType() override;
    void sl_NotifyChangeVoteCustomNum() override;

public:
    // The counting type handed to the host on click. It hides the item type
    // code of the base class, which stays CArrangeItem::m_nType.
    int m_nType;
    int m_nCustomNum;
    bool m_bPressed;
    QString m_strJumpView;
};

#endif
