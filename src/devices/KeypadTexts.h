#ifndef KEL_DEVICES_KEYPADTEXTS_H
#define KEL_DEVICES_KEYPADTEXTS_H

// A keypad's command texts are declared once, in a texts record that both
// the keypad item and its value record derive from. Each texts record lists
// its fields in record order (the order of its table columns) in fields().

// Whether two texts records hold the same texts.
template <class Texts>
bool sameKeypadTexts(const Texts& a, const Texts& b)
{
    for (const auto field : Texts::fields()) {
        if (a.*field != b.*field)
            return false;
    }
    return true;
}

// A keypad's value record: its texts, then the serial port its keys send on.
template <class Texts>
struct KeypadCommandRecord : Texts
{
    int m_nComIndex = 0; // 0 COM1, 1 COM2

    bool operator==(const KeypadCommandRecord& o) const
    {
        return sameKeypadTexts<Texts>(*this, o) && m_nComIndex == o.m_nComIndex;
    }
    bool operator!=(const KeypadCommandRecord& o) const { return !(*this == o); }
};

#endif
