#ifndef KEL_PLATFORM_PROPERTYBROWSER_QTVALUEPROPERTYMANAGER_H
#define KEL_PLATFORM_PROPERTYBROWSER_QTVALUEPROPERTYMANAGER_H

#include "platform/propertybrowser/QtAbstractPropertyManager.h"

#include <QMap>

// What the value kinds share: every row's data in one map, made when the row
// is added and dropped when the row goes.
template <class Data>
class QtValuePropertyManager : public QtAbstractPropertyManager
{
public:
    explicit QtValuePropertyManager(QObject* parent = nullptr)
        : QtAbstractPropertyManager(parent)
    {
    }
    // The rows go while their data is still here. A kind that drops more
    // than the data with a row clears its rows in its own destructor.
    ~QtValuePropertyManager() override { clear(); }

protected:
    void initializeProperty(QtProperty* property) override { m_values[property] = Data(); }
    void uninitializeProperty(QtProperty* property) override { m_values.remove(property); }

    // The row's data; null for a row of another manager.
    Data* data(const QtProperty* property)
    {
        auto it = m_values.find(property);
        return it == m_values.end() ? nullptr : &*it;
    }
    const Data* data(const QtProperty* property) const
    {
        auto it = m_values.constFind(property);
        return it == m_values.cend() ? nullptr : &*it;
    }
    // A copy of the row's data; the starting data for a row of another manager.
    Data dataOf(const QtProperty* property) const { return m_values.value(property); }

    QMap<const QtProperty*, Data> m_values;
};

#endif
