#ifndef KEL_SCENE_CARRANGEDYNAMICTEXT_H
#define KEL_SCENE_CARRANGEDYNAMICTEXT_H

#include "scene/CArrangeStaticText.h"

// One live figure of the meeting, shown as "label: figure". The figure is
// looked up while the item paints in meeting control on the result scene;
// elsewhere the item shows the figure of its last live paint.
class CArrangeDynamicText : public CArrangeStaticText
{
public:
    CArrangeDynamicText();
    ~CArrangeDynamicText() override;

    CArrangeItem* duplicate() override;
    void copyTo(CArrangeItem* target) override;
    CArrangeItem* clone() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    bool isLiveItem() const override;
    bool isResizable() const override;
    void save(QSqlQuery* query) override;

    // The line the item shows now (and, on the result scene in meeting
    // control, the moment the figure text is refreshed).
    QString composeLine();

    int m_nDynamicType;
    QString m_strDynamicText;
};

#endif
