#include "platform/propertybrowser/QtPropertyManagers.h"

#include "platform/propertybrowser/QtProperty.h"

#include <QPainter>
#include <QPixmap>

// ---------------------------------------------------------------------------
// Int

QtIntPropertyManager::QtIntPropertyManager(QObject* parent)
    : QtAbstractPropertyManager(parent)
{
}

QtIntPropertyManager::~QtIntPropertyManager()
{
    clear();
}

int QtIntPropertyManager::value(const QtProperty* property) const
{
    return m_values.value(property).value;
}

int QtIntPropertyManager::minimum(const QtProperty* property) const
{
    return m_values.value(property).minimum;
}

int QtIntPropertyManager::maximum(const QtProperty* property) const
{
    return m_values.value(property).maximum;
}

int QtIntPropertyManager::singleStep(const QtProperty* property) const
{
    return m_values.value(property).step;
}

void QtIntPropertyManager::setValue(QtProperty* property, int value)
{
    auto it = m_values.find(property);
    if (it == m_values.end())
        return;
    const int clamped = qBound(it->minimum, value, it->maximum);
    if (clamped == it->value)
        return;
    it->value = clamped;
    Q_EMIT propertyChanged(property);
    Q_EMIT valueChanged(property, clamped);
}

void QtIntPropertyManager::setMinimum(QtProperty* property, int minimum)
{
    auto it = m_values.constFind(property);
    if (it == m_values.cend())
        return;
    setRange(property, minimum, qMax(minimum, it->maximum));
}

void QtIntPropertyManager::setMaximum(QtProperty* property, int maximum)
{
    auto it = m_values.constFind(property);
    if (it == m_values.cend())
        return;
    setRange(property, qMin(maximum, it->minimum), maximum);
}

void QtIntPropertyManager::setRange(QtProperty* property, int minimum, int maximum)
{
    auto it = m_values.find(property);
    if (it == m_values.end())
        return;
    if (maximum < minimum)
        qSwap(minimum, maximum);
    if (it->minimum == minimum && it->maximum == maximum)
        return;
    const int old = it->value;
    it->minimum = minimum;
    it->maximum = maximum;
    it->value = qBound(minimum, old, maximum);
    Q_EMIT rangeChanged(property, minimum, maximum);
    if (it->value != old) {
        const int v = it->value;
        Q_EMIT propertyChanged(property);
        Q_EMIT valueChanged(property, v);
    }
}

void QtIntPropertyManager::setSingleStep(QtProperty* property, int step)
{
    auto it = m_values.find(property);
    if (it != m_values.end())
        it->step = qMax(0, step);
}

QString QtIntPropertyManager::valueText(const QtProperty* property) const
{
    auto it = m_values.constFind(property);
    return it == m_values.cend() ? QString() : QString::number(it->value);
}

void QtIntPropertyManager::initializeProperty(QtProperty* property)
{
    m_values[property] = Data();
}

void QtIntPropertyManager::uninitializeProperty(QtProperty* property)
{
    m_values.remove(property);
}

// ---------------------------------------------------------------------------
// Enum

QtEnumPropertyManager::QtEnumPropertyManager(QObject* parent)
    : QtAbstractPropertyManager(parent)
{
}

QtEnumPropertyManager::~QtEnumPropertyManager()
{
    clear();
}

int QtEnumPropertyManager::value(const QtProperty* property) const
{
    return m_values.value(property, Data()).value;
}

QStringList QtEnumPropertyManager::enumNames(const QtProperty* property) const
{
    return m_values.value(property).names;
}

void QtEnumPropertyManager::setValue(QtProperty* property, int index)
{
    auto it = m_values.find(property);
    if (it == m_values.end())
        return;
    if (index >= it->names.count())
        return;
    if (index < 0 && !it->names.isEmpty())
        return;
    if (index < 0)
        index = -1;
    if (it->value == index)
        return;
    it->value = index;
    // Stored in the row first: whoever hears of the change reads it there.
    property->setEnumIndex(index);
    Q_EMIT propertyChanged(property);
    Q_EMIT valueChanged(property, index);
}

void QtEnumPropertyManager::setEnumNames(QtProperty* property, const QStringList& names)
{
    auto it = m_values.find(property);
    if (it == m_values.end())
        return;
    if (it->names == names)
        return;
    it->names = names;
    it->value = names.isEmpty() ? -1 : 0;
    const int index = it->value;
    property->setEnumIndex(index);
    Q_EMIT enumNamesChanged(property, names);
    Q_EMIT propertyChanged(property);
    Q_EMIT valueChanged(property, index);
}

QString QtEnumPropertyManager::valueText(const QtProperty* property) const
{
    auto it = m_values.constFind(property);
    if (it == m_values.cend() || it->value < 0 || it->value >= it->names.count())
        return QString();
    return it->names.at(it->value);
}

void QtEnumPropertyManager::initializeProperty(QtProperty* property)
{
    m_values[property] = Data();
}

void QtEnumPropertyManager::uninitializeProperty(QtProperty* property)
{
    m_values.remove(property);
}

// ---------------------------------------------------------------------------
// Colour

QtColorPropertyManager::QtColorPropertyManager(QObject* parent)
    : QtAbstractPropertyManager(parent)
    , m_pIntManager(new QtIntPropertyManager(this))
{
    connect(m_pIntManager, &QtIntPropertyManager::valueChanged, this, &QtColorPropertyManager::sl_subValueChanged);
}

QtColorPropertyManager::~QtColorPropertyManager()
{
    clear();
}

QColor QtColorPropertyManager::value(const QtProperty* property) const
{
    return m_values.value(property).value;
}

void QtColorPropertyManager::setValue(QtProperty* property, const QColor& value)
{
    auto it = m_values.find(property);
    if (it == m_values.end() || it->value == value)
        return;
    it->value = value;
    QtProperty* const* ch = it->channels;
    m_bSettingSubs = true;
    m_pIntManager->setValue(ch[0], value.red());
    m_pIntManager->setValue(ch[1], value.green());
    m_pIntManager->setValue(ch[2], value.blue());
    m_pIntManager->setValue(ch[3], value.alpha());
    m_bSettingSubs = false;
    Q_EMIT propertyChanged(property);
    Q_EMIT valueChanged(property, value);
}

void QtColorPropertyManager::sl_subValueChanged(QtProperty* sub, int value)
{
    if (m_bSettingSubs)
        return;
    QtProperty* parent = m_subToParent.value(sub);
    if (!parent)
        return;
    QColor c = m_values.value(parent).value;
    const Data& d = m_values[parent];
    if (sub == d.channels[0])
        c.setRed(value);
    else if (sub == d.channels[1])
        c.setGreen(value);
    else if (sub == d.channels[2])
        c.setBlue(value);
    else
        c.setAlpha(value);
    setValue(parent, c);
}

void QtColorPropertyManager::retranslateSubProperties()
{
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it) {
        it->channels[0]->setPropertyName(tr("Red"));
        it->channels[1]->setPropertyName(tr("Green"));
        it->channels[2]->setPropertyName(tr("Blue"));
        it->channels[3]->setPropertyName(tr("Alpha"));
    }
}

QString QtColorPropertyManager::valueText(const QtProperty* property) const
{
    auto it = m_values.constFind(property);
    if (it == m_values.cend())
        return QString();
    const QColor& c = it->value;
    return QStringLiteral("[%1, %2, %3] (%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

QIcon QtColorPropertyManager::valueIcon(const QtProperty* property) const
{
    auto it = m_values.constFind(property);
    if (it == m_values.cend())
        return QIcon();
    QPixmap swatch(16, 16);
    swatch.fill(Qt::transparent);
    QPainter p(&swatch);
    p.fillRect(swatch.rect(), it->value);
    return QIcon(swatch);
}

void QtColorPropertyManager::initializeProperty(QtProperty* property)
{
    Data d;
    d.value = QColor(0, 0, 0);
    const QString names[4] = {tr("Red"), tr("Green"), tr("Blue"), tr("Alpha")};
    const int values[4] = {0, 0, 0, 255};
    for (int i = 0; i < 4; ++i) {
        QtProperty* sub = m_pIntManager->addProperty(names[i]);
        m_pIntManager->setRange(sub, 0, 255);
        m_pIntManager->setValue(sub, values[i]);
        d.channels[i] = sub;
        m_subToParent[sub] = property;
    }
    m_values[property] = d;
    for (QtProperty* sub : d.channels)
        property->addSubProperty(sub);
}

void QtColorPropertyManager::uninitializeProperty(QtProperty* property)
{
    auto it = m_values.find(property);
    if (it == m_values.end())
        return;
    for (QtProperty* sub : it->channels) {
        m_subToParent.remove(sub);
        delete sub;
    }
    m_values.erase(it);
}

// ---------------------------------------------------------------------------
// Font

QtFontPropertyManager::QtFontPropertyManager(QObject* parent)
    : QtAbstractPropertyManager(parent)
{
}

QtFontPropertyManager::~QtFontPropertyManager()
{
    clear();
}

QFont QtFontPropertyManager::value(const QtProperty* property) const
{
    return m_values.value(property);
}

void QtFontPropertyManager::setValue(QtProperty* property, const QFont& value)
{
    auto it = m_values.find(property);
    if (it == m_values.end() || *it == value)
        return;
    *it = value;
    Q_EMIT propertyChanged(property);
    Q_EMIT valueChanged(property, value);
}

QString QtFontPropertyManager::valueText(const QtProperty* property) const
{
    auto it = m_values.constFind(property);
    if (it == m_values.cend())
        return QString();
    return QStringLiteral("[%1, %2]").arg(it->family()).arg(it->pointSize());
}

void QtFontPropertyManager::initializeProperty(QtProperty* property)
{
    m_values[property] = QFont();
}

void QtFontPropertyManager::uninitializeProperty(QtProperty* property)
{
    m_values.remove(property);
}

// ---------------------------------------------------------------------------
// String

QtStringPropertyManager::QtStringPropertyManager(QObject* parent)
    : QtAbstractPropertyManager(parent)
{
}

QtStringPropertyManager::~QtStringPropertyManager()
{
    clear();
}

QString QtStringPropertyManager::value(const QtProperty* property) const
{
    return m_values.value(property).value;
}

QRegularExpression QtStringPropertyManager::regExp(const QtProperty* property) const
{
    return m_values.value(property).regExp;
}

void QtStringPropertyManager::setValue(QtProperty* property, const QString& value)
{
    auto it = m_values.find(property);
    if (it == m_values.end() || it->value == value)
        return;
    if (!it->regExp.pattern().isEmpty()) {
        const QRegularExpression whole(QRegularExpression::anchoredPattern(it->regExp.pattern()), it->regExp.patternOptions());
        if (!whole.match(value).hasMatch())
            return;
    }
    it->value = value;
    Q_EMIT propertyChanged(property);
    Q_EMIT valueChanged(property, value);
}

void QtStringPropertyManager::setRegExp(QtProperty* property, const QRegularExpression& regExp)
{
    auto it = m_values.find(property);
    if (it != m_values.end())
        it->regExp = regExp;
}

QString QtStringPropertyManager::valueText(const QtProperty* property) const
{
    return m_values.value(property).value;
}

void QtStringPropertyManager::initializeProperty(QtProperty* property)
{
    m_values[property] = Data();
}

void QtStringPropertyManager::uninitializeProperty(QtProperty* property)
{
    m_values.remove(property);
}

// ---------------------------------------------------------------------------
// Settings

QtSettingsPropertyManager::QtSettingsPropertyManager(QObject* parent)
    : QtAbstractPropertyManager(parent)
{
}

QtSettingsPropertyManager::~QtSettingsPropertyManager()
{
    clear();
}

void QtSettingsPropertyManager::initializeProperty(QtProperty* property)
{
    m_values[property] = 0;
}

void QtSettingsPropertyManager::uninitializeProperty(QtProperty* property)
{
    m_values.remove(property);
}
