#ifndef KEL_APP_CPROJECTUSER_H
#define KEL_APP_CPROJECTUSER_H

#include "app/CUser.h"

// The work mode of scene layout; leaving it stores the page's items in "Install.db".
class CProjectUser : public CUser
{
    Q_OBJECT
public:
    explicit CProjectUser(QObject* parent = nullptr);

    void activate() override;
    void deactivate() override;
};

#endif
