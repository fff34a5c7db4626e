#ifndef KEL_PLATFORM_PROPERTYBROWSER_QTBOOKEDEDITORFACTORY_H
#define KEL_PLATFORM_PROPERTYBROWSER_QTBOOKEDEDITORFACTORY_H

#include "platform/propertybrowser/QtAbstractEditorFactory.h"
#include "platform/propertybrowser/QtProperty.h"

// What the editor factories share: the book of the editors made per row,
// the editors' going, handing an editor's value to its row, and deleting
// the editors still open when the factory goes.
template <class PropertyManager, class Editor>
class QtBookedEditorFactory : public QtAbstractEditorFactory<PropertyManager>
{
public:
    explicit QtBookedEditorFactory(QObject* parent = nullptr)
        : QtAbstractEditorFactory<PropertyManager>(parent)
    {
    }
    // The editors are disconnected first so their going does not reach a
    // factory half gone. They are held as QObject here: the editor class
    // need not be complete where a factory is made or destroyed.
    ~QtBookedEditorFactory() override
    {
        const QList<QObject*> editors = m_openEditors;
        for (QObject* e : editors) {
            QObject::disconnect(e, nullptr, this, nullptr);
            delete e;
        }
    }

protected:
    void disconnectPropertyManager(PropertyManager* manager) override { QObject::disconnect(manager, nullptr, this, nullptr); }

    // Books a new editor of the row; the book forgets it when it goes.
    void bookEditor(QtProperty* property, Editor* editor)
    {
        m_book.initializeEditor(property, editor, property->propertyName());
        m_openEditors.append(editor);
        QObject::connect(editor, &QObject::destroyed, this, &QtBookedEditorFactory::slotEditorDestroyed);
    }

    QList<Editor*> editors(QtProperty* property) const { return m_book.editors(property); }

    // Hands the value the operator set in the editor that sent the signal to
    // that editor's row.
    template <class Value>
    void slotSetValue(const Value& value)
    {
        QtProperty* property = m_book.property(this->sender());
        if (PropertyManager* manager = property ? this->propertyManager(property) : nullptr)
            manager->setValue(property, value);
    }

private:
    void slotEditorDestroyed(QObject* object)
    {
        m_book.editorDestroyed(object);
        m_openEditors.removeAll(object);
    }

    QtEditorBook<Editor> m_book;
    QList<QObject*> m_openEditors;
};

#endif
