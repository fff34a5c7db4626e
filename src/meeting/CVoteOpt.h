#ifndef KEL_MEETING_CVOTEOPT_H
#define KEL_MEETING_CVOTEOPT_H

#include <QObject>

class CVoteOpt : public QObject
{
    Q_OBJECT
public:
    explicit CVoteOpt(QObject* parent = nullptr);

    int voteKey(int id) const;
};

#endif
