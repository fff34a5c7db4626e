/*
 * Gives each settings row an editor carrying this factory's kind, and copies the row's text from
 * its manager into the open editors whenever the manager reports a change.
 */
#include "platform/propertybrowser/QtSettingsEditFactory.h"

#include "platform/propertybrowser/QtProperty.h"
#include "platform/propertybrowser/QtSettingsEditWidget.h"

QtSettingsEditFactory::QtSettingsEditFactory(int kind, QObject* parent)
    : QtBookedEditorFactory(parent)
    , m_nKind(kind)
{
}

// The settings rows have no value; an open editor shows the row's text as
// it changes.
void QtSettingsEditFactory::connectPropertyManager(QtSettingsPropertyManager* manager)
{
    // The factory is the connection's context, so the lambda is no longer called once the factory
    // is gone.
    connect(manager, &QtAbstractPropertyManager::propertyChanged, this, [this, manager](QtProperty* property) {
        for (QtSettingsEditWidget* editor : editors(property))
            editor->setText(manager->text(property));
    });
}

QWidget* QtSettingsEditFactory::createEditor(QtSettingsPropertyManager* manager, QtProperty* property, QWidget* parent)
{
    auto* editor = new QtSettingsEditWidget(parent);
    // Booked under its property, the editor is among those the change handler refreshes.
    bookEditor(property, editor);
    editor->setKind(m_nKind);
    if (manager)
        editor->setText(manager->text(property));
    return editor;
}
