#include "members/PhotoFolderIndex.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

std::function<void(const QString&)>& listingHook()
{
    static std::function<void(const QString&)> hook;
    return hook;
}

} // namespace

void PhotoFolderIndex::setListingHook(std::function<void(const QString& folder)> hook)
{
    listingHook() = std::move(hook);
}

PhotoFolderIndex PhotoFolderIndex::read(const QString& folder, QStringList* folders, QSet<QString>* others)
{
    PhotoFolderIndex index;
    if (folder.isEmpty())
        return index;
    if (listingHook())
        listingHook()(folder);
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return index;
    // The entry's own type, as the listing gives it: a stat of each of
    // thousands of photos would cost more than the listing itself. Only a
    // link is looked through, as a listing of files takes a link to a file.
    const int fd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const char* raw = entry->d_name;
        if (raw[0] == '.' && (raw[1] == 0 || (raw[1] == '.' && raw[2] == 0)))
            continue;
        unsigned char type = entry->d_type;
        struct stat info;
        if (type == DT_UNKNOWN && ::fstatat(fd, raw, &info, AT_SYMLINK_NOFOLLOW) == 0)
            type = S_ISDIR(info.st_mode)   ? DT_DIR
                : S_ISLNK(info.st_mode) ? DT_LNK
                : S_ISREG(info.st_mode) ? DT_REG
                                        : DT_FIFO;
        if (type == DT_LNK && ::fstatat(fd, raw, &info, 0) == 0 && S_ISDIR(info.st_mode))
            continue;
        const QString name = QFile::decodeName(raw);
        if (type == DT_DIR) {
            if (folders)
                folders->append(name);
            continue;
        }
        if (type != DT_REG && others)
            others->insert(name);
        index.add(name);
    }
    ::closedir(dir);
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
