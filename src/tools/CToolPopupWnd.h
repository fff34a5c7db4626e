#ifndef KEL_TOOLS_CTOOLPOPUPWND_H
#define KEL_TOOLS_CTOOLPOPUPWND_H

#include <QWidget>
#include <functional>

class CCentralWidget;
class QListView;
class QStandardItem;
class QStandardItemModel;
class QVBoxLayout;

// What the tool-bar popups share: a top-level popup window, deleted when it
// closes, holding one list of rows with an icon and a text each. The leaves
// say which rows they show and what a chosen row does.
class CToolPopupWnd : public QWidget
{
    Q_OBJECT
public:
    // One row as the leaves describe it; the texts are translated in the
    // leaf's own context. A display text, where there is one, is what the
    // row shows.
    struct Row
    {
        const char* icon;
        const char* text;
        const char* display;
    };

    // Rows of the lists differ in their hover and selection looks.
    static const char* const kListStyleA;
    static const char* const kListStyleB;

    explicit CToolPopupWnd(QWidget* parent);

    ~CToolPopupWnd() override;

    QListView* listView() const { return m_pList; }
    QStandardItemModel* model() const { return m_pModel; }

    // Where a popup of a held tool-bar button opens: right of the button,
    // level with its top.
    static QPoint placeBeside(const QWidget* button);
    // Gives the popup its background, moves it beside the button and shows it.
    void showBeside(const QWidget* button, const QString& background);

    // The layout popups run commands of the main window's central widget.
    // Tests put a recorder here; an empty function restores the real target.
    using CentralCommand = void (CCentralWidget::*)();
    using CommandRunner = std::function<void(CentralCommand)>;
    static void setCommandRunner(CommandRunner runner);

protected:
    // Builds one non-editable row item, its texts translated in the context
    // of the leaf class (so call it once the leaf is constructed).
    QStandardItem* makeItem(const Row& row) const;
    // Sizes and styles the popup and its list, fills the list with the items
    // (the model takes them); the leaf connects the list's clicks to its row slot.
    void buildList(const QList<QStandardItem*>& items, QSize popupSize, QSize listSize, const char* listStyle);
    // The same from a row table.
    void buildList(const Row* rows, int count, QSize popupSize, QSize listSize, const char* listStyle);

    static void runCentralCommand(CentralCommand command);
    static CCentralWidget* centralWidget();

    QVBoxLayout* m_pLayout;
    QListView* m_pList;
    QStandardItemModel* m_pModel;
};

#endif
