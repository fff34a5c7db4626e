#include "members/PhotoFolderIndex.h"

#include <QDir>

PhotoFolderIndex PhotoFolderIndex::read(const QString& folder)
{
    PhotoFolderIndex index;
    if (folder.isEmpty())
        return index;
    const QStringList names =
        QDir(folder).entryList(QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
    index.m_names.reserve(names.size());
    index.m_folded.reserve(names.size());
    for (const QString& n : names)
        index.add(n);
    return index;
}

QString PhotoFolderIndex::find(const QString& name) const
{
    if (name.isEmpty())
        return QString();
    if (m_names.contains(name))
        return name;
    // The usual case of a differing name: ".JPG" recorded, ".jpg" written.
    const int dot = int(name.lastIndexOf(QLatin1Char('.')));
    if (dot >= 0) {
        for (const QString& suffix : {name.mid(dot).toLower(), name.mid(dot).toUpper()}) {
            const QString other = name.left(dot) + suffix;
            if (m_names.contains(other))
                return other;
        }
    }
    const auto it = m_folded.constFind(name.toCaseFolded());
    return it == m_folded.constEnd() || it->isEmpty() ? QString() : it->first();
}

bool PhotoFolderIndex::taken(const QString& name) const
{
    const auto it = m_folded.constFind(name.toCaseFolded());
    return it != m_folded.constEnd() && !it->isEmpty();
}

void PhotoFolderIndex::add(const QString& fileName)
{
    if (fileName.isEmpty() || m_names.contains(fileName))
        return;
    m_names.insert(fileName);
    m_folded[fileName.toCaseFolded()].append(fileName);
}

void PhotoFolderIndex::remove(const QString& fileName)
{
    if (!m_names.remove(fileName))
        return;
    m_lastNumber.clear();
    const QString key = fileName.toCaseFolded();
    auto it = m_folded.find(key);
    if (it == m_folded.end())
        return;
    it->removeOne(fileName);
    if (it->isEmpty())
        m_folded.erase(it);
}

QString PhotoFolderIndex::takeFreeName(QString& base)
{
    QString candidate = base + QStringLiteral(".jpg");
    if (taken(candidate)) {
        // Numbers below the last one given for this base are still taken
        // unless a name went since: a thousand pictures of one name cost a
        // thousand looks, not half a million.
        const QString key = base.toCaseFolded();
        int n = m_lastNumber.value(key, 0);
        QString numbered;
        do {
            numbered = base + QStringLiteral("(%1)").arg(++n);
            candidate = numbered + QStringLiteral(".jpg");
        } while (taken(candidate));
        m_lastNumber.insert(key, n);
        base = numbered;
    }
    add(candidate);
    return candidate;
}
