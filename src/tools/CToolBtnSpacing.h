#ifndef KEL_TOOLS_CTOOLBTNSPACING_H
#define KEL_TOOLS_CTOOLBTNSPACING_H

#include <QToolButton>
#include <QBasicTimer>

class CToolBtnSpacing : public QToolButton
{
    Q_OBJECT
public:
    CToolBtnSpacing(const QString& iconName, int width, int height);

    void setIconName(const QString& name);

public Q_SLOTS:
    void sl_press();

protected:
    void timerEvent(QTimerEvent* e) override;

public:
    QBasicTimer m_pressTimer;
};

#endif
