#include "tools/CCentralWidget.h"

#include "scene/CArrangeView.h"
#include "scene/CTaskTab.h"

#include <QVBoxLayout>

CCentralWidget::CCentralWidget(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pSceneTab = new CTaskTab(this);
    m_pMeetingTab = new CTaskTab(this);
    m_pMeetingTab->setMovable(true);
    m_pMeetingTab->setTabsClosable(true);
    m_pMeetingTab->hide();
    layout->addWidget(m_pSceneTab);
    layout->addWidget(m_pMeetingTab);
}

CArrangeView* CCentralWidget::currentView() const
{
    CTaskTab* tab = m_pMeetingTab->isVisible() ? m_pMeetingTab : m_pSceneTab;
    if (tab->count() == 0)
        return nullptr;
    return tab->currentView();
}

void CCentralWidget::closeSceneTab()
{
    if (m_pSceneTab->count() == 0)
        return;
    QWidget* w = m_pSceneTab->widget(0);
    m_pSceneTab->removeTab(0);
    w->deleteLater();
}

void CCentralWidget::closeMeetingTabs()
{
    for (int i = m_pMeetingTab->count() - 1; i >= 0; --i) {
        QWidget* w = m_pMeetingTab->widget(i);
        m_pMeetingTab->removeTab(i);
        w->deleteLater();
    }
}
