/*
 * Constructs a plain QObject and adds no work of its own.
 */
#include "host/COneRenderManager.h"

COneRenderManager::COneRenderManager(QObject* parent)
    : QObject(parent)
{
}
