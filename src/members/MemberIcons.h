#ifndef KEL_MEMBERS_MEMBERICONS_H
#define KEL_MEMBERS_MEMBERICONS_H

class CMember;
class QListWidget;
class QListWidgetItem;

// The photo icons of the member dialogs: one item per member, the photo
// stretched to 90 x 120 and the name under it.
namespace MemberIcons {

void setUpList(QListWidget* list);
QListWidgetItem* makeItem(const CMember* member);

}

#endif
