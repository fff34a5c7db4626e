/*
 * Mirrors properties and their sub-properties as rows of a tree and opens an editor on the current
 * one. Each shown place is a QtBrowserItem paired with a tree item; one hash finds it from its
 * property, another from its tree item, and createItem and deleteItem keep both in step with the
 * child lists. Manager signals refresh or delete rows through the property hash. When the current
 * row changes, the factory is looked up by the property's manager, so it must be registered before
 * the row becomes current.
 */
#include "platform/propertybrowser/QtTreePropertyBrowser.h"

#include "platform/propertybrowser/QtAbstractPropertyManager.h"
#include "platform/propertybrowser/QtEditorFactories.h"
#include "platform/propertybrowser/QtProperty.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

QtTreePropertyBrowser::QtTreePropertyBrowser(QWidget* parent)
    : QWidget(parent)
    , m_pTree(new QTreeWidget(this))
    , m_pHeaderItem(new QTreeWidgetItem)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pTree);
    m_pTree->setColumnCount(2);
    m_pTree->setHeaderItem(m_pHeaderItem);
    m_pTree->setAlternatingRowColors(true);
    m_pTree->setRootIsDecorated(true);
    // The tree's own text editing stays off; editors are widgets placed by slotCurrentItemChanged.
    m_pTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTree->header()->setSectionResizeMode(QHeaderView::Stretch);
    retranslateHeader();
    connect(m_pTree, &QTreeWidget::currentItemChanged, this, &QtTreePropertyBrowser::slotCurrentItemChanged);
    connect(m_pTree, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* t) {
        if (QtBrowserItem* item = m_itemOfTree.value(t))
            Q_EMIT collapsed(item);
    });
    connect(m_pTree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* t) {
        if (QtBrowserItem* item = m_itemOfTree.value(t))
            Q_EMIT expanded(item);
    });
}

QtTreePropertyBrowser::~QtTreePropertyBrowser()
{
    // Signals are cut first: deleting rows below can change the current row, and no slot should
    // open an editor or touch items during teardown.
    for (QtAbstractPropertyManager* manager : qAsConst(m_connectedManagers))
        disconnect(manager, nullptr, this, nullptr);
    disconnect(m_pTree, nullptr, this, nullptr);
    const QList<QtBrowserItem*> top = m_topLevel;
    for (QtBrowserItem* item : top)
        deleteItem(item);
}

namespace {

std::function<int()>& languageSource()
{
    // Shared by all browsers, not kept per instance.
    static std::function<int()> source;
    return source;
}

} // namespace

void QtTreePropertyBrowser::setLanguageSource(std::function<int()> source)
{
    languageSource() = std::move(source);
}

void QtTreePropertyBrowser::retranslateHeader()
{
    // The source is asked at each call, so a language change shows only after the header is
    // retranslated again.
    retranslateHeader(languageSource() ? languageSource()() : 0);
}

void QtTreePropertyBrowser::retranslateHeader(int language)
{
    // Any language other than 0 or 1 leaves the header texts as they are.
    if (language == 0) {
        m_pHeaderItem->setText(0, QCoreApplication::translate("QtTreePropertyBrowser", "属性"));
        m_pHeaderItem->setText(1, QCoreApplication::translate("QtTreePropertyBrowser", "值"));
    } else if (language == 1) {
        m_pHeaderItem->setText(0, QCoreApplication::translate("QtTreePropertyBrowser", "Property"));
        m_pHeaderItem->setText(1, QCoreApplication::translate("QtTreePropertyBrowser", "Value"));
    }
}

void QtTreePropertyBrowser::setFactoryForManager(QtColorPropertyManager* manager, QtColorEditorFactory* factory)
{
    factory->addPropertyManager(manager);
    registerFactory(manager, factory);
    // The channel sub-rows are edited with the colour factory's spin boxes.
    registerFactory(manager->subIntPropertyManager(), factory->spinBoxFactory());
}

void QtTreePropertyBrowser::registerFactory(QtAbstractPropertyManager* manager, QtAbstractEditorFactoryBase* factory)
{
    // Registering a manager again replaces its factory, while connectManager keeps the single
    // connection.
    m_factoryOf[manager] = factory;
    connectManager(manager);
}

void QtTreePropertyBrowser::connectManager(QtAbstractPropertyManager* manager)
{
    // A second connection would run the slots twice for each change.
    if (!manager || m_connectedManagers.contains(manager))
        return;
    m_connectedManagers.append(manager);
    connect(manager, &QtAbstractPropertyManager::propertyChanged, this, &QtTreePropertyBrowser::slotPropertyChanged);
    connect(manager, &QtAbstractPropertyManager::propertyDestroyed, this, &QtTreePropertyBrowser::slotPropertyDestroyed);
    // By now the manager is being destroyed, so its pointer serves only as a key to drop.
    connect(manager, &QObject::destroyed, this, [this, manager]() {
        m_connectedManagers.removeAll(manager);
        m_factoryOf.remove(manager);
    });
}

QtBrowserItem* QtTreePropertyBrowser::addProperty(QtProperty* property)
{
    if (!property)
        return nullptr;
    // Only top-level rows are compared: a property shown just as a sub-row gets a second item, and
    // m_itemsOf then lists both.
    for (QtBrowserItem* item : qAsConst(m_topLevel)) {
        if (item->m_pProperty == property)
            return item;
    }
    QtBrowserItem* item = createItem(property, nullptr);
    m_topLevel.append(item);
    return item;
}

void QtTreePropertyBrowser::removeProperty(QtProperty* property)
{
    for (QtBrowserItem* item : qAsConst(m_topLevel)) {
        if (item->m_pProperty == property) {
            m_topLevel.removeOne(item);
            deleteItem(item);
            // The list has just changed under the loop, so it must not go on.
            return;
        }
    }
}

QList<QtProperty*> QtTreePropertyBrowser::properties() const
{
    QList<QtProperty*> out;
    for (QtBrowserItem* item : m_topLevel)
        out.append(item->m_pProperty);
    return out;
}

// Builds a row and then, recursively, one for each sub-property: a property with three plain
// sub-properties yields four items. Both hashes know the row before its children are made.
QtBrowserItem* QtTreePropertyBrowser::createItem(QtProperty* property, QtBrowserItem* parent)
{
    connectManager(property->propertyManager());
    auto* item = new QtBrowserItem;
    item->m_pProperty = property;
    item->m_pParent = parent;
    if (parent) {
        item->m_pTreeItem = new QTreeWidgetItem(parent->m_pTreeItem);
        parent->m_children.append(item);
    } else {
        item->m_pTreeItem = new QTreeWidgetItem(m_pTree);
    }
    m_itemsOf[property].append(item);
    m_itemOfTree.insert(item->m_pTreeItem, item);
    refreshItem(item);
    for (QtProperty* sub : property->subProperties())
        createItem(sub, item);
    return item;
}

// Deletes a row from the leaves up. It does not touch m_topLevel, so a caller deleting a top-level
// row takes it out of that list itself.
void QtTreePropertyBrowser::deleteItem(QtBrowserItem* item)
{
    // Iterates a copy, because each child removes itself from m_children.
    const QList<QtBrowserItem*> children = item->m_children;
    for (QtBrowserItem* child : children)
        deleteItem(child);
    if (item->m_pParent)
        item->m_pParent->m_children.removeOne(item);
    auto it = m_itemsOf.find(item->m_pProperty);
    if (it != m_itemsOf.end()) {
        it->removeOne(item);
        if (it->isEmpty())
            m_itemsOf.erase(it);
    }
    // Must come before the tree item is deleted: that may change the current row, and
    // slotCurrentItemChanged uses this hash to tell whether the previous row is still live.
    m_itemOfTree.remove(item->m_pTreeItem);
    // The tree frees the row's editor (later, so an editor that is still in
    // one of its own signals survives until it returns).
    delete item->m_pTreeItem;
    delete item;
}

void QtTreePropertyBrowser::refreshItem(QtBrowserItem* item)
{
    QtProperty* property = item->m_pProperty;
    QTreeWidgetItem* t = item->m_pTreeItem;
    t->setText(0, property->propertyName());
    t->setText(1, property->valueText());
    t->setIcon(1, property->valueIcon());
    t->setToolTip(0, property->toolTip());
    t->setToolTip(1, property->valueText());
    t->setDisabled(!property->isEnabled());
}

void QtTreePropertyBrowser::slotPropertyChanged(QtProperty* property)
{
    // A copy, since receivers of si_ItemChanged may add or remove rows during the loop.
    const QList<QtBrowserItem*> shown = m_itemsOf.value(property);
    for (QtBrowserItem* item : shown) {
        // An earlier receiver may have hidden the row meanwhile.
        if (!m_itemsOf.value(property).contains(item))
            continue;
        // Refreshed before it is announced, so receivers find the new text in the tree. The item
        // is not used after itemChanged, which may lead to its deletion.
        refreshItem(item);
        itemChanged(item);
    }
}

void QtTreePropertyBrowser::itemChanged(QtBrowserItem* item)
{
    if (item->m_pProperty->notifyEnabled())
        Q_EMIT si_ItemChanged(item);
}

void QtTreePropertyBrowser::slotPropertyDestroyed(QtProperty* property)
{
    const QList<QtBrowserItem*> shown = m_itemsOf.value(property);
    for (QtBrowserItem* item : shown) {
        // Deleting one place also deletes the rows below it, which may include another place of
        // the same property.
        if (!m_itemsOf.value(property).contains(item))
            continue;
        // Does nothing for a sub-row, which deleteItem takes out of its parent's list.
        m_topLevel.removeOne(item);
        deleteItem(item);
    }
}

void QtTreePropertyBrowser::setCurrentItem(QtBrowserItem* item)
{
    m_pTree->setCurrentItem(item ? item->m_pTreeItem : nullptr);
}

QtBrowserItem* QtTreePropertyBrowser::currentItem() const
{
    return m_itemOfTree.value(m_pTree->currentItem());
}

QWidget* QtTreePropertyBrowser::currentEditor() const
{
    QTreeWidgetItem* t = m_pTree->currentItem();
    return t ? m_pTree->itemWidget(t, 1) : nullptr;
}

// Closes the previous row's editor, then opens one for the new row. With no current row, no
// registered factory or a disabled property, the value stays plain text.
void QtTreePropertyBrowser::slotCurrentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous)
{
    // Another column of the same row: its editor stays.
    if (current && current == previous && m_pTree->itemWidget(current, 1))
        return;
    // A previous row being deleted has already left the hash and is skipped; its editor goes with
    // its tree item.
    if (previous && m_itemOfTree.contains(previous) && m_pTree->itemWidget(previous, 1))
        m_pTree->removeItemWidget(previous, 1);
    QtBrowserItem* item = m_itemOfTree.value(current);
    if (!item)
        return;
    QtAbstractEditorFactoryBase* factory = m_factoryOf.value(item->m_pProperty->propertyManager());
    if (!factory || !item->m_pProperty->isEnabled())
        return;
    if (QWidget* editor = factory->createEditor(item->m_pProperty, m_pTree->viewport())) {
        // Without a filled background the value text painted in the cell would show through the
        // editor.
        editor->setAutoFillBackground(true);
        m_pTree->setItemWidget(current, 1, editor);
    }
}
