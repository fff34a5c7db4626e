#ifndef KEL_HOST_CUNITDATAOPT_H
#define KEL_HOST_CUNITDATAOPT_H

#include <QObject>
#include <QString>

class CUnitDataOpt : public QObject
{
    Q_OBJECT
public:
    explicit CUnitDataOpt(QObject* parent = nullptr);

    QString name(int id) const;
    QString career(int id) const;
    QString other(int id) const;
};

#endif
