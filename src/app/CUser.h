#ifndef KEL_APP_CUSER_H
#define KEL_APP_CUSER_H

#include <QObject>

// One work mode: what happens when the operator enters and leaves it.
class CUser : public QObject
{
    Q_OBJECT
public:
    explicit CUser(int modeId, QObject* parent = nullptr);

    int modeId() const { return m_nModeId; }

    // Shows the mode's face in the main window and repaints the page.
    virtual void activate();
    virtual void deactivate();

protected:
    int m_nModeId;
};

#endif
