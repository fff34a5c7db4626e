#ifndef KEL_HOST_MYIPADDREDIT_H
#define KEL_HOST_MYIPADDREDIT_H

#include "host/MyAddrEdit.h"

class MyIpPartLineEdit;

// A dotted-quad address entry of four octet fields at fixed places, 120 x 20.
// Its text is the four octet texts joined by "."; setText takes only a
// dotted quad and empties the octets for any other text.
class MyIpAddrEdit : public MyAddrEdit
{
    Q_OBJECT
public:
    explicit MyIpAddrEdit(QWidget* parent = nullptr);

    MyIpPartLineEdit* part(int index) const;
};

#endif
