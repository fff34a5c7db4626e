#ifndef KEL_TOOLS_CTOOLCUSOR_H
#define KEL_TOOLS_CTOOLCUSOR_H

#include "tools/CTool.h"

// Gives the clicked seat the current seat number; the wheel changes the number.
class CToolCusor : public CTool
{
    Q_OBJECT
public:
    explicit CToolCusor(QObject* parent = nullptr);
};

#endif
