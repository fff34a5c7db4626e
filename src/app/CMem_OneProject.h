#ifndef KEL_APP_CMEM_ONEPROJECT_H
#define KEL_APP_CMEM_ONEPROJECT_H

#include <QList>
#include <QMap>
#include <QObject>

class CArrangeScene;
class CArrangeView;
class CDatabaseProject;
class QProgressDialog;
class QTreeWidgetItem;

// The meeting project in memory: its pages in order, each tied to its item
// in the project tree, stored with the members, unit settings and results
// in "project.db".
class CMem_OneProject : public QObject
{
    Q_OBJECT
public:
    explicit CMem_OneProject(QObject* parent = nullptr);
    ~CMem_OneProject() override;

    // A new page at the end of the list; null (the page still listed) when
    // the main window has no project tree.
    CArrangeScene* newPage(const QString& name, int kind);

    // Writes "project.db" whole. On any failure the file keeps its previous
    // content, the operator is told, and the result is false.
    bool save();
    // Reads "project.db" into the pages, the tree and the meeting tabs; false
    // when the main window has no project tree or no meeting tab widget.
    bool load();

    // The same, on a database the caller opened (a template, a benchmark).
    bool saveTo(CDatabaseProject& db, QProgressDialog* progress = nullptr);
    void loadFrom(CDatabaseProject& db, QProgressDialog* progress = nullptr);
    // Puts the loaded pages into the tree and the meeting tabs (or makes the
    // main seat page of an empty project); false without tree or tabs.
    bool showPages(QProgressDialog* progress = nullptr);

    void mapTreeItem(QTreeWidgetItem* item, CArrangeView* view);
    CArrangeView* viewOfTreeItem(QTreeWidgetItem* item) const;
    QTreeWidgetItem* treeItemOfView(CArrangeView* view) const;
    void removeTreeItem(QTreeWidgetItem* item);

    QList<CArrangeView*> m_pageList;
    QMap<QTreeWidgetItem*, CArrangeView*> m_pageMap;
};

#endif
