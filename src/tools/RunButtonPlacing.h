#ifndef KEL_TOOLS_RUNBUTTONPLACING_H
#define KEL_TOOLS_RUNBUTTONPLACING_H

class CArrangeItem;
class CArrangeView;
class CTool;
class QMouseEvent;

// What a run button's placing tool does after keeping the press point: the
// new button goes onto the view's scene centred on the press, as one undoable
// addition, and the meeting-edit select tool takes over unless Shift is held.
void placeRunButton(CArrangeView* view, CTool* tool, QMouseEvent* event, CArrangeItem* button);

#endif
