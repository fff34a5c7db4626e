/*
 * Replaces the current scene by a copy of one picked from a list of open pages. openModeless fills
 * the list before showing the dialog, and m_views keeps a guarded view pointer under each row
 * number of the box. OK turns the selected row back into a view, closes the dialog, asks for
 * confirmation and looks up source and target again before copying. The second lookup matters
 * because pages can close or change while the question is open.
 */
#include "tools/CDlgLoadScene.h"

#include "platform/prompts/Prompts.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeView.h"
#include "scene/CTaskTab.h"
#include "scene/SceneGlobals.h"
#include "scene/SceneHooks.h"
#include "scene/WindowHooks.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// True when the operator chose Yes. The page's items and its undo history
// go for good, so Return, Escape and the window's close button answer No.
bool askRecover(QWidget* parent)
{
    Prompts::Box box;
    box.parent = parent;
    box.title = CDlgLoadScene::tr("Tips");
    box.informativeText = CDlgLoadScene::tr("It will recover the old scene,isn't still import it？");
    box.buttons = {{QString(), QMessageBox::YesRole, QMessageBox::Yes}, {QString(), QMessageBox::NoRole, QMessageBox::No}};
    // Both values are positions in the button list above: 0 is Yes and 1 is No, so only an answer
    // of 0 counts as consent.
    box.defaultButton = 1;
    box.escapeButton = 1;
    return Prompts::ask(box) == 0;
}

}

CDlgLoadScene::CDlgLoadScene(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Import Scene"));
    setFixedSize(200, 120);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);

    m_pMainLayout = new QVBoxLayout(this);
    m_pUpperRow = new QHBoxLayout;
    m_pLowerRow = new QHBoxLayout;
    m_pLabel = new QLabel(tr("Scene"), this);
    m_pLabel->setFixedWidth(50);
    m_pSceneBox = new QComboBox(this);
    m_pSceneBox->setFixedWidth(100);
    m_pSceneBox->setStyleSheet(QStringLiteral(
        "QComboBox{border:1px solid rgb(180, 180, 180);}QComboBox QAbstractItemView::item{height:30px;}"
        "QComboBox::down-arrow{image:url(:/images/skin/ComboBox-D.png);}"
        "QComboBox::drop-down{width:20px; border-left:1px solid rgb(180, 180, 180);}"));
    m_pOkButton = new QPushButton(tr("OK"), this);
    m_pCancelButton = new QPushButton(tr("Cancel"), this);
    m_pUpperRow->addWidget(m_pLabel);
    m_pUpperRow->addWidget(m_pSceneBox);
    m_pLowerRow->addWidget(m_pOkButton);
    m_pLowerRow->addWidget(m_pCancelButton);
    m_pMainLayout->addLayout(m_pUpperRow);
    m_pMainLayout->addLayout(m_pLowerRow);

    connect(m_pOkButton, &QPushButton::clicked, this, &CDlgLoadScene::sl_ok);
    connect(m_pCancelButton, &QPushButton::pressed, this, &QDialog::close);
}

CDlgLoadScene* CDlgLoadScene::openModeless(QWidget* parent)
{
    auto* dlg = new CDlgLoadScene(parent);
    dlg->fillSceneList();
    dlg->setVisible(true);
    return dlg;
}

void CDlgLoadScene::fillSceneList()
{
    m_pSceneBox->clear();
    m_views.clear();
    if (!WindowHooks::window())
        return;
    QGraphicsScene* current = currentScene();
    CTaskTab* sceneTabs = SceneHooks::pages(true);
    CTaskTab* meetingTabs = SceneHooks::pages(false);

    // A scene is never imported into itself: copying would empty it first.
    auto add = [this, current](const QString& text, CArrangeView* view) {
        if (!view || view->scene() == current)
            return;
        // The count before addItem is the row the new entry will get, so the key must be taken
        // first. If the layout tab is skipped as the current scene, the first meeting page listed
        // gets row 0 and key 0.
        m_views.insert(m_pSceneBox->count(), view);
        m_pSceneBox->addItem(QIcon(), text);
    };
    if (sceneTabs && sceneTabs->count() > 0)
        add(sceneTabs->tabBar()->tabText(0), sceneTabs->currentView());
    if (meetingTabs) {
        const int currentPage = meetingTabs->tabBar()->currentIndex();
        for (int i = 0; i < meetingTabs->count(); ++i) {
            if (i != currentPage)
                add(meetingTabs->tabBar()->tabText(i), meetingTabs->viewAt(i));
        }
    }
}

void CDlgLoadScene::sl_ok()
{
    // An empty box has index -1, for which value() gives a null pointer, so OK then just closes
    // the dialog.
    const QPointer<QGraphicsView> chosen = m_views.value(m_pSceneBox->currentIndex());
    // WA_DeleteOnClose defers the deletion, and Qt does not carry it out in an event loop nested
    // inside this slot, so the dialog can still be the question's parent.
    close();
    if (!chosen || !qobject_cast<CArrangeScene*>(chosen->scene()))
        return;
    if (!askRecover(this))
        return;
    // The question ran an event loop: pages may have closed or changed since.
    if (!chosen)
        return;
    // If the operator moved to the chosen page during the question, source equals target and
    // nothing is copied.
    auto* source = qobject_cast<CArrangeScene*>(chosen->scene());
    auto* target = qobject_cast<CArrangeScene*>(currentScene());
    if (!source || !target || source == target)
        return;
    // Drops the target's undo history too, whose commands name its old items.
    target->copyFrom(source);
}
