#include "scene/CTaskTab.h"

#include "scene/CArrangeScene.h"
#include "scene/CArrangeView.h"

CTaskTab::CTaskTab(QWidget* parent)
    : QTabWidget(parent)
{
}

CArrangeView* CTaskTab::currentView() const
{
    return qobject_cast<CArrangeView*>(currentWidget());
}

CArrangeView* CTaskTab::viewAt(int index) const
{
    return qobject_cast<CArrangeView*>(widget(index));
}

CArrangeView* CTaskTab::addScene(const QString& name)
{
    auto* view = new CArrangeView(this);
    view->m_pScene->m_strName = name;
    addTab(view, name);
    return view;
}
