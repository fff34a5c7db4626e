#ifndef KEL_APP_CCOMBOBOX_H
#define KEL_APP_CCOMBOBOX_H

#include <QComboBox>

// A combo box of fixed size; the name is kept for the callers' sake only.
class CComboBox : public QComboBox
{
    Q_OBJECT
public:
    CComboBox(const QString& name, int width, int height);
};

#endif
