#include "app/CDlgNewPrj.h"

#include "app/CZipFileMgr.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "tools/CCentralWidget.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QIcon>
#include <QListView>
#include <QStandardItemModel>

void setUpTemplateList(QListView* list, int width)
{
    list->setViewMode(QListView::IconMode);
    list->setDragEnabled(false);
    list->setAcceptDrops(false);
    list->setDragDropMode(QAbstractItemView::NoDragDrop);
    list->setIconSize(QSize(180, 180));
    list->setSpacing(20);
    list->setFixedSize(width, 500);
}

void listTemplateIcons(QStandardItemModel* model, const QString& folder, const QString& firstName)
{
    // QDir's defaults: every entry, sorted by name without regard to case.
    const QFileInfoList entries = QDir(folder).entryInfoList();
    for (const QFileInfo& info : entries) {
        const QString file = info.fileName();
        // The dot entries are passed over by name: a template whose name
        // sorts before "." must still be listed.
        if (file == QLatin1String(".") || file == QLatin1String(".."))
            continue;
        if (!file.endsWith(QLatin1String("png"), Qt::CaseSensitive))
            continue;
        const QString name = file.left(file.lastIndexOf(QLatin1Char('.')));
        auto* item = new QStandardItem(QIcon(folder + file), QString());
        item->setDragEnabled(false);
        item->setData(name, Qt::ToolTipRole);
        item->setData(name, Qt::DisplayRole);
        if (name == firstName)
            model->insertRow(0, item);
        else
            model->appendRow(item);
    }
}

CDlgNewPrj::CDlgNewPrj(QWidget* parent)
    : QDialog(parent)
    , list(nullptr)
    , layout(nullptr)
    , model(nullptr)
{
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("New"));

    layout = new QGridLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    list = new QListView;
    layout->addWidget(list);
    setUpTemplateList(list, 480);
    loadTemplates();
    list->setModel(model);
    connect(list, &QListView::clicked, this, &CDlgNewPrj::sl_ClickBtn);
    resize(480, 500);
}

CDlgNewPrj::~CDlgNewPrj()
{
    delete list;
}

void CDlgNewPrj::loadTemplates()
{
    model = new QStandardItemModel(this);
    folder = g_strProjectTempDir;
    listTemplateIcons(model, folder, tr("Blank"));
}

void CDlgNewPrj::sl_ClickBtn(QModelIndex index)
{
    const QString name = index.data(Qt::ToolTipRole).toString();
    openTemplate(folder + name + QStringLiteral(".Ikel"));
}

void CDlgNewPrj::openTemplate(const QString& path)
{
    if (!g_pMainWindow || !QFileInfo::exists(path))
        return;
    // The package code keeps the working layout when the template cannot be
    // read whole, and reports why.
    if (g_pZipFileMgr && g_pZipFileMgr->openInstallPackage(path)) {
        CCentralWidget* central = g_pMainWindow->centralArea();
        if (!central)
            return;
        central->closeSceneTab();
        g_pMainWindow->loadInstallProject();
        // The layout is no longer the one of the package opened before; a
        // later save must not write the template's layout into it.
        g_pMainWindow->forgetInstallPackage();
    }
    accept();
}
