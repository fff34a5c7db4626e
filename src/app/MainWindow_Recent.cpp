// The packages the operator opened or saved: the one each working folder
// comes from, named in the title, and File > "Recent Projects".

#include "app/MainWindow.h"

#include "app/CUserMgr.h"
#include "app/Globals.h"
#include "app/RecentProjects.h"
#include "scene/ArrangeTypes.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMenu>

Q_DECLARE_LOGGING_CATEGORY(lcMainWindow)

QString MainWindow::titleFileName() const
{
    const bool layout = !g_pUserMgr || g_pUserMgr->currentMode() == USER_PROJECT;
    const QString package = layout ? m_strLayoutShownFile : m_strMeetingShownFile;
    if (!package.isEmpty())
        return QFileInfo(package).fileName();
    return tr("Untitled");
}

void MainWindow::keepProjectFile(bool layout, const QString& package)
{
    (layout ? m_strLayoutShownFile : m_strMeetingShownFile) =
        package.isEmpty() ? QString() : QFileInfo(package).absoluteFilePath();
    if (!RecentProjects::setCurrent(layout, package))
        qCWarning(lcMainWindow).noquote() << RecentProjects::defaultFile() << "not written";
    refreshTitle();
}

void MainWindow::createRecentMenu()
{
    m_strLayoutShownFile = RecentProjects::current(true);
    m_strMeetingShownFile = RecentProjects::current(false);
    m_pRecentMenu = new QMenu(this);
    connect(m_pRecentMenu, &QMenu::aboutToShow, this, [this] { fillRecentMenu(); });
    // Filled once now as well, so the menu's keys and a test see its entries.
    fillRecentMenu();
}

void MainWindow::fillRecentMenu()
{
    m_pRecentMenu->clear();
    const QStringList files = RecentProjects::files();
    int n = 0;
    for (const QString& file : files) {
        ++n;
        const QString shown = QDir::toNativeSeparators(file);
        QAction* action = m_pRecentMenu->addAction(
            n < 10 ? QStringLiteral("&%1 %2").arg(n).arg(shown) : shown);
        action->setData(file);
        // A package moved or deleted since stays listed, but cannot be chosen.
        if (!QFileInfo(file).isFile()) {
            action->setEnabled(false);
            action->setToolTip(tr("%1 is no longer there.").arg(shown));
        }
        connect(action, &QAction::triggered, this, [this, file] { openPackageFile(file); });
    }
    if (files.isEmpty())
        m_pRecentMenu->addAction(tr("(none yet)"))->setEnabled(false);
}
