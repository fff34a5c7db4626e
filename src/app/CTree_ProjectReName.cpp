/*
 * Prompts for a page name and checks it against the other pages of the meeting project. The tree
 * item supplies the starting text and identifies the page being renamed; neither is changed here.
 * The accepted name is left in m_strName for whoever opened the dialog.
 */
#include "app/CTree_ProjectReName.h"

#include "app/CMem_OneProject.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "platform/prompts/Prompts.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeView.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidgetItem>

CTree_ProjectReName::CTree_ProjectReName(QTreeWidgetItem* item, QWidget* parent)
    : QDialog(parent)
    , m_pOkButton(nullptr)
    , m_pLineEdit(nullptr)
    , m_pItem(item)
{
    createUi(item ? item->text(0) : QString());
    // createUi() has to run first, since it creates the button connected here.
    connect(m_pOkButton, &QPushButton::clicked, this, &CTree_ProjectReName::sl_Ok);
}

void CTree_ProjectReName::createUi(const QString& currentName)
{
    m_pLineEdit = new QLineEdit(currentName, this);
    m_pOkButton = new QPushButton(tr("OK"), this);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_pLineEdit);
    layout->addWidget(m_pOkButton);
    setWindowTitle(tr("Rename"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    m_strName = QString();
}

void CTree_ProjectReName::sl_Ok()
{
    const QString text = m_pLineEdit->text();
    // An empty name keeps the dialog open without a message.
    if (text.isEmpty())
        return;
    CMem_OneProject* project = g_pMainWindow ? g_pMainWindow->meetingProject() : nullptr;
    if (!project)
        return;
    // The page's own name is not a duplicate, so pressing OK on unchanged text is accepted.
    CArrangeView* own = project->viewOfTreeItem(m_pItem);
    for (CArrangeView* view : qAsConst(project->m_pageList)) {
        if (!view || view == own || !view->arrangeScene())
            continue;
        // The comparison is case-sensitive: "Hall" and "hall" can coexist.
        if (view->arrangeScene()->m_strName == text) {
            Prompts::warning(this, QString(), tr("Appear duplicate name or illegal character,please check again!"),
                             QMessageBox::Ok);
            return;
        }
    }
    m_strName = text;
    accept();
}
