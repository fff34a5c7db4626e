#ifndef KEL_PLATFORM_PROPERTYBROWSER_QTEDITORFACTORIES_H
#define KEL_PLATFORM_PROPERTYBROWSER_QTEDITORFACTORIES_H

// The editors of the value kinds: spin box, combo box, colour and font
// choosers with a "..." button, and a line edit that commits when editing
// finishes.

#include "platform/propertybrowser/QtBookedEditorFactory.h"
#include "platform/propertybrowser/QtPropertyManagers.h"

#include <QColor>
#include <QFont>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QToolButton;

class QtSpinBoxFactory : public QtBookedEditorFactory<QtIntPropertyManager, QSpinBox>
{
    Q_OBJECT
public:
    using QtBookedEditorFactory::QtBookedEditorFactory;

protected:
    void connectPropertyManager(QtIntPropertyManager* manager) override;
    QWidget* createEditor(QtIntPropertyManager* manager, QtProperty* property, QWidget* parent) override;

private:
    void slotPropertyChanged(QtProperty* property, int value);
    void slotRangeChanged(QtProperty* property, int minimum, int maximum);
};

class QtEnumEditorFactory : public QtBookedEditorFactory<QtEnumPropertyManager, QComboBox>
{
    Q_OBJECT
public:
    using QtBookedEditorFactory::QtBookedEditorFactory;

protected:
    void connectPropertyManager(QtEnumPropertyManager* manager) override;
    QWidget* createEditor(QtEnumPropertyManager* manager, QtProperty* property, QWidget* parent) override;

private:
    void slotPropertyChanged(QtProperty* property, int value);
    void slotEnumNamesChanged(QtProperty* property, const QStringList& names);
};

// Swatch, value text and a "..." button that opens a colour chooser.
class QtColorEditWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QtColorEditWidget(QWidget* parent = nullptr);
    void setValue(const QColor& color);
    QColor value() const { return m_color; }
    QToolButton* button() const { return m_pButton; }

    // The chooser the "..." button runs; by default a colour dialog with the
    // alpha channel. Returns an invalid colour when the operator cancels.
    static void setChooser(std::function<QColor(const QColor&, QWidget*)> chooser);

Q_SIGNALS:
    void valueChanged(const QColor& color);

private:
    void buttonClicked();

    QColor m_color;
    QLabel* m_pPixmapLabel;
    QLabel* m_pLabel;
    QToolButton* m_pButton;
};

class QtColorEditorFactory : public QtBookedEditorFactory<QtColorPropertyManager, QtColorEditWidget>
{
    Q_OBJECT
public:
    explicit QtColorEditorFactory(QObject* parent = nullptr);
    // Edits the channel sub-rows.
    QtSpinBoxFactory* spinBoxFactory() const { return m_pSpinBoxFactory; }

protected:
    void connectPropertyManager(QtColorPropertyManager* manager) override;
    QWidget* createEditor(QtColorPropertyManager* manager, QtProperty* property, QWidget* parent) override;

private:
    void slotPropertyChanged(QtProperty* property, const QColor& value);

    QtSpinBoxFactory* m_pSpinBoxFactory;
};

// Value text and a "..." button that opens a font chooser.
class QtFontEditWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QtFontEditWidget(QWidget* parent = nullptr);
    void setValue(const QFont& font);
    QFont value() const { return m_font; }
    QToolButton* button() const { return m_pButton; }

    // The chooser the "..." button runs; sets ok false when cancelled.
    static void setChooser(std::function<QFont(const QFont&, QWidget*, bool*)> chooser);

Q_SIGNALS:
    void valueChanged(const QFont& font);

private:
    void buttonClicked();

    QFont m_font;
    QLabel* m_pLabel;
    QToolButton* m_pButton;
};

class QtFontEditorFactory : public QtBookedEditorFactory<QtFontPropertyManager, QtFontEditWidget>
{
    Q_OBJECT
public:
    using QtBookedEditorFactory::QtBookedEditorFactory;

protected:
    void connectPropertyManager(QtFontPropertyManager* manager) override;
    QWidget* createEditor(QtFontPropertyManager* manager, QtProperty* property, QWidget* parent) override;

private:
    void slotPropertyChanged(QtProperty* property, const QFont& value);
};

// Typing alone changes nothing: the row takes the whole text when editing
// finishes (Return, Enter or the field losing focus).
class QtLineEditFactory : public QtBookedEditorFactory<QtStringPropertyManager, QLineEdit>
{
    Q_OBJECT
public:
    using QtBookedEditorFactory::QtBookedEditorFactory;

protected:
    void connectPropertyManager(QtStringPropertyManager* manager) override;
    QWidget* createEditor(QtStringPropertyManager* manager, QtProperty* property, QWidget* parent) override;

private Q_SLOTS:
    void slotEditingFinished();

private:
    void slotPropertyChanged(QtProperty* property, const QString& value);
};

#endif
