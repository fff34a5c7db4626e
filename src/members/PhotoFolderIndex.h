#ifndef KEL_MEMBERS_PHOTOFOLDERINDEX_H
#define KEL_MEMBERS_PHOTOFOLDERINDEX_H

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

// The names of the photo folder's files, listed once and kept up to date by
// the photo object (PhotoFolder) as it adds and removes files. An import
// looks up a free name for each of thousands of photos, and every seat looks
// up its member's photo on each repaint: asking the folder each time would
// list it again after every file written.
class PhotoFolderIndex
{
public:
    PhotoFolderIndex() = default;
    // Lists the folder (files, links, hidden ones too) in one pass that
    // asks the disk nothing per name; the folders in it go to folders, and
    // the names of what is no plain file (links) to others, when asked for.
    static PhotoFolderIndex read(const QString& folder, QStringList* folders = nullptr,
                                 QSet<QString>* others = nullptr);
    // Called with the folder's path at each listing (tests count them).
    static void setListingHook(std::function<void(const QString& folder)> hook);

    // The file that a member's photo name designates: the exact name, else
    // the name with its ending in lower or upper case, else any name that
    // differs only in case. Empty when there is none.
    QString find(const QString& name) const;
    // Whether a file of that name is there, case aside.
    bool taken(const QString& name) const;
    void add(const QString& fileName);
    void remove(const QString& fileName);
    const QSet<QString>& names() const { return m_names; }

    // A free name for a new JPEG of that base: base + ".jpg", or
    // base + "(n).jpg" with the first free n, in which case base gets "(n)"
    // too. The name counts as taken from then on.
    QString takeFreeName(QString& base);

private:
    QSet<QString> m_names;
    // Case-folded name -> the names that fold to it.
    QHash<QString, QStringList> m_folded;
    // Case-folded base -> the last number takeFreeName gave it.
    QHash<QString, int> m_lastNumber;
};

#endif
