/*
 * Keeps two tables of callbacks, one from class name to item maker and one from table name to row
 * reader. Registering under a known name replaces the old callback, and an empty one removes it.
 */
#include "scene/ItemFactory.h"

#include <QHash>

namespace {

// Built on first use, so a registration made during static initialisation finds a live map.
QHash<QString, ItemFactory::Creator>& creators()
{
    static QHash<QString, ItemFactory::Creator> map;
    return map;
}

QHash<QString, ItemFactory::TableLoader>& loaders()
{
    static QHash<QString, ItemFactory::TableLoader> map;
    return map;
}

} // namespace

namespace ItemFactory {

void setCreator(const QString& className, Creator create)
{
    if (create)
        creators().insert(className, std::move(create));
    else
        creators().remove(className);
}

CArrangeItem* create(const QString& className)
{
    const auto it = creators().constFind(className);
    return it == creators().cend() ? nullptr : it.value()();
}

void setTableLoader(const QString& table, TableLoader load)
{
    if (load)
        loaders().insert(table, std::move(load));
    else
        loaders().remove(table);
}

bool loadTable(const QString& table, QSqlQuery* query, CArrangeScene* scene, QList<CArrangeItem*>* loaded)
{
    const auto it = loaders().constFind(table);
    if (it == loaders().cend())
        return false;
    // True means a loader ran, not that it read a row.
    it.value()(query, scene, loaded);
    return true;
}

}
