#ifndef KEL_PLATFORM_PROPERTYBROWSER_QTSETTINGSEDITWIDGET_H
#define KEL_PLATFORM_PROPERTYBROWSER_QTSETTINGSEDITWIDGET_H

#include <QWidget>
#include <functional>

class QLabel;
class QToolButton;

// The editor of a settings row: a label (empty unless the row shows a
// text) and a "..." button at the trailing end that runs the action of the
// row's settings kind.
class QtSettingsEditWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QtSettingsEditWidget(QWidget* parent = nullptr);

    int kind() const { return m_nKind; }
    void setKind(int kind) { m_nKind = kind; }
    QToolButton* button() const { return m_pButton; }
    QString text() const;
    void setText(const QString& text);

    // What a click does for a kind; the property panel installs it.
    static void setActionHandler(std::function<void(int kind)> handler);

    bool eventFilter(QObject* object, QEvent* event) override;

public Q_SLOTS:
    void buttonClicked();

private:
    int m_nKind = 0;
    QLabel* m_pLabel;
    QToolButton* m_pButton;
};

#endif
