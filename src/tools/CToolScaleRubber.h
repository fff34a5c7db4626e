#ifndef KEL_TOOLS_CTOOLSCALERUBBER_H
#define KEL_TOOLS_CTOOLSCALERUBBER_H

#include "tools/CTool.h"

// Zooms the view to a dragged band.
class CToolScaleRubber : public CTool
{
    Q_OBJECT
public:
    explicit CToolScaleRubber(QObject* parent = nullptr);
};

#endif
