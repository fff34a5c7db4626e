#ifndef KEL_DEVICES_CARRANGEKEYPADTEXTS_H
#define KEL_DEVICES_CARRANGEKEYPADTEXTS_H

#include "devices/CArrangeKeypad.h"

// A keypad whose command texts are the fields of Texts, from which its value
// record Record derives too: it hands out its texts with its port as one
// record and takes them back, for its settings dialog and its undo command.
template <class Texts, class Record>
class CArrangeKeypadTexts : public CArrangeKeypad, public Texts
{
public:
    // The texts and the port as one record, and back.
    Record commands() const
    {
        Record c;
        static_cast<Texts&>(c) = *this;
        c.m_nComIndex = m_nComIndex;
        return c;
    }
    void setCommands(const Record& c)
    {
        static_cast<Texts&>(*this) = c;
        m_nComIndex = c.m_nComIndex;
    }

protected:
    using CArrangeKeypad::CArrangeKeypad;
};

#endif
