#ifndef KEL_TOOLS_CTOOLUNDOBTN_H
#define KEL_TOOLS_CTOOLUNDOBTN_H

#include <QBasicTimer>
#include <QToolButton>

class CToolUndoBtn : public QToolButton
{
    Q_OBJECT
public:
    CToolUndoBtn(const QString& iconName, int width, int height);

public Q_SLOTS:
    void sl_press();
    void sl_clickToolUndo();

protected:
    void timerEvent(QTimerEvent* e) override;

public:
    QWidget* m_pPopup = nullptr;
    QBasicTimer m_pressTimer;
    bool m_bStep = true;
};

#endif
