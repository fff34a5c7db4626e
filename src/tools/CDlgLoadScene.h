#ifndef KEL_TOOLS_CDLGLOADSCENE_H
#define KEL_TOOLS_CDLGLOADSCENE_H

#include <QDialog>
#include <QMap>
#include <QPointer>

class QComboBox;
class QGraphicsView;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

// "Import Scene": replaces the current scene's content by a copy of another
// scene, the scene-layout tab's or another meeting page's. Shown without
// blocking; the import asks first and records no undo step.
class CDlgLoadScene : public QDialog
{
    Q_OBJECT
public:
    explicit CDlgLoadScene(QWidget* parent = nullptr);

    // Creates the dialog with the parent, fills its list and shows it without
    // blocking; it deletes itself when closed. Returns the dialog shown.
    static CDlgLoadScene* openModeless(QWidget* parent);

    // Entry 0 is the scene-layout tab; then the meeting pages but the current
    // one, in tab order. The current scene is never listed.
    void fillSceneList();

    QVBoxLayout* m_pMainLayout;
    QHBoxLayout* m_pUpperRow;
    QHBoxLayout* m_pLowerRow;
    QLabel* m_pLabel;
    QComboBox* m_pSceneBox;
    QPushButton* m_pOkButton;
    QPushButton* m_pCancelButton;
    // Guarded: a page may be closed while the dialog is open.
    QMap<int, QPointer<QGraphicsView>> m_views;

public Q_SLOTS:
    void sl_ok();
};

#endif
