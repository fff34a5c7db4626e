#ifndef KEL_APP_CCONSUMERUSER_H
#define KEL_APP_CCONSUMERUSER_H

#include "app/CUser.h"

// The work mode of meeting control; its selection tool runs the items' buttons.
class CConsumerUser : public CUser
{
    Q_OBJECT
public:
    explicit CConsumerUser(QObject* parent = nullptr);

    void activate() override;
};

#endif
