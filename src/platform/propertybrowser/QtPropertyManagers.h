#ifndef KEL_PLATFORM_PROPERTYBROWSER_QTPROPERTYMANAGERS_H
#define KEL_PLATFORM_PROPERTYBROWSER_QTPROPERTYMANAGERS_H

// The value kinds of the property browser: int, enum, colour, font, string
// and the value-less settings row. Each kind's data of a row is a plain
// struct held by QtValuePropertyManager.

#include "platform/propertybrowser/QtValuePropertyManager.h"

#include <QColor>
#include <QFont>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>

class QPixmap;

// What the rows and their editors show of a colour or a font.
QString colorValueText(const QColor& color);
QString fontValueText(const QFont& font);
QPixmap colorSwatch(const QColor& color);

struct QtIntPropertyData
{
    int value = 0;
    int minimum = -INT_MAX;
    int maximum = INT_MAX;
    int step = 1;
};

// Whole numbers within a range; values outside it are clamped.
class QtIntPropertyManager : public QtValuePropertyManager<QtIntPropertyData>
{
    Q_OBJECT
public:
    using QtValuePropertyManager::QtValuePropertyManager;

    int value(const QtProperty* property) const;
    int minimum(const QtProperty* property) const;
    int maximum(const QtProperty* property) const;
    int singleStep(const QtProperty* property) const;

public Q_SLOTS:
    void setValue(QtProperty* property, int value);
    void setMinimum(QtProperty* property, int minimum);
    void setMaximum(QtProperty* property, int maximum);
    void setRange(QtProperty* property, int minimum, int maximum);
    void setSingleStep(QtProperty* property, int step);

Q_SIGNALS:
    void valueChanged(QtProperty* property, int value);
    void rangeChanged(QtProperty* property, int minimum, int maximum);

protected:
    QString valueText(const QtProperty* property) const override;
};

struct QtEnumPropertyData
{
    int value = -1;
    QStringList names;
};

// A choice from a list of names. The chosen index is stored in the row
// itself (QtProperty::enumIndex) before anybody is told of the change.
class QtEnumPropertyManager : public QtValuePropertyManager<QtEnumPropertyData>
{
    Q_OBJECT
public:
    using QtValuePropertyManager::QtValuePropertyManager;

    int value(const QtProperty* property) const;
    QStringList enumNames(const QtProperty* property) const;

public Q_SLOTS:
    void setValue(QtProperty* property, int index);
    void setEnumNames(QtProperty* property, const QStringList& names);

Q_SIGNALS:
    void valueChanged(QtProperty* property, int index);
    void enumNamesChanged(QtProperty* property, const QStringList& names);

protected:
    QString valueText(const QtProperty* property) const override;
};

struct QtColorPropertyData
{
    QColor value;
    QtProperty* channels[4] = {nullptr, nullptr, nullptr, nullptr};
};

// A colour with its alpha, shown as "[r, g, b] (a)" with a swatch, and four
// channel sub-rows that set the colour.
class QtColorPropertyManager : public QtValuePropertyManager<QtColorPropertyData>
{
    Q_OBJECT
public:
    explicit QtColorPropertyManager(QObject* parent = nullptr);
    ~QtColorPropertyManager() override;

    QColor value(const QtProperty* property) const;
    QtIntPropertyManager* subIntPropertyManager() const { return m_pIntManager; }
    // Names the channel sub-rows again in the current language.
    void retranslateSubProperties();

public Q_SLOTS:
    void setValue(QtProperty* property, const QColor& value);

Q_SIGNALS:
    void valueChanged(QtProperty* property, const QColor& value);

protected:
    QString valueText(const QtProperty* property) const override;
    QIcon valueIcon(const QtProperty* property) const override;
    void initializeProperty(QtProperty* property) override;
    void uninitializeProperty(QtProperty* property) override;

private:
    void sl_subValueChanged(QtProperty* sub, int value);

    QMap<const QtProperty*, QtProperty*> m_subToParent;
    QtIntPropertyManager* m_pIntManager;
    bool m_bSettingSubs = false;
};

// A font, shown as "[family, size]".
class QtFontPropertyManager : public QtValuePropertyManager<QFont>
{
    Q_OBJECT
public:
    using QtValuePropertyManager::QtValuePropertyManager;

    QFont value(const QtProperty* property) const;

public Q_SLOTS:
    void setValue(QtProperty* property, const QFont& value);

Q_SIGNALS:
    void valueChanged(QtProperty* property, const QFont& value);

protected:
    QString valueText(const QtProperty* property) const override;
};

struct QtStringPropertyData
{
    QString value;
    QRegularExpression regExp;
};

// A text, optionally checked against a regular expression.
class QtStringPropertyManager : public QtValuePropertyManager<QtStringPropertyData>
{
    Q_OBJECT
public:
    using QtValuePropertyManager::QtValuePropertyManager;

    QString value(const QtProperty* property) const;
    QRegularExpression regExp(const QtProperty* property) const;

public Q_SLOTS:
    void setValue(QtProperty* property, const QString& value);
    void setRegExp(QtProperty* property, const QRegularExpression& regExp);

Q_SIGNALS:
    void valueChanged(QtProperty* property, const QString& value);

protected:
    QString valueText(const QtProperty* property) const override;
};

// A row without a value: its editor is a "..." button that opens the
// settings of the selected items.
class QtSettingsPropertyManager : public QtValuePropertyManager<int>
{
    Q_OBJECT
public:
    using QtValuePropertyManager::QtValuePropertyManager;
    ~QtSettingsPropertyManager() override;

    // A settings row has no value; it may show what its dialog set (a name
    // plate's address), beside its "..." button. Empty by default.
    QString text(const QtProperty* property) const { return m_texts.value(property); }
    void setText(QtProperty* property, const QString& text);

protected:
    QString valueText(const QtProperty* property) const override { return text(property); }
    void uninitializeProperty(QtProperty* property) override;

private:
    QMap<const QtProperty*, QString> m_texts;
};

#endif
