#ifndef KEL_PLATFORM_PROPERTYBROWSER_QTTREEPROPERTYBROWSER_H
#define KEL_PLATFORM_PROPERTYBROWSER_QTTREEPROPERTYBROWSER_H

#include "platform/propertybrowser/QtAbstractEditorFactory.h"

#include <QHash>
#include <QList>
#include <QWidget>

#include <functional>

class QtAbstractPropertyManager;
class QtColorEditorFactory;
class QtColorPropertyManager;
class QtProperty;
class QTreeWidget;
class QTreeWidgetItem;

// One shown place of a row in a browser.
class QtBrowserItem
{
public:
    QtProperty* property() const { return m_pProperty; }
    QtBrowserItem* parent() const { return m_pParent; }
    QList<QtBrowserItem*> children() const { return m_children; }

private:
    friend class QtTreePropertyBrowser;
    QtProperty* m_pProperty = nullptr;
    QtBrowserItem* m_pParent = nullptr;
    QList<QtBrowserItem*> m_children;
    QTreeWidgetItem* m_pTreeItem = nullptr;
};

// Rows in a two-column tree: name and value. The row's editor opens in the
// value column while the row is current and goes when another row becomes
// current. A change of a shown row whose notify flag is on leaves the
// browser through si_ItemChanged.
class QtTreePropertyBrowser : public QWidget
{
    Q_OBJECT
public:
    explicit QtTreePropertyBrowser(QWidget* parent = nullptr);
    ~QtTreePropertyBrowser() override;

    // Appends a row that is not shown; a shown row stays where it is.
    QtBrowserItem* addProperty(QtProperty* property);
    // Hides a shown row; a row not shown is left alone.
    void removeProperty(QtProperty* property);
    QList<QtProperty*> properties() const;
    QList<QtBrowserItem*> items(QtProperty* property) const { return m_itemsOf.value(property); }
    QList<QtBrowserItem*> topLevelItems() const { return m_topLevel; }

    template <class PropertyManager>
    void setFactoryForManager(PropertyManager* manager, QtAbstractEditorFactory<PropertyManager>* factory)
    {
        factory->addPropertyManager(manager);
        registerFactory(manager, factory);
    }
    void setFactoryForManager(QtColorPropertyManager* manager, QtColorEditorFactory* factory);

    QTreeWidget* treeWidget() const { return m_pTree; }
    QTreeWidgetItem* treeItem(QtBrowserItem* item) const { return item ? item->m_pTreeItem : nullptr; }
    void setCurrentItem(QtBrowserItem* item);
    QtBrowserItem* currentItem() const;
    // The editor open on the current row, or null.
    QWidget* currentEditor() const;

    // Header texts by the interface language (0 Chinese, 1 English); without
    // an argument, the language the program set as the source (Chinese
    // without one).
    void retranslateHeader();
    void retranslateHeader(int language);
    static void setLanguageSource(std::function<int()> source);

Q_SIGNALS:
    void collapsed(QtBrowserItem* item);
    void expanded(QtBrowserItem* item);
    void si_ItemChanged(QtBrowserItem* pItem);

protected:
    virtual void itemChanged(QtBrowserItem* item);

private:
    void registerFactory(QtAbstractPropertyManager* manager, QtAbstractEditorFactoryBase* factory);
    void connectManager(QtAbstractPropertyManager* manager);
    QtBrowserItem* createItem(QtProperty* property, QtBrowserItem* parent);
    void deleteItem(QtBrowserItem* item);
    void refreshItem(QtBrowserItem* item);
    void slotPropertyChanged(QtProperty* property);
    void slotPropertyDestroyed(QtProperty* property);
    void slotCurrentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);

    QTreeWidget* m_pTree;
    QTreeWidgetItem* m_pHeaderItem;
    QList<QtBrowserItem*> m_topLevel;
    QHash<QtProperty*, QList<QtBrowserItem*>> m_itemsOf;
    QHash<QTreeWidgetItem*, QtBrowserItem*> m_itemOfTree;
    QHash<QtAbstractPropertyManager*, QtAbstractEditorFactoryBase*> m_factoryOf;
    QList<QtAbstractPropertyManager*> m_connectedManagers;
};

#endif
