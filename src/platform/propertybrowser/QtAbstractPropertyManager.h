/*
 * Base for managers that keep a set of property rows and leave their values to subclasses. Rows
 * enter the set through addProperty and leave it through forgetProperty, with a hook called each
 * way.
 */
#ifndef KEL_PLATFORM_PROPERTYBROWSER_QTABSTRACTPROPERTYMANAGER_H
#define KEL_PLATFORM_PROPERTYBROWSER_QTABSTRACTPROPERTYMANAGER_H

#include <QIcon>
#include <QObject>
#include <QSet>
#include <QString>

class QtProperty;

// Creates and owns rows of one kind and holds their values. Every change of a
// row's data (value, name, enabled state) is reported with propertyChanged.
class QtAbstractPropertyManager : public QObject
{
    Q_OBJECT
public:
    explicit QtAbstractPropertyManager(QObject* parent = nullptr);
    ~QtAbstractPropertyManager() override;

    // Returns a copy, cheap through Qt's implicit sharing, that does not follow later changes to
    // the set.
    QSet<QtProperty*> properties() const { return m_properties; }
    void clear() const;
    QtProperty* addProperty(const QString& name = QString());

Q_SIGNALS:
    void propertyInserted(QtProperty* property, QtProperty* parent, QtProperty* after);
    void propertyChanged(QtProperty* property);
    void propertyRemoved(QtProperty* property, QtProperty* parent);
    void propertyDestroyed(QtProperty* property);

protected:
    virtual bool hasValue(const QtProperty* property) const;
    virtual QIcon valueIcon(const QtProperty* property) const;
    virtual QString valueText(const QtProperty* property) const;
    // The one hook a subclass must supply; addProperty calls it before returning the row.
    virtual void initializeProperty(QtProperty* property) = 0;
    virtual void uninitializeProperty(QtProperty* property);

private:
    friend class QtProperty;
    // Private, but open to QtProperty as a friend; a row not in the set is ignored.
    void forgetProperty(QtProperty* property);

    QSet<QtProperty*> m_properties;
};

#endif
