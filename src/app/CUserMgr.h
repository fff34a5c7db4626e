#ifndef KEL_APP_CUSERMGR_H
#define KEL_APP_CUSERMGR_H

#include "scene/ArrangeTypes.h"

#include <QObject>

// Keeps the work mode; the program starts in scene layout.
class CUserMgr : public QObject
{
    Q_OBJECT
public:
    explicit CUserMgr(QObject* parent = nullptr);

    UserMode currentMode() const { return m_nCurrentMode; }

    UserMode m_nCurrentMode;
};

#endif
