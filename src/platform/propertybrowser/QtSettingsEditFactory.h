#ifndef KEL_PLATFORM_PROPERTYBROWSER_QTSETTINGSEDITFACTORY_H
#define KEL_PLATFORM_PROPERTYBROWSER_QTSETTINGSEDITFACTORY_H

#include "platform/propertybrowser/QtAbstractEditorFactory.h"
#include "platform/propertybrowser/QtPropertyManagers.h"

class QtSettingsEditWidget;

// Makes the "..." editors of settings rows of one settings kind.
class QtSettingsEditFactory : public QtAbstractEditorFactory<QtSettingsPropertyManager>
{
    Q_OBJECT
public:
    QtSettingsEditFactory(int kind, QObject* parent = nullptr);
    ~QtSettingsEditFactory() override;

    int kind() const { return m_nKind; }

protected:
    void connectPropertyManager(QtSettingsPropertyManager* manager) override;
    QWidget* createEditor(QtSettingsPropertyManager* manager, QtProperty* property, QWidget* parent) override;
    void disconnectPropertyManager(QtSettingsPropertyManager* manager) override;

private Q_SLOTS:
    void slotEditorDestroyed(QObject* object);

private:
    QtEditorBook<QtSettingsEditWidget> m_book;
    int m_nKind;
};

#endif
