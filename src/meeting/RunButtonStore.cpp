/*
 * Rebuilds the run buttons of one page from the project tables and registers them with
 * ItemFactory. A loader probes for the size columns, selects the rows of the scene, builds a
 * button for a usable row, fills it and hands it to the scene. The id counter is shared with other
 * code: constructLoaded() undoes what building an item does to it, and raiseIdCounter() then keeps
 * it from falling behind the loaded ids.
 */
#include "meeting/RunButtonStore.h"

#include "meeting/CArrangeElect.h"
#include "meeting/CArrangeRate.h"
#include "meeting/CArrangeSign.h"
#include "meeting/CArrangeVote.h"
#include "scene/CArrangeScene.h"
#include "scene/CDatabaseProject.h"
#include "scene/ItemFactory.h"
#include "scene/StoredValues.h"

#include <QSqlQuery>
#include <QVariant>

extern int g_itemIdCounter;

namespace RunButtonStore {

// Constructing gives an item a fresh id; a loaded item takes its stored id
// instead, so the counter ends right above the largest stored id.
template <class T>
static T* constructLoaded()
{
    // With the counter at 10, the constructor may move it on, yet it is 10 again afterwards;
    // otherwise loading would use up ids. The caller must then give the item its stored id.
    const int before = g_itemIdCounter;
    T* item = new T;
    g_itemIdCounter = before;
    return item;
}

// The stored id, or false (with a warning) when the row must be skipped.
static bool rowId(const QSqlQuery* query, const char* table, int* id)
{
    return CDatabaseProject::storedId(query->value(0), table, id);
}

// Raises but does not lower: with the counter at 20, id 15 changes nothing and id 31 makes it 31.
static void raiseIdCounter(int id)
{
    if (g_itemIdCounter < id)
        g_itemIdCounter = id;
}

// The columns both button tables start with: id, position, counting type,
// custom count and data show page.
static void fill(RunButtonItem* button, const QSqlQuery* query, int id)
{
    // The indexes here fit both tables' SELECT lists, which must keep these six columns first and
    // in this order.
    button->m_nItemId = id;
    CDatabaseProject::placeStored(button, query->value(1), query->value(2));
    button->m_nType = query->value(3).toInt();
    button->m_nCustomNum = query->value(4).toInt();
    button->m_strJumpView = query->value(5).toString();
}

// A stored size of 0 keeps the button's own.
static void resize(RunButtonItem* button, double w, double h)
{
    if (w != 0)
        button->setWidth(w);
    if (h != 0)
        button->setHeight(h);
}

void loadSigns(QSqlQuery* query, CArrangeScene* scene)
{
    if (!query || !scene)
        return;
    // Files from before the size columns existed are read without them.
    const bool sized = query->exec(QStringLiteral("SELECT SIGN_Width, SIGN_Height FROM CArrangeSign"));
    // prepare() replaces the probe's result. When the probe failed because the table is missing,
    // the statement below fails as well and the page gets no sign-in buttons.
    query->prepare(sized ? QStringLiteral("SELECT SIGN_ID, SIGN_X, SIGN_Y, SIGN_TYPE, SIGN_NUM, SIGN_JUMPVIEW, "
                                          "SIGN_Width, SIGN_Height FROM CArrangeSign WHERE SIGN_SCENEID = ?")
                         : QStringLiteral("SELECT SIGN_ID, SIGN_X, SIGN_Y, SIGN_TYPE, SIGN_NUM, SIGN_JUMPVIEW "
                                          "FROM CArrangeSign WHERE SIGN_SCENEID = ?"));
    query->addBindValue(scene->m_nSceneId);
    if (!query->exec())
        return;
    while (query->next()) {
        int id = 0;
        if (!rowId(query, "CArrangeSign", &id))
            continue;
        auto* button = constructLoaded<CArrangeSign>();
        fill(button, query, id);
        if (sized) {
            const QSizeF size = StoredValues::size(query->value(6), query->value(7));
            resize(button, size.width(), size.height());
        }
        // Added after fill(), so the scene receives the button with its stored id and place; the
        // scene then owns it.
        scene->addItem(button);
        raiseIdCounter(button->m_nItemId);
    }
}

void loadVotes(QSqlQuery* query, CArrangeScene* scene)
{
    if (!query || !scene)
        return;
    const bool sized = query->exec(QStringLiteral("SELECT VOTE_Width, VOTE_Height FROM CArrangeVote"));
    query->prepare(sized ? QStringLiteral("SELECT VOTE_ID, VOTE_X, VOTE_Y, VOTE_TYPE, VOTE_NUM, VOTE_JUMPVIEW, "
                                          "VOTE_ITEMTYPE, VOTE_Width, VOTE_Height FROM CArrangeVote "
                                          "WHERE VOTE_SCENEID = ?")
                         : QStringLiteral("SELECT VOTE_ID, VOTE_X, VOTE_Y, VOTE_TYPE, VOTE_NUM, VOTE_JUMPVIEW, "
                                          "VOTE_ITEMTYPE FROM CArrangeVote WHERE VOTE_SCENEID = ?"));
    query->addBindValue(scene->m_nSceneId);
    if (!query->exec())
        return;
    while (query->next()) {
        int id = 0;
        if (!rowId(query, "CArrangeVote", &id))
            continue;
        RunButtonItem* button = nullptr;
        // One table holds three kinds, told apart by VOTE_ITEMTYPE, which RunButtonItem::save()
        // wrote. An unknown code builds nothing.
        switch (query->value(6).toInt()) {
        case ITEM_VOTE: button = constructLoaded<CArrangeVote>(); break;
        case ITEM_ELECT: button = constructLoaded<CArrangeElect>(); break;
        case ITEM_RATE: button = constructLoaded<CArrangeRate>(); break;
        default: break;
        }
        if (button) {
            fill(button, query, id);
            // The vote table's sizes are taken as whole pixels.
            if (sized) {
                const QSizeF size = StoredValues::size(query->value(7), query->value(8));
                // int() cuts the fraction: 99.7 becomes 99, and 0.6 becomes 0, which resize()
                // takes as no stored size.
                resize(button, int(size.width()), int(size.height()));
            }
            scene->addItem(button);
        }
        // Also reached for a row of unknown type, so the counter passes over its id although no
        // button was made.
        raiseIdCounter(id);
    }
}

}

// Creators are keyed by class name and use plain new, so a placed button keeps the fresh id its
// constructor gave it. Loaders are keyed by table name; elections and ratings have none of their
// own, as they are stored in CArrangeVote.
void registerRunButtonItems()
{
    // The placing tools make the buttons through the factory.
    ItemFactory::setCreator(QStringLiteral("CArrangeSign"), [] { return static_cast<CArrangeItem*>(new CArrangeSign); });
    ItemFactory::setCreator(QStringLiteral("CArrangeVote"), [] { return static_cast<CArrangeItem*>(new CArrangeVote); });
    ItemFactory::setCreator(QStringLiteral("CArrangeElect"), [] { return static_cast<CArrangeItem*>(new CArrangeElect); });
    ItemFactory::setCreator(QStringLiteral("CArrangeRate"), [] { return static_cast<CArrangeItem*>(new CArrangeRate); });
    ItemFactory::setTableLoader(QStringLiteral("CArrangeSign"), [](QSqlQuery* query, CArrangeScene* scene,
                                                                   QList<CArrangeItem*>*) {
        RunButtonStore::loadSigns(query, scene);
    });
    ItemFactory::setTableLoader(QStringLiteral("CArrangeVote"), [](QSqlQuery* query, CArrangeScene* scene,
                                                                   QList<CArrangeItem*>*) {
        RunButtonStore::loadVotes(query, scene);
    });
}
