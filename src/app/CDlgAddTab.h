#ifndef KEL_APP_CDLGADDTAB_H
#define KEL_APP_CDLGADDTAB_H

#include <QDialog>
#include <QModelIndex>
#include <QString>

class QGridLayout;
class QListView;
class QStandardItemModel;

// The page-template picker of meeting edit: the page templates of the
// interface language as large icons. Clicking one adds a meeting page with a
// copy of the template's first scene, a page kind taken from the template's
// name and a free default page name.
class CDlgAddTab : public QDialog
{
    Q_OBJECT
public:
    // One row of the name table: the template's name, the kind of page it
    // makes, the first page name tried and the base of further names (all
    // source texts of this class's translation context).
    struct TemplateRow {
        const char* templateName;
        int pageKind;
        const char* firstPageName;
        const char* pageNameBase;
    };
    static const TemplateRow kTemplateRows[8];

    explicit CDlgAddTab(QWidget* parent = nullptr);
    ~CDlgAddTab() override;

    void loadTemplates();
    QString newPageName(int kind);
    void addPageFromTemplate(const QString& path);

public Q_SLOTS:
    void sl_ClickBtn(QModelIndex index);

public:
    QGridLayout* layout;
    QString folder;
    QStandardItemModel* model;
    QListView* list;
    QString m_strPageName;
    int m_nPageKind;
};

#endif
