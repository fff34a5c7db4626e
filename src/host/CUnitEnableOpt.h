#ifndef KEL_HOST_CUNITENABLEOPT_H
#define KEL_HOST_CUNITENABLEOPT_H

#include <QObject>

class CUnitEnableOpt : public QObject
{
    Q_OBJECT
public:
    explicit CUnitEnableOpt(QObject* parent = nullptr);

    bool isUnitEnabled(int id) const;
    bool isMicEnabled(int id) const;
    bool isSignEnabled(int id) const;
    bool isVoteEnabled(int id) const;
    bool isTeaEnabled(int id) const;
};

#endif
