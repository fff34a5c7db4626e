#ifndef KEL_HOST_CTEAOPT_H
#define KEL_HOST_CTEAOPT_H

#include <QObject>

class CTeaOpt : public QObject
{
    Q_OBJECT
public:
    explicit CTeaOpt(QObject* parent = nullptr);

    int teaState(int id) const;
};

#endif
