#include "app/CZipFileMgr.h"

CZipFileMgr::CZipFileMgr(QObject* parent)
    : QObject(parent)
{
}
