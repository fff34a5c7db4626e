// The packages the operator opened or saved: one opened from outside (the
// command line, the file manager, the recent projects), the one each
// working folder comes from, named in the title, and File > "Recent
// Projects".

#include "app/MainWindow.h"

#include "app/CUserMgr.h"
#include "app/CZipFileMgr.h"
#include "app/ErrorReport.h"
#include "app/Globals.h"
#include "app/RecentProjects.h"
#include "members/PhotoFolder.h"
#include "scene/ArrangeTypes.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMenu>

Q_DECLARE_LOGGING_CATEGORY(lcMainWindow)

bool MainWindow::openingPending() const
{
    // The load's playback of the photo journal lets the window's events
    // run too: a package opened then would replace the folder it settles.
    return bool(m_pendingOpening) || CZipFileMgr::isWorking() || PhotoFolder::instance().playingBack();
}

void MainWindow::openPackageFile(const QString& path)
{
    const QFileInfo info(path);
    const QString shown = QDir::toNativeSeparators(info.absoluteFilePath());
    if (!info.isFile()) {
        reportError(tr("Open File"), tr("The project %1 was not found.").arg(shown));
        return;
    }
    if (info.suffix().compare(QLatin1String("Ikel"), Qt::CaseInsensitive) == 0) {
        // A layout opened is shown in scene layout, but not from meeting
        // control, where a run may be under way.
        if (openInstallPackage(info.absoluteFilePath()) && g_pUserMgr
            && g_pUserMgr->currentMode() == USER_EDIT)
            g_pUserMgr->switchMode(USER_PROJECT);
    } else if (info.suffix().compare(QLatin1String("kel"), Qt::CaseInsensitive) == 0) {
        const bool opened = openMeetingPackage(info.absoluteFilePath());
        // The meeting opened is shown where it is worked on (meeting
        // control keeps its mode), without the question whether to load the
        // layout into it: the meeting just opened is what is wanted.
        if (opened && g_pUserMgr && g_pUserMgr->currentMode() == USER_PROJECT) {
            m_bTemplateAsked = true;
            g_pUserMgr->switchMode(USER_EDIT);
        }
    } else {
        reportError(tr("Open File"),
                    tr("%1 is not a project: meetings end in .kel and scene layouts in .Ikel.").arg(shown));
    }
}

QString MainWindow::titleFileName() const
{
    const bool layout = !g_pUserMgr || g_pUserMgr->currentMode() == USER_PROJECT;
    const QString package = layout ? m_strLayoutShownFile : m_strMeetingShownFile;
    if (!package.isEmpty())
        return QFileInfo(package).fileName();
    return tr("Untitled");
}

namespace {

QString workingDatabase(bool layout)
{
    return layout ? g_strInstallDir + QStringLiteral("Install.db") : g_strProjectDir + QStringLiteral("project.db");
}

bool samePackage(const QString& a, const QString& b)
{
    return !a.isEmpty() && !b.isEmpty() && QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

} // namespace

QString MainWindow::workingDatabaseState(bool layout)
{
    // Only a save writes the working database: its size and time tell
    // whether it was written since.
    const QFileInfo db(workingDatabase(layout));
    if (!db.isFile())
        return QString();
    return QStringLiteral("%1:%2").arg(db.size()).arg(db.lastModified().toMSecsSinceEpoch());
}

bool MainWindow::packageBehind(bool layout) const
{
    const QString package = layout ? m_strLayoutShownFile : m_strMeetingShownFile;
    if (package.isEmpty())
        return false;
    const QString inStep = layout ? m_strLayoutInStep : m_strMeetingInStep;
    if (inStep.isEmpty()) {
        // Kept by an earlier version, which recorded nothing: the package is
        // behind when the database was written after it.
        const QFileInfo db(workingDatabase(layout));
        const QFileInfo packed(package);
        if (db.isFile() && packed.isFile() && db.lastModified() > packed.lastModified())
            return true;
    } else if (inStep != workingDatabaseState(layout)) {
        return true;
    }
    // Changes not yet saved: behind, unless Save packs them into it.
    return projectModified(layout) && !samePackage(layout ? m_strInstallFile : m_strProjectFile, package);
}

void MainWindow::recordInStep(bool layout)
{
    const QString package = layout ? m_strLayoutShownFile : m_strMeetingShownFile;
    const QString state = package.isEmpty() ? QString() : workingDatabaseState(layout);
    (layout ? m_strLayoutInStep : m_strMeetingInStep) = state;
    if (!RecentProjects::setInStep(layout, state))
        qCWarning(lcMainWindow).noquote() << RecentProjects::defaultFile() << "not written";
    refreshTitle();
}

void MainWindow::keepProjectFile(bool layout, const QString& package)
{
    (layout ? m_strLayoutShownFile : m_strMeetingShownFile) =
        package.isEmpty() ? QString() : QFileInfo(package).absoluteFilePath();
    if (!RecentProjects::setCurrent(layout, package))
        qCWarning(lcMainWindow).noquote() << RecentProjects::defaultFile() << "not written";
    // Called as the working folder and the package hold the same: just
    // opened from it, or packed into it.
    recordInStep(layout);
}

void MainWindow::createRecentMenu()
{
    m_strLayoutShownFile = RecentProjects::current(true);
    m_strMeetingShownFile = RecentProjects::current(false);
    m_strLayoutInStep = RecentProjects::inStep(true);
    m_strMeetingInStep = RecentProjects::inStep(false);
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
