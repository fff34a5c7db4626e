#ifndef KEL_PLATFORM_PROPERTYBROWSER_QTPROPERTY_H
#define KEL_PLATFORM_PROPERTYBROWSER_QTPROPERTY_H

#include <QIcon>
#include <QList>
#include <QString>

class QtAbstractPropertyManager;

// One row of a property browser: a name, a value held by its manager, and
// sub-rows. The notify flag decides whether a change of the row is passed on
// to the rest of the program; the enum index mirrors the index an enum
// manager holds for the row, so whoever is told of a change can read it here.
class QtProperty
{
public:
    virtual ~QtProperty();

    QList<QtProperty*> subProperties() const { return m_subProperties; }
    QtAbstractPropertyManager* propertyManager() const { return m_pManager; }

    QString propertyName() const { return m_strName; }
    void setPropertyName(const QString& name);
    QString toolTip() const { return m_strToolTip; }
    void setToolTip(const QString& text);
    bool isEnabled() const { return m_bEnabled; }
    void setEnabled(bool enabled);

    bool hasValue() const;
    QIcon valueIcon() const;
    QString valueText() const;

    void addSubProperty(QtProperty* property);
    void removeSubProperty(QtProperty* property);
    QtProperty* parentProperty() const { return m_pParent; }

    bool notifyEnabled() const { return m_bNotify; }
    void setNotifyEnabled(bool enabled);
    int enumIndex() const { return m_nEnumIndex; }
    void setEnumIndex(int index);

protected:
    explicit QtProperty(QtAbstractPropertyManager* manager);
    void propertyChanged();

private:
    friend class QtAbstractPropertyManager;

    QtAbstractPropertyManager* m_pManager;
    QtProperty* m_pParent = nullptr;
    QList<QtProperty*> m_subProperties;
    QString m_strName;
    QString m_strToolTip;
    bool m_bEnabled = true;
    bool m_bNotify = false;
    int m_nEnumIndex = -1;
};

#endif
