#ifndef KEL_MEETING_CSIGNOPT_H
#define KEL_MEETING_CSIGNOPT_H

#include <QObject>

class CSignOpt : public QObject
{
    Q_OBJECT
public:
    explicit CSignOpt(QObject* parent = nullptr);

    bool isSigned(int id) const;
};

#endif
