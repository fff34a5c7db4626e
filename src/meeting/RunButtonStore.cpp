#include "meeting/RunButtonStore.h"

#include "meeting/CArrangeElect.h"
#include "meeting/CArrangeRate.h"
#include "meeting/CArrangeSign.h"
#include "meeting/CArrangeVote.h"
#include "scene/CArrangeScene.h"

#include <QSqlQuery>
#include <QVariant>

extern int g_itemIdCounter;

namespace RunButtonStore {

// Constructing gives an item a fresh id; a loaded item takes its stored id
// instead, so the counter ends right above the largest stored id.
template <class T>
static T* constructLoaded()
{
    const int before = g_itemIdCounter;
    T* item = new T;
    g_itemIdCounter = before;
    return item;
}

static void raiseIdCounter(int id)
{
    if (g_itemIdCounter < id)
        g_itemIdCounter = id;
}

void loadSigns(QSqlQuery* query, CArrangeScene* scene)
{
    if (!query || !scene)
        return;
    // Files from before the size columns existed are read without them.
    const bool sized = query->exec(QStringLiteral("SELECT SIGN_Width, SIGN_Height FROM CArrangeSign"));
    query->prepare(sized ? QStringLiteral("SELECT SIGN_ID, SIGN_X, SIGN_Y, SIGN_TYPE, SIGN_NUM, SIGN_JUMPVIEW, "
                                          "SIGN_Width, SIGN_Height FROM CArrangeSign WHERE SIGN_SCENEID = ?")
                         : QStringLiteral("SELECT SIGN_ID, SIGN_X, SIGN_Y, SIGN_TYPE, SIGN_NUM, SIGN_JUMPVIEW "
                                          "FROM CArrangeSign WHERE SIGN_SCENEID = ?"));
    query->addBindValue(scene->m_nSceneId);
    if (!query->exec())
        return;
    while (query->next()) {
        auto* button = constructLoaded<CArrangeSign>();
        button->m_nItemId = query->value(0).toInt();
        button->setPos(query->value(1).toDouble(), query->value(2).toDouble());
        button->m_nType = query->value(3).toInt();
        button->m_nCustomNum = query->value(4).toInt();
        button->m_strJumpView = query->value(5).toString();
        if (sized) {
            const double w = query->value(6).toDouble();
            const double h = query->value(7).toDouble();
            if (w != 0)
                button->setWidth(w);
            if (h != 0)
                button->setHeight(h);
        }
        scene->addItem(button);
        raiseIdCounter(button->m_nItemId);
    }
}

template <class T>
static T* fill(T* button, const QSqlQuery* query, int id, bool sized)
{
    button->m_nItemId = id;
    button->setPos(query->value(1).toDouble(), query->value(2).toDouble());
    button->m_nType = query->value(3).toInt();
    button->m_nCustomNum = query->value(4).toInt();
    button->m_strJumpView = query->value(5).toString();
    if (sized) {
        // The vote table's sizes are taken as whole pixels.
        const int w = int(query->value(7).toDouble());
        const int h = int(query->value(8).toDouble());
        if (w != 0)
            button->setWidth(w);
        if (h != 0)
            button->setHeight(h);
    }
    return button;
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
        const int id = query->value(0).toInt();
        CArrangeItem* button = nullptr;
        switch (query->value(6).toInt()) {
        case ITEM_VOTE: button = fill(constructLoaded<CArrangeVote>(), query, id, sized); break;
        case ITEM_ELECT: button = fill(constructLoaded<CArrangeElect>(), query, id, sized); break;
        case ITEM_RATE: button = fill(constructLoaded<CArrangeRate>(), query, id, sized); break;
        default: break;
        }
        if (button)
            scene->addItem(button);
        raiseIdCounter(id);
    }
}

}
