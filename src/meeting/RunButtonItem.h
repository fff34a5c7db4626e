#ifndef KEL_MEETING_RUNBUTTONITEM_H
#define KEL_MEETING_RUNBUTTONITEM_H

#include "scene/CArrangeItem.h"

#include <QString>

struct RunButtonKind;

// What the four run buttons share: they start and stop a run of their kind
// from a meeting page and keep the counting options handed to the host on
// click. A leaf class only names its kind and makes copies of itself.
class RunButtonItem : public CArrangeItem
{
    Q_OBJECT
public:
    explicit RunButtonItem(const RunButtonKind& kind);
    ~RunButtonItem() override;

    const RunButtonKind& kind() const { return *m_pKind; }
    // A sign-in button; the others count votes, elections or ratings.
    bool isSignButton() const;

    void copyTo(CArrangeItem* target) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void pressAt(const QPointF& pos) override;
    void releaseAt(const QPointF& pos) override;
    void clickAt(const QPointF& pos) override;
    void save(QSqlQuery* query) override;

    // "sign-in", "vote", "election" or "rating", in the operator's language.
    QString runName() const;
    static QString runNameOf(const RunButtonKind& kind);
    // Writes the button's counting options into the host settings, as its
    // click does before it starts or stops the run.
    void handOptionsToHost() const;
    // Why a click would do nothing now (another run holds the host or the
    // buttons); empty when the click starts or stops a run.
    QString refusal() const;

public Q_SLOTS:
    // A sign-in button follows the sign-in options, the others the vote ones.
    void sl_NotifyChangeSignType() override;
    void sl_NotifyChangeSignCustomNum() override;
    void sl_NotifyChangeVoteType() override;
    void sl_NotifyChangeVoteCustomNum() override;

public:
    // The counting type handed to the host on click. It hides the item type
    // code of the base class, which stays CArrangeItem::m_nType.
    int m_nType;
    int m_nCustomNum;
    bool m_bPressed;
    QString m_strJumpView;

private:
    void tellSent(bool stopping) const;

    const RunButtonKind* m_pKind;
};

#endif
