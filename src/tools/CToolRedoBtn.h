#ifndef KEL_TOOLS_CTOOLREDOBTN_H
#define KEL_TOOLS_CTOOLREDOBTN_H

#include <QBasicTimer>
#include <QToolButton>

class CToolRedoBtn : public QToolButton
{
    Q_OBJECT
public:
    CToolRedoBtn(const QString& iconName, int width, int height);

public Q_SLOTS:
    void sl_press();
    void sl_clickToolRedo();

protected:
    void timerEvent(QTimerEvent* e) override;

public:
    QWidget* m_pPopup = nullptr;
    QBasicTimer m_pressTimer;
    bool m_bStep = true;
};

#endif
