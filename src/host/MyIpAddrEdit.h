#ifndef KEL_HOST_MYIPADDREDIT_H
#define KEL_HOST_MYIPADDREDIT_H

#include <QString>
#include <QWidget>

class MyIpPartLineEdit;
class QLabel;

// A dotted-quad address entry of four octet fields at fixed places, 120 x 20.
class MyIpAddrEdit : public QWidget
{
    Q_OBJECT
public:
    explicit MyIpAddrEdit(QWidget* parent = nullptr);

    // The four octet texts joined by "."; an empty octet leaves its place
    // empty.
    QString text() const;
    // Fills the octets from a dotted quad; any other text empties them.
    void setText(const QString& text);

    MyIpPartLineEdit* part(int index) const;

Q_SIGNALS:
    void textchanged(const QString& text);
    void textedited(const QString& text);

private Q_SLOTS:
    void textchangedslot(const QString& text);
    void texteditedslot(const QString& text);

private:
    MyIpPartLineEdit* m_parts[4];
    QLabel* m_dots[3];
};

#endif
