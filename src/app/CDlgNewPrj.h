#ifndef KEL_APP_CDLGNEWPRJ_H
#define KEL_APP_CDLGNEWPRJ_H

#include <QDialog>
#include <QModelIndex>
#include <QString>

#include <functional>

class QGridLayout;
class QListView;
class QStandardItemModel;

// The "New" picker of scene layout: the layout templates of the interface
// language as large icons. Clicking one replaces the working scene layout by
// the template's and reloads the scene-layout tab.
class CDlgNewPrj : public QDialog
{
    Q_OBJECT
public:
    explicit CDlgNewPrj(QWidget* parent = nullptr);
    ~CDlgNewPrj() override;

    void loadTemplates();
    void openTemplate(const QString& path);

public Q_SLOTS:
    void sl_ClickBtn(QModelIndex index);

public:
    QListView* list;
    QGridLayout* layout;
    QStandardItemModel* model;
    QString folder;
};

// Fills the model with one icon row per "png" picture of the template folder,
// named by the file name before its last "."; the row named firstName goes
// to the top. Both template pickers list their folders this way.
void listTemplateIcons(QStandardItemModel* model, const QString& folder, const QString& firstName);
// The icon list both template pickers show, of the given width and 500 high.
void setUpTemplateList(QListView* list, int width);
// "OK" and "Cancel" under a picker's list (a row below the layout's last):
// OK, and Enter on the list, open the chosen template through `open`.
void addTemplateButtons(QDialog* dialog, QListView* list, QGridLayout* layout,
                        const std::function<void(const QModelIndex&)>& open);

#endif
