#ifndef KEL_APP_CEDITUSER_H
#define KEL_APP_CEDITUSER_H

#include "app/CUser.h"

// The work mode of meeting edit.
class CEditUser : public CUser
{
    Q_OBJECT
public:
    explicit CEditUser(QObject* parent = nullptr);

    void activate() override;
};

#endif
