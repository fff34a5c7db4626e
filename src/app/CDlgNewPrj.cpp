#include "app/CDlgNewPrj.h"

#include "app/CZipFileMgr.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "tools/CCentralWidget.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QIcon>
#include <QItemSelectionModel>
#include <QListView>
#include <QPushButton>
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

void addTemplateButtons(QDialog* dialog, QListView* list, QGridLayout* layout,
                        const std::function<void(const QModelIndex&)>& open)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setText(CDlgNewPrj::tr("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(CDlgNewPrj::tr("Cancel"));
    layout->addWidget(buttons, layout->rowCount(), 0);
    // OK opens the template chosen with the keys or a first click; with
    // none chosen there is nothing to open.
    auto chosen = [list] { return list->selectionModel() ? list->currentIndex() : QModelIndex(); };
    ok->setEnabled(false);
    if (list->selectionModel())
        QObject::connect(list->selectionModel(), &QItemSelectionModel::currentChanged, ok,
                         [ok](const QModelIndex& current) { ok->setEnabled(current.isValid()); });
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, [chosen, open] {
        const QModelIndex index = chosen();
        if (index.isValid())
            open(index);
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // Enter on a chosen template opens it as OK does; a double click whose
    // first click already opened it (and closed the picker) opens nothing more.
    QObject::connect(list, &QListView::activated, dialog, [dialog, open](const QModelIndex& index) {
        if (dialog->isVisible())
            open(index);
    });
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
    addTemplateButtons(this, list, layout, [this](const QModelIndex& index) { sl_ClickBtn(index); });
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
