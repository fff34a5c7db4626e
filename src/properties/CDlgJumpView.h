#ifndef KEL_PROPERTIES_CDLGJUMPVIEW_H
#define KEL_PROPERTIES_CDLGJUMPVIEW_H

#include <QDialog>
#include <QList>
#include <QMap>
#include <QString>

class CArrangeView;
class QComboBox;
class QGraphicsItem;
class QGraphicsScene;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

// "Data show setting": the data show page of the selected run buttons,
// chosen from the meeting's pages by name.
class CDlgJumpView : public QDialog
{
    Q_OBJECT
public:
    CDlgJumpView(QWidget* parent, QGraphicsScene* scene);

    // What the scene's "Set data show page" opens: built, filled, shown.
    static CDlgJumpView* openForScene(QGraphicsScene* scene);

    void loadPages();
    QComboBox* pageCombo() const { return m_pPageCombo; }

public Q_SLOTS:
    void sl_OK();

private:
    QLabel* m_pLabel;
    QComboBox* m_pPageCombo;
    QPushButton* m_pOkButton;
    QPushButton* m_pCancelButton;
    QHBoxLayout* m_pPageRow;
    QHBoxLayout* m_pButtonRow;
    QVBoxLayout* m_pMainLayout;
    QMap<QString, CArrangeView*> m_pages;
    QList<QGraphicsItem*> m_selectedItems;
};

#endif
