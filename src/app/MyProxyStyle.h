#ifndef KEL_APP_MYPROXYSTYLE_H
#define KEL_APP_MYPROXYSTYLE_H

#include <QProxyStyle>

// Lets a click with any mouse button move a slider's handle straight to the
// clicked place; the volume sliders rely on it.
class MyProxyStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    ~MyProxyStyle() override = default;

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

#endif
