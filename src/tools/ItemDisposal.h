#ifndef KEL_TOOLS_ITEMDISPOSAL_H
#define KEL_TOOLS_ITEMDISPOSAL_H

class CArrangeItem;
class CArrangeScene;

// Frees an item that an undo command took off its scene, when the command
// that could have put it back is dropped. Items that are on a scene (again)
// are left alone. Every list that may still name the item (the copy list,
// the former scene's live items and seat table) forgets it first.
void disposeDetachedItem(CArrangeItem* item, CArrangeScene* formerScene);

#endif
