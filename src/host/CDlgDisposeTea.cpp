#include "host/CDlgDisposeTea.h"

CDlgDisposeTea::CDlgDisposeTea(QWidget* parent)
    : QDialog(parent)
{
}

void CDlgDisposeTea::addRequest(int)
{
}

void CDlgDisposeTea::removeRequest(int)
{
}
