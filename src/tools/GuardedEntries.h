#ifndef KEL_TOOLS_GUARDEDENTRIES_H
#define KEL_TOOLS_GUARDEDENTRIES_H

#include <QList>
#include <QMap>
#include <QPair>
#include <QPointer>

// The before or after values of an undo command, one per edited object, in
// ascending key order. Objects are held through guarded pointers: an item,
// view or tab bar that was freed meanwhile is skipped instead of touched.
// Keys of another class than the command edits are left out when the
// entries are built, so a command never applies a value to the wrong kind
// of object.
template <class Obj, class V>
class GuardedEntries
{
public:
    GuardedEntries() = default;

    template <class Key>
    explicit GuardedEntries(const QMap<Key*, V>& map)
    {
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            if (Obj* obj = dynamic_cast<Obj*>(it.key()))
                m_entries.append(qMakePair(QPointer<Obj>(obj), it.value()));
        }
    }

    // Calls f(object, value) for every entry whose object still exists.
    template <class F>
    void forEach(F f) const
    {
        for (const auto& e : m_entries) {
            if (e.first)
                f(e.first.data(), e.second);
        }
    }

    int size() const { return int(m_entries.size()); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    const QList<QPair<QPointer<Obj>, V>>& entries() const { return m_entries; }

private:
    QList<QPair<QPointer<Obj>, V>> m_entries;
};

#endif
