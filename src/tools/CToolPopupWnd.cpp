#include "tools/CToolPopupWnd.h"

#include "tools/CCentralWidget.h"
#include "tools/ToolHooks.h"

#include <QCoreApplication>
#include <QListView>
#include <QStandardItemModel>
#include <QVBoxLayout>

const char* const CToolPopupWnd::kListStyleA =
    "QListView::item:hover{ background: white;}QListView::item:selected:active {}"
    "QListView{selection-color: black;padding-right:8px;padding-left:5px;}";
const char* const CToolPopupWnd::kListStyleB =
    "QListView::item:hover{ background: white;}QListView::item:selected:active {background: white; }"
    "QListView{selection-color: black;padding-right:8px;padding-left:5px;}";

static CToolPopupWnd::CommandRunner& commandRunner()
{
    static CToolPopupWnd::CommandRunner runner;
    return runner;
}

CToolPopupWnd::CToolPopupWnd(QWidget* parent)
    : QWidget(parent, Qt::Popup)
    , m_pLayout(new QVBoxLayout)
    , m_pList(new QListView)
    , m_pModel(new QStandardItemModel(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
}

CToolPopupWnd::~CToolPopupWnd()
{
    // A popup that built no list (the custom-item popup in meeting control)
    // never handed its list and layout to the window.
    if (!m_pList->parent())
        delete m_pList;
    if (!m_pLayout->parent())
        delete m_pLayout;
}

QPoint CToolPopupWnd::placeBeside(const QWidget* button)
{
    // The right edge is taken from the geometry in the parent's coordinates
    // and mapped from the button's own: with the tool bars at the left edge
    // this lands just right of the button.
    const QPoint p = button->mapToGlobal(QPoint(button->geometry().right(), 0));
    return QPoint(p.x() + 2, p.y());
}

void CToolPopupWnd::showBeside(const QWidget* button, const QString& background)
{
    setStyleSheet(background);
    // The place is the popup's own top-left corner: popups have no frame.
    setGeometry(QRect(placeBeside(button), size()));
    show();
}

void CToolPopupWnd::setCommandRunner(CommandRunner runner)
{
    commandRunner() = std::move(runner);
}

CCentralWidget* CToolPopupWnd::centralWidget()
{
    return ToolHooks::centralArea();
}

void CToolPopupWnd::runCentralCommand(CentralCommand command)
{
    if (commandRunner()) {
        commandRunner()(command);
        return;
    }
    if (CCentralWidget* central = centralWidget())
        (central->*command)();
}

QStandardItem* CToolPopupWnd::makeItem(const Row& row) const
{
    const char* context = metaObject()->className();
    auto* item = new QStandardItem(QIcon(QString::fromUtf8(row.icon)),
                                   QCoreApplication::translate(context, row.text));
    item->setEditable(false);
    if (row.display)
        item->setData(QCoreApplication::translate(context, row.display), Qt::DisplayRole);
    return item;
}

void CToolPopupWnd::buildList(const QList<QStandardItem*>& items, QSize popupSize, QSize listSize,
                              const char* listStyle)
{
    setFixedSize(popupSize);
    m_pList->setFixedSize(listSize);
    m_pList->setDragDropMode(QAbstractItemView::NoDragDrop);
    m_pList->setViewMode(QListView::ListMode);
    m_pList->setFrameStyle(0);
    m_pList->setStyleSheet(QString::fromLatin1(listStyle));
    for (QStandardItem* item : items)
        m_pModel->appendRow(item);
    m_pList->setModel(m_pModel);
    m_pLayout->addWidget(m_pList);
    m_pLayout->setContentsMargins(1, 1, 1, 1);
    setLayout(m_pLayout);

    // The drawn sizes hold the Chinese rows; longer rows (English, another
    // font) widen the list and the popup rather than scroll.
    m_pList->ensurePolished();
    int width = 0;
    int height = 0;
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        const QSize row_ = m_pList->sizeHintForIndex(m_pModel->index(row, 0));
        width = qMax(width, row_.width());
        height += row_.height() + 2 * m_pList->spacing();
    }
    const int frame = 2 * m_pList->frameWidth();
    const QSize needs(width + frame, height + frame);
    const QSize list = listSize.expandedTo(needs);
    m_pList->setFixedSize(list);
    setFixedSize(popupSize + (list - listSize));
}

void CToolPopupWnd::buildList(const Row* rows, int count, QSize popupSize, QSize listSize, const char* listStyle)
{
    QList<QStandardItem*> items;
    for (int i = 0; i < count; ++i)
        items.append(makeItem(rows[i]));
    buildList(items, popupSize, listSize, listStyle);
}
