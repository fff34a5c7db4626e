#ifndef KEL_SCENE_ITEMFACTORY_H
#define KEL_SCENE_ITEMFACTORY_H

#include <QList>
#include <QString>

#include <functional>

class CArrangeItem;
class CArrangeScene;
class QSqlQuery;

extern int g_itemIdCounter;

// The items whose classes other parts of the program bring (the device
// keypads, the design buttons, the run buttons). Those parts register here,
// under the item's class name, how one is made and how the rows of its
// table are read; the scene and the project loader ask here and know none
// of those classes.
namespace ItemFactory {

// A new item of the class with its constructor's defaults.
using Creator = std::function<CArrangeItem*()>;
void setCreator(const QString& className, Creator create);
// Null when no creator is registered for the class.
CArrangeItem* create(const QString& className);

// Reads the scene's rows of a table with the project's open query and adds
// an item per row to the scene; the items it made are appended to loaded.
// A loader that works on items already made (the design buttons' macros)
// is given them in loaded and a null scene.
using TableLoader = std::function<void(QSqlQuery* query, CArrangeScene* scene, QList<CArrangeItem*>* loaded)>;
void setTableLoader(const QString& table, TableLoader load);
// False when no loader is registered for the table; nothing is read then.
bool loadTable(const QString& table, QSqlQuery* query, CArrangeScene* scene, QList<CArrangeItem*>* loaded);

// Constructing gives an item a fresh id; a loaded item takes its stored id
// instead, so the counter is given back and ends right above the largest
// stored id.
template <class T>
T* constructStored()
{
    const int before = g_itemIdCounter;
    T* item = new T;
    g_itemIdCounter = before;
    return item;
}

}

#endif
