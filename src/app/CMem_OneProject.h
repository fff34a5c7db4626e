#ifndef KEL_APP_CMEM_ONEPROJECT_H
#define KEL_APP_CMEM_ONEPROJECT_H

#include <QList>
#include <QMap>
#include <QObject>

#include <memory>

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
    // The same load in parts, each a short turn of the window's loop, so the
    // window answers between them: beginLoad(), then loadPart() until it
    // returns false, when the pages are shown; loadShown() then tells what
    // load() would have returned. load() is these at once.
    void beginLoad();
    bool loadPart();
    bool loadShown() const;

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

private:
    // Where a load in parts stands: the next part of the file to read, and
    // the page whose items come next.
    struct ReadPosition
    {
        int part = 0;
        int page = 0;
    };
    struct PartLoad;
    // Reads the next part of the file; false once every part is read.
    bool readPart(CDatabaseProject& db, QProgressDialog* progress, ReadPosition& at);

    std::unique_ptr<PartLoad> m_pLoad;
    bool m_bLoadShown = false;
};

#endif
