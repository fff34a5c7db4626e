#include "platform/propertybrowser/QtSettingsEditFactory.h"

#include "platform/propertybrowser/QtProperty.h"
#include "platform/propertybrowser/QtSettingsEditWidget.h"

QtSettingsEditFactory::QtSettingsEditFactory(int kind, QObject* parent)
    : QtAbstractEditorFactory<QtSettingsPropertyManager>(parent)
    , m_nKind(kind)
{
}

QtSettingsEditFactory::~QtSettingsEditFactory()
{
    const QList<QtSettingsEditWidget*> editors = m_book.allEditors();
    for (QtSettingsEditWidget* e : editors) {
        disconnect(e, nullptr, this, nullptr);
        delete e;
    }
}

void QtSettingsEditFactory::connectPropertyManager(QtSettingsPropertyManager*)
{
}

void QtSettingsEditFactory::disconnectPropertyManager(QtSettingsPropertyManager*)
{
}

QWidget* QtSettingsEditFactory::createEditor(QtSettingsPropertyManager*, QtProperty* property, QWidget* parent)
{
    auto* editor = new QtSettingsEditWidget(parent);
    m_book.initializeEditor(property, editor, property->propertyName());
    editor->setKind(m_nKind);
    connect(editor, &QObject::destroyed, this, &QtSettingsEditFactory::slotEditorDestroyed);
    return editor;
}

void QtSettingsEditFactory::slotEditorDestroyed(QObject* object)
{
    m_book.editorDestroyed(object);
}
