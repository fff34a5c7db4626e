/*
 * Adds no handlers, so events get the behaviour of CTool.
 */
#include "tools/CToolHand.h"

CToolHand::CToolHand(QObject* parent)
    : CTool(parent)
{
}
