#ifndef KEL_MEMBERS_MEMBERICONS_H
#define KEL_MEMBERS_MEMBERICONS_H

#include <QSize>

class CMember;
class MemberIconLoader;
class QImage;
class QListWidget;
class QListWidgetItem;
class QString;

// The photo icons of the member dialogs: one item per member, the photo
// stretched to 90 x 120 and the name under it.
namespace MemberIcons {

constexpr QSize kIconSize(90, 120);

void setUpList(QListWidget* list);
// The item with its picture decoded now.
QListWidgetItem* makeItem(const CMember* member);
// The item with a placeholder; the loader gives it the picture once it is
// in view.
QListWidgetItem* makeItem(const CMember* member, MemberIconLoader* loader);
// A photo file decoded at icon size; null when it cannot be read. Safe on
// any thread.
QImage decodeIcon(const QString& path);

}

#endif
