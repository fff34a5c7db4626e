#ifndef KEL_HOST_MYMACADDREDIT_H
#define KEL_HOST_MYMACADDREDIT_H

#include <QString>
#include <QWidget>

class MyMacPartLineEdit;
class QLabel;

// A MAC address entry of six two-digit hexadecimal groups at fixed places,
// 155 x 20.
class MyMacAddrEdit : public QWidget
{
    Q_OBJECT
public:
    explicit MyMacAddrEdit(QWidget* parent = nullptr);

    // The six group texts joined by ":", each as typed (possibly empty or
    // one digit).
    QString text() const;
    // Fills the groups from six two-digit groups joined by ":"; any other
    // text empties them.
    void setText(const QString& text);
    void setPartsStyleSheet(const QString& styleSheet);

    MyMacPartLineEdit* part(int index) const;

Q_SIGNALS:
    void textchanged(const QString& text);
    void textedited(const QString& text);

private Q_SLOTS:
    void textchangedslot(const QString& text);
    void texteditedslot(const QString& text);

private:
    MyMacPartLineEdit* m_parts[6];
    QLabel* m_colons[5];
};

#endif
