#include "platform/propertybrowser/QtEditorFactories.h"

#include "platform/propertybrowser/QtProperty.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSpinBox>
#include <QToolButton>

Q_LOGGING_CATEGORY(lcPropertyBrowser, "kel.properties.browser")

namespace {

template <class Editor>
void deleteEditors(QtEditorBook<Editor>& book, QObject* factory)
{
    const QList<Editor*> editors = book.allEditors();
    for (Editor* e : editors) {
        QObject::disconnect(e, nullptr, factory, nullptr);
        delete e;
    }
}

QPixmap swatch(const QColor& color)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.fillRect(pm.rect(), color);
    return pm;
}

std::function<QColor(const QColor&, QWidget*)>& colorChooser()
{
    static std::function<QColor(const QColor&, QWidget*)> chooser;
    return chooser;
}

std::function<QFont(const QFont&, QWidget*, bool*)>& fontChooser()
{
    static std::function<QFont(const QFont&, QWidget*, bool*)> chooser;
    return chooser;
}

QToolButton* ellipsisButton(QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    button->setFixedWidth(20);
    button->setText(QStringLiteral("..."));
    return button;
}

}

// ---------------------------------------------------------------------------
// Spin box

QtSpinBoxFactory::QtSpinBoxFactory(QObject* parent)
    : QtAbstractEditorFactory<QtIntPropertyManager>(parent)
{
}

QtSpinBoxFactory::~QtSpinBoxFactory()
{
    deleteEditors(m_book, this);
}

void QtSpinBoxFactory::connectPropertyManager(QtIntPropertyManager* manager)
{
    connect(manager, &QtIntPropertyManager::valueChanged, this, &QtSpinBoxFactory::slotPropertyChanged);
    connect(manager, &QtIntPropertyManager::rangeChanged, this, &QtSpinBoxFactory::slotRangeChanged);
}

void QtSpinBoxFactory::disconnectPropertyManager(QtIntPropertyManager* manager)
{
    disconnect(manager, nullptr, this, nullptr);
}

QWidget* QtSpinBoxFactory::createEditor(QtIntPropertyManager* manager, QtProperty* property, QWidget* parent)
{
    auto* editor = new QSpinBox(parent);
    editor->setRange(manager->minimum(property), manager->maximum(property));
    editor->setSingleStep(manager->singleStep(property));
    editor->setValue(manager->value(property));
    // Typed digits reach the row when editing finishes, so "100" is one
    // edit and not three.
    editor->setKeyboardTracking(false);
    m_book.initializeEditor(property, editor, property->propertyName());
    connect(editor, &QSpinBox::valueChanged, this, &QtSpinBoxFactory::slotSetValue);
    connect(editor, &QObject::destroyed, this, &QtSpinBoxFactory::slotEditorDestroyed);
    return editor;
}

void QtSpinBoxFactory::slotPropertyChanged(QtProperty* property, int value)
{
    for (QSpinBox* editor : m_book.editors(property)) {
        if (editor->value() != value) {
            const QSignalBlocker blocker(editor);
            editor->setValue(value);
        }
    }
}

void QtSpinBoxFactory::slotRangeChanged(QtProperty* property, int minimum, int maximum)
{
    auto* manager = propertyManager(property);
    for (QSpinBox* editor : m_book.editors(property)) {
        const QSignalBlocker blocker(editor);
        editor->setRange(minimum, maximum);
        if (manager)
            editor->setValue(manager->value(property));
    }
}

void QtSpinBoxFactory::slotSetValue(int value)
{
    QtProperty* property = m_book.property(sender());
    if (QtIntPropertyManager* manager = property ? propertyManager(property) : nullptr)
        manager->setValue(property, value);
}

void QtSpinBoxFactory::slotEditorDestroyed(QObject* object)
{
    m_book.editorDestroyed(object);
}

// ---------------------------------------------------------------------------
// Enum

QtEnumEditorFactory::QtEnumEditorFactory(QObject* parent)
    : QtAbstractEditorFactory<QtEnumPropertyManager>(parent)
{
}

QtEnumEditorFactory::~QtEnumEditorFactory()
{
    deleteEditors(m_book, this);
}

void QtEnumEditorFactory::connectPropertyManager(QtEnumPropertyManager* manager)
{
    connect(manager, &QtEnumPropertyManager::valueChanged, this, &QtEnumEditorFactory::slotPropertyChanged);
    connect(manager, &QtEnumPropertyManager::enumNamesChanged, this, &QtEnumEditorFactory::slotEnumNamesChanged);
}

void QtEnumEditorFactory::disconnectPropertyManager(QtEnumPropertyManager* manager)
{
    disconnect(manager, nullptr, this, nullptr);
}

QWidget* QtEnumEditorFactory::createEditor(QtEnumPropertyManager* manager, QtProperty* property, QWidget* parent)
{
    auto* editor = new QComboBox(parent);
    editor->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    editor->setMinimumContentsLength(1);
    editor->addItems(manager->enumNames(property));
    editor->setCurrentIndex(manager->value(property));
    m_book.initializeEditor(property, editor, property->propertyName());
    connect(editor, &QComboBox::currentIndexChanged, this, &QtEnumEditorFactory::slotSetValue);
    connect(editor, &QObject::destroyed, this, &QtEnumEditorFactory::slotEditorDestroyed);
    return editor;
}

void QtEnumEditorFactory::slotPropertyChanged(QtProperty* property, int value)
{
    for (QComboBox* editor : m_book.editors(property)) {
        const QSignalBlocker blocker(editor);
        editor->setCurrentIndex(value);
    }
}

void QtEnumEditorFactory::slotEnumNamesChanged(QtProperty* property, const QStringList& names)
{
    auto* manager = propertyManager(property);
    for (QComboBox* editor : m_book.editors(property)) {
        const QSignalBlocker blocker(editor);
        editor->clear();
        editor->addItems(names);
        if (manager)
            editor->setCurrentIndex(manager->value(property));
    }
}

void QtEnumEditorFactory::slotSetValue(int value)
{
    QtProperty* property = m_book.property(sender());
    if (QtEnumPropertyManager* manager = property ? propertyManager(property) : nullptr)
        manager->setValue(property, value);
}

void QtEnumEditorFactory::slotEditorDestroyed(QObject* object)
{
    m_book.editorDestroyed(object);
}

// ---------------------------------------------------------------------------
// Colour

QtColorEditWidget::QtColorEditWidget(QWidget* parent)
    : QWidget(parent)
    , m_pPixmapLabel(new QLabel(this))
    , m_pLabel(new QLabel(this))
    , m_pButton(ellipsisButton(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(m_pPixmapLabel);
    layout->addWidget(m_pLabel, 1);
    layout->addWidget(m_pButton);
    setFocusProxy(m_pButton);
    setFocusPolicy(m_pButton->focusPolicy());
    connect(m_pButton, &QToolButton::clicked, this, &QtColorEditWidget::buttonClicked);
    setValue(QColor(0, 0, 0));
}

void QtColorEditWidget::setChooser(std::function<QColor(const QColor&, QWidget*)> chooser)
{
    colorChooser() = std::move(chooser);
}

void QtColorEditWidget::setValue(const QColor& color)
{
    m_color = color;
    m_pPixmapLabel->setPixmap(swatch(color));
    m_pLabel->setText(QStringLiteral("[%1, %2, %3] (%4)").arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alpha()));
}

void QtColorEditWidget::buttonClicked()
{
    QColor chosen;
    if (colorChooser())
        chosen = colorChooser()(m_color, this);
    else
        chosen = QColorDialog::getColor(m_color, this, QString(), QColorDialog::ShowAlphaChannel);
    if (!chosen.isValid() || chosen == m_color)
        return;
    setValue(chosen);
    Q_EMIT valueChanged(chosen);
}

QtColorEditorFactory::QtColorEditorFactory(QObject* parent)
    : QtAbstractEditorFactory<QtColorPropertyManager>(parent)
    , m_pSpinBoxFactory(new QtSpinBoxFactory(this))
{
}

QtColorEditorFactory::~QtColorEditorFactory()
{
    deleteEditors(m_book, this);
}

void QtColorEditorFactory::connectPropertyManager(QtColorPropertyManager* manager)
{
    connect(manager, &QtColorPropertyManager::valueChanged, this, &QtColorEditorFactory::slotPropertyChanged);
    m_pSpinBoxFactory->addPropertyManager(manager->subIntPropertyManager());
}

void QtColorEditorFactory::disconnectPropertyManager(QtColorPropertyManager* manager)
{
    disconnect(manager, nullptr, this, nullptr);
}

QWidget* QtColorEditorFactory::createEditor(QtColorPropertyManager* manager, QtProperty* property, QWidget* parent)
{
    auto* editor = new QtColorEditWidget(parent);
    editor->setValue(manager->value(property));
    m_book.initializeEditor(property, editor, property->propertyName());
    connect(editor, &QtColorEditWidget::valueChanged, this, &QtColorEditorFactory::slotSetValue);
    connect(editor, &QObject::destroyed, this, &QtColorEditorFactory::slotEditorDestroyed);
    return editor;
}

void QtColorEditorFactory::slotPropertyChanged(QtProperty* property, const QColor& value)
{
    for (QtColorEditWidget* editor : m_book.editors(property))
        editor->setValue(value);
}

void QtColorEditorFactory::slotSetValue(const QColor& value)
{
    QtProperty* property = m_book.property(sender());
    if (QtColorPropertyManager* manager = property ? propertyManager(property) : nullptr)
        manager->setValue(property, value);
}

void QtColorEditorFactory::slotEditorDestroyed(QObject* object)
{
    m_book.editorDestroyed(object);
}

// ---------------------------------------------------------------------------
// Font

QtFontEditWidget::QtFontEditWidget(QWidget* parent)
    : QWidget(parent)
    , m_pLabel(new QLabel(this))
    , m_pButton(ellipsisButton(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(m_pLabel, 1);
    layout->addWidget(m_pButton);
    setFocusProxy(m_pButton);
    setFocusPolicy(m_pButton->focusPolicy());
    connect(m_pButton, &QToolButton::clicked, this, &QtFontEditWidget::buttonClicked);
    setValue(QFont());
}

void QtFontEditWidget::setChooser(std::function<QFont(const QFont&, QWidget*, bool*)> chooser)
{
    fontChooser() = std::move(chooser);
}

void QtFontEditWidget::setValue(const QFont& font)
{
    m_font = font;
    m_pLabel->setText(QStringLiteral("[%1, %2]").arg(font.family()).arg(font.pointSize()));
}

void QtFontEditWidget::buttonClicked()
{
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

QtFontEditorFactory::QtFontEditorFactory(QObject* parent)
    : QtAbstractEditorFactory<QtFontPropertyManager>(parent)
{
}

QtFontEditorFactory::~QtFontEditorFactory()
{
    deleteEditors(m_book, this);
}

void QtFontEditorFactory::connectPropertyManager(QtFontPropertyManager* manager)
{
    connect(manager, &QtFontPropertyManager::valueChanged, this, &QtFontEditorFactory::slotPropertyChanged);
}

void QtFontEditorFactory::disconnectPropertyManager(QtFontPropertyManager* manager)
{
    disconnect(manager, nullptr, this, nullptr);
}

QWidget* QtFontEditorFactory::createEditor(QtFontPropertyManager* manager, QtProperty* property, QWidget* parent)
{
    auto* editor = new QtFontEditWidget(parent);
    editor->setValue(manager->value(property));
    m_book.initializeEditor(property, editor, property->propertyName());
    connect(editor, &QtFontEditWidget::valueChanged, this, &QtFontEditorFactory::slotSetValue);
    connect(editor, &QObject::destroyed, this, &QtFontEditorFactory::slotEditorDestroyed);
    return editor;
}

void QtFontEditorFactory::slotPropertyChanged(QtProperty* property, const QFont& value)
{
    for (QtFontEditWidget* editor : m_book.editors(property))
        editor->setValue(value);
}

void QtFontEditorFactory::slotSetValue(const QFont& value)
{
    QtProperty* property = m_book.property(sender());
    if (QtFontPropertyManager* manager = property ? propertyManager(property) : nullptr)
        manager->setValue(property, value);
}

void QtFontEditorFactory::slotEditorDestroyed(QObject* object)
{
    m_book.editorDestroyed(object);
}

// ---------------------------------------------------------------------------
// Line edit

QtLineEditFactory::QtLineEditFactory(QObject* parent)
    : QtAbstractEditorFactory<QtStringPropertyManager>(parent)
{
}

QtLineEditFactory::~QtLineEditFactory()
{
    deleteEditors(m_book, this);
}

void QtLineEditFactory::connectPropertyManager(QtStringPropertyManager* manager)
{
    connect(manager, &QtStringPropertyManager::valueChanged, this, &QtLineEditFactory::slotPropertyChanged);
}

void QtLineEditFactory::disconnectPropertyManager(QtStringPropertyManager* manager)
{
    disconnect(manager, nullptr, this, nullptr);
}

QWidget* QtLineEditFactory::createEditor(QtStringPropertyManager* manager, QtProperty* property, QWidget* parent)
{
    auto* editor = new QLineEdit(parent);
    editor->setText(manager->value(property));
    m_book.initializeEditor(property, editor, property->propertyName());
    connect(editor, &QLineEdit::editingFinished, this, &QtLineEditFactory::slotEditingFinished);
    connect(editor, &QObject::destroyed, this, &QtLineEditFactory::slotEditorDestroyed);
    return editor;
}

void QtLineEditFactory::slotPropertyChanged(QtProperty* property, const QString& value)
{
    for (QLineEdit* editor : m_book.editors(property)) {
        if (editor->text() != value) {
            const QSignalBlocker blocker(editor);
            editor->setText(value);
        }
    }
}

void QtLineEditFactory::slotEditingFinished()
{
    auto* editor = qobject_cast<QLineEdit*>(sender());
    QtProperty* property = editor ? m_book.property(editor) : nullptr;
    if (!property)
        return;
    QtStringPropertyManager* manager = propertyManager(property);
    if (!manager)
        return;
    manager->setValue(property, editor->text());
}

void QtLineEditFactory::slotEditorDestroyed(QObject* object)
{
    m_book.editorDestroyed(object);
}
