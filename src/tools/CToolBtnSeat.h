#ifndef KEL_TOOLS_CTOOLBTNSEAT_H
#define KEL_TOOLS_CTOOLBTNSEAT_H

#include <QToolButton>
#include <QBasicTimer>

// Selects the seat tool on a press and a click; held for 300 ms it opens
// the choice between microphone seats and name-screen texts.
class CToolBtnSeat : public QToolButton
{
    Q_OBJECT
public:
    CToolBtnSeat(const QString& iconName, int width, int height);

    void changeIcon(const QString& name);
    void setIconName(const QString& name);

public Q_SLOTS:
    void sl_press();
    void sl_clickToolSeat();

protected:
    void timerEvent(QTimerEvent* e) override;

public:
    QBasicTimer m_pressTimer;
    QString m_strIconName;
};

#endif
