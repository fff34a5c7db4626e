#ifndef KEL_PROPERTIES_CARRANGERESIZEDILOG_H
#define KEL_PROPERTIES_CARRANGERESIZEDILOG_H

#include <QDialog>
#include <QMap>
#include <QSize>

class QGraphicsItem;
class QGraphicsScene;
class QPushButton;
class QSpinBox;

// Types an exact width and height for the selected items of a scene; only
// the dimension the operator changed is applied.
class CArrangeResizeDilog : public QDialog
{
    Q_OBJECT
public:
    CArrangeResizeDilog(QWidget* parent, QGraphicsScene* scene);

    // "Set Size" of the selection's context menu: the dialog on the scene,
    // run modally.
    static void openForScene(QGraphicsScene* scene);

    QSpinBox* widthBox() const { return m_pWidthBox; }
    QSpinBox* heightBox() const { return m_pHeightBox; }

public Q_SLOTS:
    void sl_prop_Resize();
    void sl_hValueChanged(int nValue);
    void sl_wValueChanged(int nValue);

private:
    void loadFromSelection();

    QGraphicsScene* m_pScene;
    QSpinBox* m_pWidthBox;
    QSpinBox* m_pHeightBox;
    QPushButton* m_pOkButton;
    QMap<QGraphicsItem*, QSize> m_oldSizes;
    QMap<QGraphicsItem*, QSize> m_newSizes;
    double m_dNewWidth;
    double m_dNewHeight;
    bool m_bWidthChanged;
    bool m_bHeightChanged;
};

#endif
