#ifndef KEL_PROPERTIES_CPOSDIALOG_H
#define KEL_PROPERTIES_CPOSDIALOG_H

#include <QDialog>
#include <QMap>
#include <QPointF>

class QGraphicsItem;
class QGraphicsScene;
class QPushButton;
class QSpinBox;

// Types an exact x and y position for the selected items of a scene; only
// the coordinate the operator changed is applied.
class CPosDialog : public QDialog
{
    Q_OBJECT
public:
    CPosDialog(QWidget* parent, QGraphicsScene* scene);

    // "Set Coordinates" of the selection's context menu.
    static void openForScene(QGraphicsScene* scene);

    QSpinBox* xBox() const { return m_pXBox; }
    QSpinBox* yBox() const { return m_pYBox; }

public Q_SLOTS:
    void sl_ensure();
    void sl_xValueChanged(int nValue);
    void sl_yValueChanged(int nValue);

private:
    void loadFromSelection();

    double m_dNewX;
    double m_dNewY;
    bool m_bXChanged;
    bool m_bYChanged;
    QPushButton* m_pOkButton;
    QSpinBox* m_pXBox;
    QSpinBox* m_pYBox;
    QGraphicsScene* m_pScene;
    QMap<QGraphicsItem*, QPointF> m_oldPos;
    QMap<QGraphicsItem*, QPointF> m_newPos;
};

#endif
