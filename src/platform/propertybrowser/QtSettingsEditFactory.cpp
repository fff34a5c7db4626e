#include "platform/propertybrowser/QtSettingsEditFactory.h"

#include "platform/propertybrowser/QtProperty.h"
#include "platform/propertybrowser/QtSettingsEditWidget.h"

QtSettingsEditFactory::QtSettingsEditFactory(int kind, QObject* parent)
    : QtBookedEditorFactory(parent)
    , m_nKind(kind)
{
}

// The settings rows have no value whose changes an editor would follow.
void QtSettingsEditFactory::connectPropertyManager(QtSettingsPropertyManager*)
{
}

QWidget* QtSettingsEditFactory::createEditor(QtSettingsPropertyManager*, QtProperty* property, QWidget* parent)
{
    auto* editor = new QtSettingsEditWidget(parent);
    bookEditor(property, editor);
    editor->setKind(m_nKind);
    return editor;
}
