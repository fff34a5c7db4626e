/*
 * Keeps the tree of rows and their descriptive state, while values, icons and value texts are
 * asked of the row's manager. The manager also emits the signals on a row's behalf, since
 * QtProperty is no QObject. A row without a manager still works, but silently and with empty
 * answers.
 */
#include "platform/propertybrowser/QtProperty.h"

#include "platform/propertybrowser/QtAbstractPropertyManager.h"

QtProperty::QtProperty(QtAbstractPropertyManager* manager)
    : m_pManager(manager)
{
}

QtProperty::~QtProperty()
{
    // Sub-rows belong to their own managers; they only lose this parent.
    for (QtProperty* sub : qAsConst(m_subProperties))
        sub->m_pParent = nullptr;
    // The list is edited directly, so unlike removeSubProperty() this emits no propertyRemoved for
    // a half-destroyed row.
    if (m_pParent)
        m_pParent->m_subProperties.removeAll(this);
    if (m_pManager)
        m_pManager->forgetProperty(this);
}

void QtProperty::setPropertyName(const QString& name)
{
    if (m_strName == name)
        return;
    m_strName = name;
    propertyChanged();
}

void QtProperty::setToolTip(const QString& text)
{
    if (m_strToolTip == text)
        return;
    m_strToolTip = text;
    propertyChanged();
}

void QtProperty::setEnabled(bool enabled)
{
    if (m_bEnabled == enabled)
        return;
    m_bEnabled = enabled;
    propertyChanged();
}

bool QtProperty::hasValue() const
{
    return m_pManager && m_pManager->hasValue(this);
}

QIcon QtProperty::valueIcon() const
{
    return m_pManager ? m_pManager->valueIcon(this) : QIcon();
}

QString QtProperty::valueText() const
{
    return m_pManager ? m_pManager->valueText(this) : QString();
}

void QtProperty::addSubProperty(QtProperty* property)
{
    if (!property || property == this || m_subProperties.contains(property))
        return;
    // A row has one parent at most. Moving it makes the old parent announce the removal before the
    // new one announces the insertion.
    if (property->m_pParent)
        property->m_pParent->removeSubProperty(property);
    // Taken before the append, so it names the preceding sibling: adding C to A, B gives B, and
    // the first sub-row gets null.
    QtProperty* after = m_subProperties.isEmpty() ? nullptr : m_subProperties.last();
    m_subProperties.append(property);
    property->m_pParent = this;
    if (m_pManager)
        Q_EMIT m_pManager->propertyInserted(property, this, after);
}

void QtProperty::removeSubProperty(QtProperty* property)
{
    // Null or a row from elsewhere is not in the list, so it is never dereferenced and nothing is
    // announced.
    if (!m_subProperties.removeOne(property))
        return;
    property->m_pParent = nullptr;
    if (m_pManager)
        Q_EMIT m_pManager->propertyRemoved(property, this);
}

void QtProperty::setNotifyEnabled(bool enabled)
{
    if (m_bNotify != enabled)
        m_bNotify = enabled;
}

// Emits nothing itself; the enum manager calls it just before its own signals.
void QtProperty::setEnumIndex(int index)
{
    if (m_nEnumIndex != index)
        m_nEnumIndex = index;
}

void QtProperty::propertyChanged()
{
    if (m_pManager)
        Q_EMIT m_pManager->propertyChanged(this);
}
