#include "devices/CArrangeKeypad.h"

CArrangeKeypad::CArrangeKeypad(double width, double height, int settingsProperty)
    : m_nComIndex(0)
{
    m_dWidth = width;
    m_dHeight = height;
    m_propertyMask[settingsProperty] = true;
    setZValue(1.0);
}

CArrangeKeypad::~CArrangeKeypad() = default;
