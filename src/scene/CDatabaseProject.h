#ifndef KEL_SCENE_CDATABASEPROJECT_H
#define KEL_SCENE_CDATABASEPROJECT_H

#include <QColor>
#include <QFont>
#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

class CArrangeItem;
class CommitGuard;
class CArrangeScene;
class CArrangeView;

// Scoped access to one project database ("Install.db", "project.db", a
// template's "project.db"). Constructing it opens the file on the one named
// connection, begins a transaction and creates the missing tables; every
// saver and loader then works through query().
//
// A save must never leave a half-written file behind. Savers run their own
// statements through exec() or check the query after each foreign saver
// with check(); the first failure is remembered and ends the save: exec()
// and the scene savers run nothing after it, and the callers stop. commit()
// then rolls back what the transaction still holds, tells the operator and
// returns false. SQLite may already have rolled the whole transaction back by
// itself (full disk, I/O error, no memory); a commit guard then keeps any
// statement that still runs from committing on its own, so the file keeps
// what it held before. Destroying the object without commit() commits
// quietly when nothing failed and rolls back otherwise (the read paths).
class CDatabaseProject : public QObject
{
    Q_OBJECT
public:
    static const char* const kConnectionName;

    explicit CDatabaseProject(const QString& path);
    ~CDatabaseProject() override;

    // Runs on every connection right after it opens, before the transaction
    // begins. Tests limit the file's size through it to make SQLite itself
    // report a full disk. Returns the previous hook.
    using ConnectionHook = std::function<void(QSqlDatabase&)>;
    static ConnectionHook setConnectionHook(ConnectionHook hook);

    QSqlQuery* query() const { return m_pQuery; }
    bool isOpen() const { return m_bOpen; }
    QString path() const { return m_strPath; }

    void createTables();
    // Empties all tables; false (and the save is doomed) when any DELETE failed.
    bool clearTables();

    // Runs one statement with bound values on the query and records a failure.
    bool exec(const QString& sql, const QVariantList& values = QVariantList());
    // Records a failure when the query's last statement failed; "what" names
    // the step for the operator's message. Returns true when it succeeded.
    bool check(const QString& what);
    void fail(const QString& what, const QString& reason);
    bool hasFailed() const { return !m_failures.isEmpty(); }
    QStringList failures() const { return m_failures; }
    // True when SQLite ended the transaction by itself at the first failure.
    bool rolledBackBySqlite() const { return m_bEndedBySqlite; }

    // Writes the scene's row, checked.
    bool saveSceneRow(CArrangeScene* scene);
    // Writes every item of the scene through its own save, checking after each.
    bool saveSceneItems(CArrangeScene* scene);
    // Deletes the rows of every item stored for the scene id, sub-rows of
    // charts and macros first, so writing the scene again leaves no copies in
    // the tables that have no key.
    bool deleteSceneItemRows(int sceneId);

    // Ends the transaction: commits when every step succeeded, otherwise rolls
    // back and reports to the operator. Returns whether the data was stored.
    bool commit();

    // Loading (scene rows, then the items of each scene in the fixed order).
    QList<CArrangeView*> loadScenes();
    void loadSceneItems(CArrangeScene* scene);
    void loadSeats(CArrangeScene* scene);
    void loadRects(CArrangeScene* scene);
    void loadEllipses(CArrangeScene* scene);
    void loadColumns(CArrangeScene* scene);
    void loadPrjPies(CArrangeScene* scene);
    void loadStaticTexts(CArrangeScene* scene);
    void loadDynamicTexts(CArrangeScene* scene);
    void loadPixmaps(CArrangeScene* scene);
    void loadTexts(CArrangeScene* scene);
    void loadHosts(CArrangeScene* scene);
    void loadSigns(CArrangeScene* scene);
    void loadVotes(CArrangeScene* scene);
    void loadPDFs(CArrangeScene* scene);
    // Device keypads and design buttons; the buttons' macros are read in a
    // second pass, once every button of the scene exists.
    void loadKBCameras(CArrangeScene* scene);
    void loadKBProjections(CArrangeScene* scene);
    void loadKBDvds(CArrangeScene* scene);
    void loadBtnEllipses(CArrangeScene* scene);
    void loadBtnRects(CArrangeScene* scene);
    void loadBtnPixmaps(CArrangeScene* scene);
    void loadButtonMacros();

    // Value rules of stored rows.
    static QColor opaqueColor(const QVariant& value);
    static QColor alphaColor(const QVariant& value);
    static bool exactFlag(const QVariant& value) { return value.toInt() == 1; }
    static bool nonZeroFlag(const QVariant& value) { return value.toLongLong() != 0; }
    static QFont storedFont(const QVariant& family, const QVariant& size, bool bold, bool italic,
                            bool underline);

    // The stored id of a row, or false (with a warning naming the table) when
    // the row must be skipped: its id is no whole number the counters hold.
    static bool storedId(const QVariant& value, const char* table, int* id);
    // Places an item where its row says and gives it the row's size, both
    // bounded by StoredValues, so that no file makes an item that cannot be
    // drawn. Every item loader goes through these.
    static void placeStored(CArrangeItem* item, const QVariant& x, const QVariant& y);
    static void sizeStored(CArrangeItem* item, const QVariant& width, const QVariant& height);

    // Prepares the statement, binds the values in order and runs it; false
    // (logged) when either fails. The item loaders of other classes read
    // their tables through it.
    static bool runSelect(QSqlQuery* query, const QString& sql, const QVariantList& values);

    // Table names in creation order.
    static QStringList tableNames();
    // The statement that creates the table when it is missing; empty for a
    // name that is not one of the project tables.
    static QString createTableSql(const QString& table);

private:
    template <class Shape>
    void loadShapes(CArrangeScene* scene, const char* table, const char* prefix, const char* key);
    bool finish(bool report);
    bool prepareSelect(const QString& sql, const QVariantList& values);

    QSqlDatabase m_db;
    std::unique_ptr<CommitGuard> m_pGuard;
    QSqlQuery* m_pQuery;
    // Buttons loaded and waiting for their macros.
    QList<CArrangeItem*> m_loadedButtons;
    // The queries of the item classes during a save, one per class.
    std::unordered_map<std::type_index, std::unique_ptr<QSqlQuery>> m_itemQueries;
    QString m_strPath;
    QStringList m_failures;
    bool m_bOpen;
    bool m_bInTransaction;
    bool m_bFinished;
    bool m_bEndedBySqlite;
};

#endif
