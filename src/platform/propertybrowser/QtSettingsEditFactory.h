/*
 * Declares a factory whose kind is fixed at construction and handed to each editor it creates; a
 * click passes that kind to the action handler, so rows of different kinds need different
 * factories.
 */
#ifndef KEL_PLATFORM_PROPERTYBROWSER_QTSETTINGSEDITFACTORY_H
#define KEL_PLATFORM_PROPERTYBROWSER_QTSETTINGSEDITFACTORY_H

#include "platform/propertybrowser/QtBookedEditorFactory.h"
#include "platform/propertybrowser/QtPropertyManagers.h"

class QtSettingsEditWidget;

// Makes the "..." editors of settings rows of one settings kind.
class QtSettingsEditFactory : public QtBookedEditorFactory<QtSettingsPropertyManager, QtSettingsEditWidget>
{
    Q_OBJECT
public:
    QtSettingsEditFactory(int kind, QObject* parent = nullptr);

    int kind() const { return m_nKind; }

protected:
    void connectPropertyManager(QtSettingsPropertyManager* manager) override;
    QWidget* createEditor(QtSettingsPropertyManager* manager, QtProperty* property, QWidget* parent) override;

private:
    // Set in the constructor only; editors copy it when created.
    int m_nKind;
};

#endif
