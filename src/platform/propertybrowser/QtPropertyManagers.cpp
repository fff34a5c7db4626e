/*
 * Holds the values of the rows and decides which changes count. The value setters share one path:
 * look up the row's data, bring the new value into line or refuse it, stop if nothing changed,
 * store it, then emit propertyChanged followed by valueChanged. Storing first means a slot that
 * asks the manager back sees the new state, and stopping on equal values ends the loop between
 * managers and editors. A colour row adds four int sub-rows, kept in step with it in both
 * directions.
 */
#include "platform/propertybrowser/QtPropertyManagers.h"

#include "platform/propertybrowser/QtProperty.h"

#include <QPainter>
#include <QPixmap>

QString colorValueText(const QColor& color)
{
    return QStringLiteral("[%1, %2, %3] (%4)").arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alpha());
}

QString fontValueText(const QFont& font)
{
    // pointSize() is -1 for a font sized in pixels, and the text then shows -1.
    return QStringLiteral("[%1, %2]").arg(font.family()).arg(font.pointSize());
}

QPixmap colorSwatch(const QColor& color)
{
    QPixmap swatch(16, 16);
    // A new pixmap has undefined contents. Starting from transparent lets a colour with alpha 128
    // stay half transparent in the swatch.
    swatch.fill(Qt::transparent);
    QPainter p(&swatch);
    p.fillRect(swatch.rect(), color);
    return swatch;
}

// ---------------------------------------------------------------------------
// Int

int QtIntPropertyManager::value(const QtProperty* property) const
{
    return dataOf(property).value;
}

int QtIntPropertyManager::minimum(const QtProperty* property) const
{
    return dataOf(property).minimum;
}

int QtIntPropertyManager::maximum(const QtProperty* property) const
{
    return dataOf(property).maximum;
}

int QtIntPropertyManager::singleStep(const QtProperty* property) const
{
    return dataOf(property).step;
}

void QtIntPropertyManager::setValue(QtProperty* property, int value)
{
    auto* d = data(property);
    if (!d)
        return;
    // Clamped before the comparison: in the range 0..255, 300 becomes 255, and if the row already
    // holds 255 nothing is emitted.
    const int clamped = qBound(d->minimum, value, d->maximum);
    if (clamped == d->value)
        return;
    d->value = clamped;
    Q_EMIT propertyChanged(property);
    Q_EMIT valueChanged(property, clamped);
}

void QtIntPropertyManager::setMinimum(QtProperty* property, int minimum)
{
    const auto* d = data(property);
    if (!d)
        return;
    // The other end is pushed along when needed: with 0..10, a minimum of 20 gives 20..20.
    setRange(property, minimum, qMax(minimum, d->maximum));
}

void QtIntPropertyManager::setMaximum(QtProperty* property, int maximum)
{
    const auto* d = data(property);
    if (!d)
        return;
    // Mirrors setMinimum(): with 0..10, a maximum of -5 gives -5..-5.
    setRange(property, qMin(maximum, d->minimum), maximum);
}

void QtIntPropertyManager::setRange(QtProperty* property, int minimum, int maximum)
{
    auto* d = data(property);
    if (!d)
        return;
    // Ends given in reverse are swapped, since qBound needs the minimum to be no greater than the
    // maximum.
    if (maximum < minimum)
        qSwap(minimum, maximum);
    if (d->minimum == minimum && d->maximum == maximum)
        return;
    const int old = d->value;
    d->minimum = minimum;
    d->maximum = maximum;
    // Range and value are both final before rangeChanged goes out, because the spin box factory
    // reads the value back from that signal. With value 50, a new range 0..10 stores 10 first.
    d->value = qBound(minimum, old, maximum);
    Q_EMIT rangeChanged(property, minimum, maximum);
    if (d->value != old) {
        // Copied because a slot on propertyChanged may change the row again before valueChanged is
        // emitted.
        const int v = d->value;
        Q_EMIT propertyChanged(property);
        Q_EMIT valueChanged(property, v);
    }
}

void QtIntPropertyManager::setSingleStep(QtProperty* property, int step)
{
    // A negative step becomes 0. No signal is raised; the spin box factory reads the step when it
    // creates an editor.
    if (auto* d = data(property))
        d->step = qMax(0, step);
}

QString QtIntPropertyManager::valueText(const QtProperty* property) const
{
    const auto* d = data(property);
    return !d ? QString() : QString::number(d->value);
}

// ---------------------------------------------------------------------------
// Enum

int QtEnumPropertyManager::value(const QtProperty* property) const
{
    return dataOf(property).value;
}

QStringList QtEnumPropertyManager::enumNames(const QtProperty* property) const
{
    return dataOf(property).names;
}

void QtEnumPropertyManager::setValue(QtProperty* property, int index)
{
    auto* d = data(property);
    if (!d)
        return;
    // With three names, only 0 to 2 are accepted, and 3 or -1 leaves the row as it is. With no
    // names, 0 is refused and any negative index is stored as -1.
    if (index >= d->names.count())
        return;
    if (index < 0 && !d->names.isEmpty())
        return;
    if (index < 0)
        index = -1;
    if (d->value == index)
        return;
    d->value = index;
    // Stored in the row first: whoever hears of the change reads it there.
    property->setEnumIndex(index);
    Q_EMIT propertyChanged(property);
    Q_EMIT valueChanged(property, index);
}

void QtEnumPropertyManager::setEnumNames(QtProperty* property, const QStringList& names)
{
    auto* d = data(property);
    if (!d)
        return;
    if (d->names == names)
        return;
    d->names = names;
    // A new list starts at its first name, even if the name chosen before is also in it; an empty
    // list has no choice.
    d->value = names.isEmpty() ? -1 : 0;
    const int index = d->value;
    property->setEnumIndex(index);
    // The names go first, so combo boxes are refilled before an index into the new list reaches
    // them. The other two signals follow even if the index stays 0, because the name behind it may
    // differ.
    Q_EMIT enumNamesChanged(property, names);
    Q_EMIT propertyChanged(property);
    Q_EMIT valueChanged(property, index);
}

QString QtEnumPropertyManager::valueText(const QtProperty* property) const
{
    const auto* d = data(property);
    if (!d || d->value < 0 || d->value >= d->names.count())
        return QString();
    return d->names.at(d->value);
}

// ---------------------------------------------------------------------------
// Colour

QtColorPropertyManager::QtColorPropertyManager(QObject* parent)
    : QtValuePropertyManager(parent)
    , m_pIntManager(new QtIntPropertyManager(this))
{
    connect(m_pIntManager, &QtIntPropertyManager::valueChanged, this, &QtColorPropertyManager::sl_subValueChanged);
}

// In the base destructor, virtual calls no longer reach this class's uninitializeProperty(). The
// int manager is a child object, deleted later by QObject, so it is still there while the sub-rows
// go.
QtColorPropertyManager::~QtColorPropertyManager()
{
    // Here, not in the base: a colour row takes its channel sub-rows along.
    clear();
}

QColor QtColorPropertyManager::value(const QtProperty* property) const
{
    return dataOf(property).value;
}

void QtColorPropertyManager::setValue(QtProperty* property, const QColor& value)
{
    auto* d = data(property);
    if (!d || d->value == value)
        return;
    d->value = value;
    QtProperty* const* ch = d->channels;
    // The channel rows report back to sl_subValueChanged() while they are being set. Without the
    // flag, an HSV colour would be turned into RGB by setRed(), compare as different and start a
    // nested setValue().
    m_bSettingSubs = true;
    m_pIntManager->setValue(ch[0], value.red());
    m_pIntManager->setValue(ch[1], value.green());
    m_pIntManager->setValue(ch[2], value.blue());
    m_pIntManager->setValue(ch[3], value.alpha());
    // Lowered before the signals, so a slot that edits a channel in response is heard.
    m_bSettingSubs = false;
    Q_EMIT propertyChanged(property);
    Q_EMIT valueChanged(property, value);
}

void QtColorPropertyManager::sl_subValueChanged(QtProperty* sub, int value)
{
    if (m_bSettingSubs)
        return;
    // Null while initializeProperty() is still giving a new channel its first value, as the map
    // entry is made afterwards.
    QtProperty* parent = m_subToParent.value(sub);
    if (!parent)
        return;
    // Works on a copy so that setValue() can still see a difference. Green set to 200 in (10, 20,
    // 30) gives (10, 200, 30); the edited channel already holds 200, so setting it again there
    // ends at once.
    QColor c = dataOf(parent).value;
    const QtColorPropertyData& d = m_values[parent];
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
        // The index order red, green, blue, alpha is shared with setValue(), sl_subValueChanged()
        // and initializeProperty(), and must change in all of them together.
        it->channels[0]->setPropertyName(tr("Red"));
        it->channels[1]->setPropertyName(tr("Green"));
        it->channels[2]->setPropertyName(tr("Blue"));
        it->channels[3]->setPropertyName(tr("Alpha"));
    }
}

QString QtColorPropertyManager::valueText(const QtProperty* property) const
{
    const auto* d = data(property);
    if (!d)
        return QString();
    return colorValueText(d->value);
}

QIcon QtColorPropertyManager::valueIcon(const QtProperty* property) const
{
    const auto* d = data(property);
    if (!d)
        return QIcon();
    return QIcon(colorSwatch(d->value));
}

void QtColorPropertyManager::initializeProperty(QtProperty* property)
{
    QtColorPropertyData d;
    d.value = QColor(0, 0, 0);
    const QString names[4] = {tr("Red"), tr("Green"), tr("Blue"), tr("Alpha")};
    // Matches QColor(0, 0, 0), which is opaque, so the alpha channel starts at 255.
    const int values[4] = {0, 0, 0, 255};
    for (int i = 0; i < 4; ++i) {
        QtProperty* sub = m_pIntManager->addProperty(names[i]);
        // Must precede setValue(), which clamps to the range in force.
        m_pIntManager->setRange(sub, 0, 255);
        m_pIntManager->setValue(sub, values[i]);
        d.channels[i] = sub;
        m_subToParent[sub] = property;
    }
    // Stored before the sub-rows are attached, because addSubProperty() emits propertyInserted and
    // a listener may ask for the colour at once.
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
        // The lookup entry goes before the row, so the map never keeps a deleted pointer as a key.
        // Deleting the sub-row also takes it off its parent's list if it is still attached.
        m_subToParent.remove(sub);
        delete sub;
    }
    // Erased last, since the loop reads the channels from this entry.
    m_values.erase(it);
}

// ---------------------------------------------------------------------------
// Font

QFont QtFontPropertyManager::value(const QtProperty* property) const
{
    return dataOf(property);
}

void QtFontPropertyManager::setValue(QtProperty* property, const QFont& value)
{
    auto* font = data(property);
    if (!font || *font == value)
        return;
    *font = value;
    Q_EMIT propertyChanged(property);
    Q_EMIT valueChanged(property, value);
}

QString QtFontPropertyManager::valueText(const QtProperty* property) const
{
    const auto* d = data(property);
    if (!d)
        return QString();
    return fontValueText(*d);
}

// ---------------------------------------------------------------------------
// String

QString QtStringPropertyManager::value(const QtProperty* property) const
{
    return dataOf(property).value;
}

QRegularExpression QtStringPropertyManager::regExp(const QtProperty* property) const
{
    return dataOf(property).regExp;
}

void QtStringPropertyManager::setValue(QtProperty* property, const QString& value)
{
    auto* d = data(property);
    if (!d || d->value == value)
        return;
    // An empty pattern means no check. Otherwise the whole text must match: [0-9]+ takes "123" but
    // refuses "12a", in which an unanchored search would find "12". A refused text leaves the old
    // value and emits nothing.
    if (!d->regExp.pattern().isEmpty()) {
        const QRegularExpression whole(QRegularExpression::anchoredPattern(d->regExp.pattern()), d->regExp.patternOptions());
        if (!whole.match(value).hasMatch())
            return;
    }
    d->value = value;
    Q_EMIT propertyChanged(property);
    Q_EMIT valueChanged(property, value);
}

// Applies to later setValue() calls only; the text already held is not checked again.
void QtStringPropertyManager::setRegExp(QtProperty* property, const QRegularExpression& regExp)
{
    if (auto* d = data(property))
        d->regExp = regExp;
}

QString QtStringPropertyManager::valueText(const QtProperty* property) const
{
    return dataOf(property).value;
}

QtSettingsPropertyManager::~QtSettingsPropertyManager()
{
    // The rows go while their texts are still here.
    clear();
}

void QtSettingsPropertyManager::setText(QtProperty* property, const QString& text)
{
    // A row without an entry reads as empty, so setting an empty text on it is no change. Rows
    // this manager does not hold are ignored.
    if (!data(property) || m_texts.value(property) == text)
        return;
    // Empty texts are removed and not stored, so the map holds only rows that show something.
    if (text.isEmpty())
        m_texts.remove(property);
    else
        m_texts.insert(property, text);
    Q_EMIT propertyChanged(property);
}

void QtSettingsPropertyManager::uninitializeProperty(QtProperty* property)
{
    // This class's own map is cleared here, as the base knows only the row's value data.
    m_texts.remove(property);
    QtValuePropertyManager::uninitializeProperty(property);
}
