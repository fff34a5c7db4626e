#ifndef KEL_TOOLS_CTOOLBTNARC_H
#define KEL_TOOLS_CTOOLBTNARC_H

#include <QToolButton>
#include <QBasicTimer>

class CToolBtnArc : public QToolButton
{
    Q_OBJECT
public:
    CToolBtnArc(const QString& iconName, int width, int height);

    void setIconName(const QString& name);

public Q_SLOTS:
    void sl_press();

protected:
    void timerEvent(QTimerEvent* e) override;

public:
    QBasicTimer m_pressTimer;
};

#endif
