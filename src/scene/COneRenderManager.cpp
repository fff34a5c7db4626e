#include "scene/COneRenderManager.h"

#include "scene/COneRenderTemp.h"

COneRenderManager::COneRenderManager(QObject* parent)
    : QObject(parent)
{
}

// Seats keep pointers to the themes while they paint; the program's manager
// lives as long as the process, and takes its themes with it.
COneRenderManager::~COneRenderManager()
{
    qDeleteAll(m_templates);
    m_templates.clear();
}

void COneRenderManager::addDefaultTemplate()
{
    m_templates.append(new COneRenderTemp(QStringLiteral("default")));
}

COneRenderTemp* COneRenderManager::templateAt(int index) const
{
    if (index < 0 || index >= m_templates.size())
        return nullptr;
    return m_templates.at(index);
}
