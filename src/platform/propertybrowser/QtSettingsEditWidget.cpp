/*
 * Lays out a label and a button as one editor, and turns a click into a call of one handler shared
 * by all editors, passing the editor's own kind. The handler has to be installed before a click
 * can do anything.
 */
#include "platform/propertybrowser/QtSettingsEditWidget.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

namespace {
std::function<void(int)>& actionHandler()
{
    // One handler for the whole program, built on first use and empty until setActionHandler fills
    // it.
    static std::function<void(int)> handler;
    return handler;
}
}

QtSettingsEditWidget::QtSettingsEditWidget(QWidget* parent)
    : QWidget(parent)
    , m_pLabel(new QLabel(this))
    , m_pButton(new QToolButton(this))
{
    auto* layout = new QHBoxLayout(this);
    // The gap of 4 pixels belongs before the text, so it changes sides in a right-to-left layout.
    if (QApplication::layoutDirection() == Qt::LeftToRight)
        layout->setContentsMargins(4, 0, 0, 0);
    else
        layout->setContentsMargins(0, 0, 4, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pLabel);
    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Ignored));
    // Ignoring the button's height hint lets it follow the row's height.
    m_pButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    m_pButton->setFixedWidth(20);
    // Focus given to the editor lands on the button, whose key events eventFilter sees first.
    setFocusProxy(m_pButton);
    setFocusPolicy(m_pButton->focusPolicy());
    m_pButton->setText(tr("..."));
    m_pButton->installEventFilter(this);
    connect(m_pButton, &QToolButton::clicked, this, &QtSettingsEditWidget::buttonClicked);
    layout->addWidget(m_pButton);
    m_pLabel->setText(tr(""));
}

QString QtSettingsEditWidget::text() const
{
    return m_pLabel->text();
}

void QtSettingsEditWidget::setText(const QString& text)
{
    m_pLabel->setText(text);
}

void QtSettingsEditWidget::setActionHandler(std::function<void(int)> handler)
{
    actionHandler() = std::move(handler);
}

bool QtSettingsEditWidget::eventFilter(QObject* object, QEvent* event)
{
    // The keys that end or cancel an edit must reach the browser, not click
    // the button.
    if (object == m_pButton && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Returning true keeps the key from the button, and the ignored event then goes on to
            // the parent widget.
            event->ignore();
            return true;
        }
    }
    return QWidget::eventFilter(object, event);
}

void QtSettingsEditWidget::buttonClicked()
{
    if (actionHandler())
        actionHandler()(m_nKind);
}
