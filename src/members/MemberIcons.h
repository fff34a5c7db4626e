#ifndef KEL_MEMBERS_MEMBERICONS_H
#define KEL_MEMBERS_MEMBERICONS_H

#include <QSize>

class CMember;
class QIcon;
class QImage;
class QListView;
class QString;

// The photo icons of the member dialogs: one row per member, the photo
// stretched to 90 x 120 and the name under it.
namespace MemberIcons {

constexpr QSize kIconSize(90, 120);

void setUpList(QListView* list);
// The member's icon with its picture decoded now; null without a photo.
QIcon iconOf(const CMember* member);
// A photo file decoded at icon size; null when it cannot be read. Safe on
// any thread.
QImage decodeIcon(const QString& path);

}

#endif
