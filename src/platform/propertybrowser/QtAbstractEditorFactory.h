/*
 * Makes editor widgets for property rows and keeps track of which editor belongs to which row. A
 * request enters through the two-argument createEditor, which looks for the joined manager that
 * holds the row and passes both on to the subclass's three-argument createEditor. The book is
 * independent of that search: it holds one map per direction, and the two must change together.
 */
#ifndef KEL_PLATFORM_PROPERTYBROWSER_QTABSTRACTEDITORFACTORY_H
#define KEL_PLATFORM_PROPERTYBROWSER_QTABSTRACTEDITORFACTORY_H

#include <QLoggingCategory>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QWidget>

class QtAbstractPropertyManager;
class QtProperty;

// Only declares the category; one source file has to define it for the debug output below to link.
Q_DECLARE_LOGGING_CATEGORY(lcPropertyBrowser)

// Makes the editor widgets of the rows of the managers it is joined to.
class QtAbstractEditorFactoryBase : public QObject
{
    Q_OBJECT
public:
    explicit QtAbstractEditorFactoryBase(QObject* parent = nullptr)
        : QObject(parent)
    {
    }
    // Null when the row's manager is not one of this factory's.
    virtual QWidget* createEditor(QtProperty* property, QWidget* parent) = 0;
};

// The factory of one manager class.
template <class PropertyManager>
class QtAbstractEditorFactory : public QtAbstractEditorFactoryBase
{
public:
    explicit QtAbstractEditorFactory(QObject* parent = nullptr)
        : QtAbstractEditorFactoryBase(parent)
    {
    }

    QWidget* createEditor(QtProperty* property, QWidget* parent) override
    {
        // qAsConst keeps the range loop from detaching the shared set.
        for (PropertyManager* manager : qAsConst(m_managers)) {
            if (manager->properties().contains(property))
                return createEditor(manager, property, parent);
        }
        return nullptr;
    }

    void addPropertyManager(PropertyManager* manager)
    {
        // Joining a manager twice would connect it twice, and each of its signals would then be
        // handled twice.
        if (m_managers.contains(manager))
            return;
        m_managers.insert(manager);
        connectPropertyManager(manager);
        // When destroyed is emitted, the PropertyManager part is already gone, so the pointer
        // serves only as a key to remove. Passing this as context ends the connection when the
        // factory goes first.
        QObject::connect(manager, &QObject::destroyed, this, [this, manager]() { m_managers.remove(manager); });
    }

    QSet<PropertyManager*> propertyManagers() const { return m_managers; }

    PropertyManager* propertyManager(QtProperty* property) const
    {
        for (PropertyManager* manager : m_managers) {
            if (manager->properties().contains(property))
                return manager;
        }
        return nullptr;
    }

protected:
    // Called once for each newly joined manager, when it is already in the set.
    virtual void connectPropertyManager(PropertyManager* manager) = 0;
    virtual QWidget* createEditor(PropertyManager* manager, QtProperty* property, QWidget* parent) = 0;
    virtual void disconnectPropertyManager(PropertyManager* manager) = 0;

private:
    QSet<PropertyManager*> m_managers;
};

// The editors a factory made, per row, forgotten when an editor goes.
template <class Editor>
class QtEditorBook
{
public:
    // A row may have several editors open at once, so they are appended to a list, while an editor
    // leads back to one row.
    void initializeEditor(QtProperty* property, Editor* editor, const QString& propertyName)
    {
        m_editors[property].append(editor);
        m_editorToProperty[editor] = property;
        qCDebug(lcPropertyBrowser).noquote() << QStringLiteral("\"%1\": %2").arg(propertyName).arg(m_editorToProperty.size());
    }

    void editorDestroyed(QObject* object)
    {
        // The object is already reduced to a QObject when destroyed reaches here, so it cannot be
        // cast down to look up its key. Each key is cast up and compared instead.
        for (auto it = m_editorToProperty.begin(); it != m_editorToProperty.end(); ++it) {
            if (static_cast<QObject*>(it.key()) == object) {
                QtProperty* property = it.value();
                auto pit = m_editors.find(property);
                if (pit != m_editors.end()) {
                    pit->removeAll(it.key());
                    // Dropping the empty list keeps rows without editors out of the map.
                    if (pit->isEmpty())
                        m_editors.erase(pit);
                }
                // Comes last because it.key() is still needed above; erasing invalidates the
                // iterator, hence the return.
                m_editorToProperty.erase(it);
                return;
            }
        }
    }

    QList<Editor*> editors(QtProperty* property) const { return m_editors.value(property); }
    // Takes a QObject so that a slot can pass its sender() directly; null when the object is not
    // in the book.
    QtProperty* property(QObject* editor) const
    {
        for (auto it = m_editorToProperty.cbegin(); it != m_editorToProperty.cend(); ++it) {
            if (static_cast<QObject*>(it.key()) == editor)
                return it.value();
        }
        return nullptr;
    }
    int count() const { return int(m_editorToProperty.size()); }

private:
    QMap<QtProperty*, QList<Editor*>> m_editors;
    QMap<Editor*, QtProperty*> m_editorToProperty;
};

#endif
