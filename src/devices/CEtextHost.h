#ifndef KEL_DEVICES_CETEXTHOST_H
#define KEL_DEVICES_CETEXTHOST_H

#include <QObject>

class CEtextHost : public QObject
{
    Q_OBJECT
public:
    explicit CEtextHost(QObject* parent = nullptr);
};

#endif
