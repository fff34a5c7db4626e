#ifndef KEL_PLATFORM_PROPERTYBROWSER_QTEDITORFACTORIES_H
#define KEL_PLATFORM_PROPERTYBROWSER_QTEDITORFACTORIES_H

// The editors of the value kinds: spin box, combo box, colour and font
// choosers with a "..." button, and a line edit that commits when editing
// finishes.

#include "platform/propertybrowser/QtAbstractEditorFactory.h"
#include "platform/propertybrowser/QtPropertyManagers.h"

#include <QColor>
#include <QFont>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QToolButton;

class QtSpinBoxFactory : public QtAbstractEditorFactory<QtIntPropertyManager>
{
    Q_OBJECT
public:
    explicit QtSpinBoxFactory(QObject* parent = nullptr);
    ~QtSpinBoxFactory() override;

protected:
    void connectPropertyManager(QtIntPropertyManager* manager) override;
    QWidget* createEditor(QtIntPropertyManager* manager, QtProperty* property, QWidget* parent) override;
    void disconnectPropertyManager(QtIntPropertyManager* manager) override;

private:
    void slotPropertyChanged(QtProperty* property, int value);
    void slotRangeChanged(QtProperty* property, int minimum, int maximum);
    void slotSetValue(int value);
    void slotEditorDestroyed(QObject* object);

    QtEditorBook<QSpinBox> m_book;
};

class QtEnumEditorFactory : public QtAbstractEditorFactory<QtEnumPropertyManager>
{
    Q_OBJECT
public:
    explicit QtEnumEditorFactory(QObject* parent = nullptr);
    ~QtEnumEditorFactory() override;

protected:
    void connectPropertyManager(QtEnumPropertyManager* manager) override;
    QWidget* createEditor(QtEnumPropertyManager* manager, QtProperty* property, QWidget* parent) override;
    void disconnectPropertyManager(QtEnumPropertyManager* manager) override;

private:
    void slotPropertyChanged(QtProperty* property, int value);
    void slotEnumNamesChanged(QtProperty* property, const QStringList& names);
    void slotSetValue(int value);
    void slotEditorDestroyed(QObject* object);

    QtEditorBook<QComboBox> m_book;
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

class QtColorEditorFactory : public QtAbstractEditorFactory<QtColorPropertyManager>
{
    Q_OBJECT
public:
    explicit QtColorEditorFactory(QObject* parent = nullptr);
    ~QtColorEditorFactory() override;
    // Edits the channel sub-rows.
    QtSpinBoxFactory* spinBoxFactory() const { return m_pSpinBoxFactory; }

protected:
    void connectPropertyManager(QtColorPropertyManager* manager) override;
    QWidget* createEditor(QtColorPropertyManager* manager, QtProperty* property, QWidget* parent) override;
    void disconnectPropertyManager(QtColorPropertyManager* manager) override;

private:
    void slotPropertyChanged(QtProperty* property, const QColor& value);
    void slotSetValue(const QColor& value);
    void slotEditorDestroyed(QObject* object);

    QtEditorBook<QtColorEditWidget> m_book;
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

class QtFontEditorFactory : public QtAbstractEditorFactory<QtFontPropertyManager>
{
    Q_OBJECT
public:
    explicit QtFontEditorFactory(QObject* parent = nullptr);
    ~QtFontEditorFactory() override;

protected:
    void connectPropertyManager(QtFontPropertyManager* manager) override;
    QWidget* createEditor(QtFontPropertyManager* manager, QtProperty* property, QWidget* parent) override;
    void disconnectPropertyManager(QtFontPropertyManager* manager) override;

private:
    void slotPropertyChanged(QtProperty* property, const QFont& value);
    void slotSetValue(const QFont& value);
    void slotEditorDestroyed(QObject* object);

    QtEditorBook<QtFontEditWidget> m_book;
};

// Typing alone changes nothing: the row takes the whole text when editing
// finishes (Return, Enter or the field losing focus).
class QtLineEditFactory : public QtAbstractEditorFactory<QtStringPropertyManager>
{
    Q_OBJECT
public:
    explicit QtLineEditFactory(QObject* parent = nullptr);
    ~QtLineEditFactory() override;

protected:
    void connectPropertyManager(QtStringPropertyManager* manager) override;
    QWidget* createEditor(QtStringPropertyManager* manager, QtProperty* property, QWidget* parent) override;
    void disconnectPropertyManager(QtStringPropertyManager* manager) override;

private Q_SLOTS:
    void slotEditingFinished();

private:
    void slotPropertyChanged(QtProperty* property, const QString& value);
    void slotEditorDestroyed(QObject* object);

    QtEditorBook<QLineEdit> m_book;
};

#endif
