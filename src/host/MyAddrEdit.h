#ifndef KEL_HOST_MYADDREDIT_H
#define KEL_HOST_MYADDREDIT_H

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;

// What the IP and MAC address entries share: part fields in a row at fixed
// places with a separator label between each two, the text as the parts
// joined by the separator, and the check of a whole text before it is split
// into the parts.
class MyAddrEdit : public QWidget
{
    Q_OBJECT
public:
    // The part texts joined by the separator; an empty part leaves its
    // place empty.
    QString text() const;
    // Fills the parts from a text the whole pattern accepts; any other text
    // empties them.
    void setText(const QString& text);
    // A whole address typed or pasted at once: fills the parts as setText
    // does and reports it as edited. False, changing nothing, for a text
    // the pattern does not accept.
    bool takeWholeText(const QString& text);
    QChar separator() const { return m_separator; }
    // Every part holds a valid value: the text is an address the entry's
    // own setText would take back. What confirms the address waits for it.
    bool isWhole() const;
    // Keeps the control enabled only while the address is whole.
    void enableWhileWhole(QWidget* control);

Q_SIGNALS:
    void textchanged(const QString& text);
    void textedited(const QString& text);

protected:
    // `refusedNote`, where given, goes to the debug output when setText
    // refuses a text.
    MyAddrEdit(QChar separator, const QRegularExpression& whole, const char* refusedNote, QWidget* parent);

    // Places the parts (children of this widget) a step apart, each a step
    // wide but the last, puts the separators over the joins, chains the tab
    // order and reports every part's changes as the whole text's.
    void setParts(const QList<QLineEdit*>& parts, int step, int lastWidth);
    QLineEdit* partAt(int index) const;
    const QList<QLineEdit*>& parts() const { return m_partEdits; }

private Q_SLOTS:
    void textchangedslot(const QString& text);
    void texteditedslot(const QString& text);

private:
    QChar m_separator;
    QRegularExpression m_whole;
    const char* m_refusedNote;
    QList<QLineEdit*> m_partEdits;
    QList<QLabel*> m_separators;
};

#endif
