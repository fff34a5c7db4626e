#include "tools/CToolScaleRubber.h"

CToolScaleRubber::CToolScaleRubber(QObject* parent)
    : CTool(parent)
{
}
