#ifndef KEL_SCENE_CONERENDERMANAGER_H
#define KEL_SCENE_CONERENDERMANAGER_H

#include <QList>
#include <QObject>

class COneRenderTemp;

// The seat state icon themes of the process; theme 0 is "default".
class COneRenderManager : public QObject
{
    Q_OBJECT
public:
    explicit COneRenderManager(QObject* parent = nullptr);
    ~COneRenderManager() override;

    void addDefaultTemplate();
    COneRenderTemp* templateAt(int index) const;
    int count() const { return m_templates.size(); }

private:
    QList<COneRenderTemp*> m_templates;
};

#endif
