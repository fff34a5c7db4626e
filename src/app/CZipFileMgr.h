#ifndef KEL_APP_CZIPFILEMGR_H
#define KEL_APP_CZIPFILEMGR_H

#include <QObject>

class CZipFileMgr : public QObject
{
    Q_OBJECT
public:
    explicit CZipFileMgr(QObject* parent = nullptr);
};

#endif
