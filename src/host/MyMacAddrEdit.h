#ifndef KEL_HOST_MYMACADDREDIT_H
#define KEL_HOST_MYMACADDREDIT_H

#include "host/MyAddrEdit.h"

class MyMacPartLineEdit;

// A MAC address entry of six two-digit hexadecimal groups at fixed places,
// 155 x 20. Its text is the six group texts joined by ":", each as typed
// (possibly empty or one digit); setText takes only six two-digit groups
// joined by ":" and empties the groups for any other text.
class MyMacAddrEdit : public MyAddrEdit
{
    Q_OBJECT
public:
    explicit MyMacAddrEdit(QWidget* parent = nullptr);

    void setPartsStyleSheet(const QString& styleSheet);

    MyMacPartLineEdit* part(int index) const;
};

#endif
