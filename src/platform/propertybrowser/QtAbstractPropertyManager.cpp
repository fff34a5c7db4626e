/*
 * Adds rows to a manager's set and takes them out again, calling the subclass's hooks on the way
 * in and out.
 */
#include "platform/propertybrowser/QtAbstractPropertyManager.h"

#include "platform/propertybrowser/QtProperty.h"

namespace {
// QtProperty's constructor is protected: only managers make rows.
class ManagedProperty : public QtProperty
{
public:
    explicit ManagedProperty(QtAbstractPropertyManager* manager)
        : QtProperty(manager)
    {
    }
};
}

QtAbstractPropertyManager::QtAbstractPropertyManager(QObject* parent)
    : QObject(parent)
{
}

QtAbstractPropertyManager::~QtAbstractPropertyManager()
{
    // Virtual calls made from here reach this class's empty uninitializeProperty, so a subclass
    // that needs its own run for the remaining rows must call clear() in its own destructor.
    clear();
}

void QtAbstractPropertyManager::clear() const
{
    // Nothing here shrinks the set: the loop ends only if each deleted row leaves it, as
    // forgetProperty does.
    while (!m_properties.isEmpty())
        delete *m_properties.cbegin();
}

QtProperty* QtAbstractPropertyManager::addProperty(const QString& name)
{
    auto* property = new ManagedProperty(this);
    property->m_strName = name;
    // Inserted before initializeProperty, so the subclass's hook already finds the row in
    // properties().
    m_properties.insert(property);
    initializeProperty(property);
    return property;
}

void QtAbstractPropertyManager::forgetProperty(QtProperty* property)
{
    if (!m_properties.contains(property))
        return;
    // Listeners are told first, while the subclass's data for the row and its place in the set
    // still exist.
    Q_EMIT propertyDestroyed(property);
    uninitializeProperty(property);
    m_properties.remove(property);
}

bool QtAbstractPropertyManager::hasValue(const QtProperty*) const
{
    return true;
}

QIcon QtAbstractPropertyManager::valueIcon(const QtProperty*) const
{
    return QIcon();
}

QString QtAbstractPropertyManager::valueText(const QtProperty*) const
{
    return QString();
}

void QtAbstractPropertyManager::uninitializeProperty(QtProperty*)
{
}
