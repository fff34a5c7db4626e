/*
 * Binds rows to widgets in both directions. Each createEditor fills a widget from the manager,
 * books it for the row and only then connects its change signal, so the initial fill is not taken
 * for an edit. An edit goes through slotSetValue towards the manager, whose signal comes back and
 * brings the row's booked editors in line. Spin boxes, combo boxes and line edits are refreshed
 * with their signals blocked; the colour and font widgets emit only from their button, so they
 * need no blocking.
 */
#include "platform/propertybrowser/QtEditorFactories.h"

#include "platform/propertybrowser/QtProperty.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

Q_LOGGING_CATEGORY(lcPropertyBrowser, "kel.properties.browser")

namespace {

// Held in a function-local static, so one chooser serves every colour widget of the process and is
// built on first use. An empty function means the Qt dialog is used.
std::function<QColor(const QColor&, QWidget*)>& colorChooser()
{
    static std::function<QColor(const QColor&, QWidget*)> chooser;
    return chooser;
}

// Same arrangement as colorChooser(), with a bool through which the chooser reports acceptance.
std::function<QFont(const QFont&, QWidget*, bool*)>& fontChooser()
{
    static std::function<QFont(const QFont&, QWidget*, bool*)> chooser;
    return chooser;
}

QToolButton* ellipsisButton(QWidget* parent)
{
    auto* button = new QToolButton(parent);
    // Ignored vertically, the button takes whatever height the row gives it instead of pushing the
    // row to its own size hint.
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    button->setFixedWidth(20);
    button->setText(QStringLiteral("..."));
    return button;
}

// The row of a chooser editor: the swatch if it has one, the value text
// taking the room left, then the "..." button, which holds the focus.
void layOutChooser(QWidget* editor, QLabel* swatch, QLabel* text, QToolButton* button)
{
    auto* layout = new QHBoxLayout(editor);
    layout->setContentsMargins(4, 0, 0, 0);
    layout->setSpacing(4);
    if (swatch)
        layout->addWidget(swatch);
    layout->addWidget(text, 1);
    layout->addWidget(button);
    // Focus given to the editor as a whole lands on the button. The policy is copied too, so the
    // editor accepts focus in the same ways the button does.
    editor->setFocusProxy(button);
    editor->setFocusPolicy(button->focusPolicy());
}

}

// ---------------------------------------------------------------------------
// Spin box

void QtSpinBoxFactory::connectPropertyManager(QtIntPropertyManager* manager)
{
    // Value and range travel on separate signals because a new range need not move the value:
    // going from 0..100 to 0..50 with value 20 raises only rangeChanged.
    connect(manager, &QtIntPropertyManager::valueChanged, this, &QtSpinBoxFactory::slotPropertyChanged);
    connect(manager, &QtIntPropertyManager::rangeChanged, this, &QtSpinBoxFactory::slotRangeChanged);
}

QWidget* QtSpinBoxFactory::createEditor(QtIntPropertyManager* manager, QtProperty* property, QWidget* parent)
{
    auto* editor = new QSpinBox(parent);
    // The range must come before the value: a new QSpinBox allows 0 to 99, so a value of 500 set
    // first would be cut to 99.
    editor->setRange(manager->minimum(property), manager->maximum(property));
    editor->setSingleStep(manager->singleStep(property));
    editor->setValue(manager->value(property));
    // Typed digits reach the row when editing finishes, so "100" is one
    // edit and not three.
    editor->setKeyboardTracking(false);
    bookEditor(property, editor);
    connect(editor, &QSpinBox::valueChanged, this, &QtSpinBoxFactory::slotSetValue<int>);
    return editor;
}

void QtSpinBoxFactory::slotPropertyChanged(QtProperty* property, int value)
{
    for (QSpinBox* editor : editors(property)) {
        // The editor in which the change began usually shows the value already; leaving it alone
        // keeps its text and cursor undisturbed.
        if (editor->value() != value) {
            const QSignalBlocker blocker(editor);
            editor->setValue(value);
        }
    }
}

void QtSpinBoxFactory::slotRangeChanged(QtProperty* property, int minimum, int maximum)
{
    auto* manager = propertyManager(property);
    for (QSpinBox* editor : editors(property)) {
        // Narrowing the range can make the spin box clamp its own value and emit valueChanged.
        // Blocked, that adjustment is not sent to the manager as if the operator had typed it.
        const QSignalBlocker blocker(editor);
        editor->setRange(minimum, maximum);
        // The manager clamps its value before it emits rangeChanged, so this reads the final one:
        // value 50 with a new range 0..10 is already 10 here.
        if (manager)
            editor->setValue(manager->value(property));
    }
}

// ---------------------------------------------------------------------------
// Enum

void QtEnumEditorFactory::connectPropertyManager(QtEnumPropertyManager* manager)
{
    connect(manager, &QtEnumPropertyManager::valueChanged, this, &QtEnumEditorFactory::slotPropertyChanged);
    connect(manager, &QtEnumPropertyManager::enumNamesChanged, this, &QtEnumEditorFactory::slotEnumNamesChanged);
}

QWidget* QtEnumEditorFactory::createEditor(QtEnumPropertyManager* manager, QtProperty* property, QWidget* parent)
{
    auto* editor = new QComboBox(parent);
    // Together with the minimum length of 1, this keeps the longest name from dictating the width,
    // so the box can shrink with its column.
    editor->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    editor->setMinimumContentsLength(1);
    editor->addItems(manager->enumNames(property));
    // An index of -1, which the manager holds for an empty list, leaves the box with nothing
    // selected.
    editor->setCurrentIndex(manager->value(property));
    bookEditor(property, editor);
    connect(editor, &QComboBox::currentIndexChanged, this, &QtEnumEditorFactory::slotSetValue<int>);
    return editor;
}

void QtEnumEditorFactory::slotPropertyChanged(QtProperty* property, int value)
{
    for (QComboBox* editor : editors(property)) {
        const QSignalBlocker blocker(editor);
        editor->setCurrentIndex(value);
    }
}

void QtEnumEditorFactory::slotEnumNamesChanged(QtProperty* property, const QStringList& names)
{
    auto* manager = propertyManager(property);
    for (QComboBox* editor : editors(property)) {
        // clear() moves the index to -1 and adding items to an empty box selects the first one.
        // Without the blocker both steps would be written to the manager as choices.
        const QSignalBlocker blocker(editor);
        editor->clear();
        editor->addItems(names);
        // The manager has already reset its index for the new names when it announces them, so the
        // box ends on the index that belongs to this list.
        if (manager)
            editor->setCurrentIndex(manager->value(property));
    }
}

// ---------------------------------------------------------------------------
// Colour

QtColorEditWidget::QtColorEditWidget(QWidget* parent)
    : QWidget(parent)
    , m_pPixmapLabel(new QLabel(this))
    , m_pLabel(new QLabel(this))
    , m_pButton(ellipsisButton(this))
{
    layOutChooser(this, m_pPixmapLabel, m_pLabel, m_pButton);
    connect(m_pButton, &QToolButton::clicked, this, &QtColorEditWidget::buttonClicked);
    // Fills the swatch and the text at once, so the widget is consistent before a factory gives it
    // the row's colour.
    setValue(QColor(0, 0, 0));
}

void QtColorEditWidget::setChooser(std::function<QColor(const QColor&, QWidget*)> chooser)
{
    colorChooser() = std::move(chooser);
}

// Updates colour, swatch and text together and emits nothing. That silence is what lets
// slotPropertyChanged call it without starting another round of edits.
void QtColorEditWidget::setValue(const QColor& color)
{
    m_color = color;
    m_pPixmapLabel->setPixmap(colorSwatch(color));
    m_pLabel->setText(colorValueText(color));
}

void QtColorEditWidget::buttonClicked()
{
    QColor chosen;
    if (colorChooser())
        chosen = colorChooser()(m_color, this);
    else
        chosen = QColorDialog::getColor(m_color, this, QString(), QColorDialog::ShowAlphaChannel);
    // An invalid colour means the operator cancelled, and choosing the current colour is no edit;
    // neither emits a signal.
    if (!chosen.isValid() || chosen == m_color)
        return;
    // The widget shows the new colour before anyone hears of it, so a listener that calls value()
    // gets the chosen one.
    setValue(chosen);
    Q_EMIT valueChanged(chosen);
}

// The spin box factory is a child of this one, so it is deleted along with it.
QtColorEditorFactory::QtColorEditorFactory(QObject* parent)
    : QtBookedEditorFactory(parent)
    , m_pSpinBoxFactory(new QtSpinBoxFactory(this))
{
}

void QtColorEditorFactory::connectPropertyManager(QtColorPropertyManager* manager)
{
    connect(manager, &QtColorPropertyManager::valueChanged, this, &QtColorEditorFactory::slotPropertyChanged);
    // Channel rows belong to the colour manager's inner int manager, so they need their own
    // factory. A spin box edit changes the channel there, the colour manager rebuilds the colour
    // from it, and its valueChanged then refreshes the colour editor.
    m_pSpinBoxFactory->addPropertyManager(manager->subIntPropertyManager());
}

QWidget* QtColorEditorFactory::createEditor(QtColorPropertyManager* manager, QtProperty* property, QWidget* parent)
{
    auto* editor = new QtColorEditWidget(parent);
    editor->setValue(manager->value(property));
    bookEditor(property, editor);
    connect(editor, &QtColorEditWidget::valueChanged, this, &QtColorEditorFactory::slotSetValue<QColor>);
    return editor;
}

void QtColorEditorFactory::slotPropertyChanged(QtProperty* property, const QColor& value)
{
    for (QtColorEditWidget* editor : editors(property))
        editor->setValue(value);
}

// ---------------------------------------------------------------------------
// Font

QtFontEditWidget::QtFontEditWidget(QWidget* parent)
    : QWidget(parent)
    , m_pLabel(new QLabel(this))
    , m_pButton(ellipsisButton(this))
{
    layOutChooser(this, nullptr, m_pLabel, m_pButton);
    connect(m_pButton, &QToolButton::clicked, this, &QtFontEditWidget::buttonClicked);
    setValue(QFont());
}

void QtFontEditWidget::setChooser(std::function<QFont(const QFont&, QWidget*, bool*)> chooser)
{
    fontChooser() = std::move(chooser);
}

// Silent like its colour counterpart: only buttonClicked() emits valueChanged.
void QtFontEditWidget::setValue(const QFont& font)
{
    m_font = font;
    m_pLabel->setText(fontValueText(font));
}

void QtFontEditWidget::buttonClicked()
{
    // Starts false, so a chooser that never writes to it counts as cancelled and its returned font
    // is dropped.
    bool ok = false;
    QFont chosen;
    if (fontChooser())
        chosen = fontChooser()(m_font, this, &ok);
    else
        chosen = QFontDialog::getFont(&ok, m_font, this);
    if (!ok || chosen == m_font)
        return;
    setValue(chosen);
    Q_EMIT valueChanged(chosen);
}

void QtFontEditorFactory::connectPropertyManager(QtFontPropertyManager* manager)
{
    connect(manager, &QtFontPropertyManager::valueChanged, this, &QtFontEditorFactory::slotPropertyChanged);
}

QWidget* QtFontEditorFactory::createEditor(QtFontPropertyManager* manager, QtProperty* property, QWidget* parent)
{
    auto* editor = new QtFontEditWidget(parent);
    editor->setValue(manager->value(property));
    bookEditor(property, editor);
    connect(editor, &QtFontEditWidget::valueChanged, this, &QtFontEditorFactory::slotSetValue<QFont>);
    return editor;
}

void QtFontEditorFactory::slotPropertyChanged(QtProperty* property, const QFont& value)
{
    for (QtFontEditWidget* editor : editors(property))
        editor->setValue(value);
}

// ---------------------------------------------------------------------------
// Line edit

void QtLineEditFactory::connectPropertyManager(QtStringPropertyManager* manager)
{
    connect(manager, &QtStringPropertyManager::valueChanged, this, &QtLineEditFactory::slotPropertyChanged);
}

QWidget* QtLineEditFactory::createEditor(QtStringPropertyManager* manager, QtProperty* property, QWidget* parent)
{
    auto* editor = new QLineEdit(parent);
    editor->setText(manager->value(property));
    bookEditor(property, editor);
    // Connected to editingFinished and not to textChanged, so half-typed text is never offered to
    // the manager or checked against its regular expression.
    connect(editor, &QLineEdit::editingFinished, this, &QtLineEditFactory::slotEditingFinished);
    return editor;
}

void QtLineEditFactory::slotPropertyChanged(QtProperty* property, const QString& value)
{
    for (QLineEdit* editor : editors(property)) {
        // setText() moves the cursor to the end, so an editor that already holds this text is
        // skipped.
        if (editor->text() != value) {
            const QSignalBlocker blocker(editor);
            editor->setText(value);
        }
    }
}

void QtLineEditFactory::slotEditingFinished()
{
    // editingFinished carries no text, so it is read from the emitting widget. sender() is valid
    // only while a signal is being delivered, so this slot must not be called directly.
    if (auto* editor = qobject_cast<QLineEdit*>(sender()))
        slotSetValue(editor->text());
}
