#ifndef KEL_APP_STARTUPMARKS_H
#define KEL_APP_STARTUPMARKS_H

class QWidget;

// Moments of the program's start, for timing it from outside as a whole
// process. With KEL_STARTUP_MARKS set in its environment the program writes
// a line to its standard output when the page it opens with has been painted
// and when its start-up steps are done and it answers the operator:
//
//     kel-mark painted 1234567890123
//     kel-mark longest-turn 81234567
//     kel-mark answering 1234567890456
//
// each moment with the system's monotonic clock in nanoseconds, the clock a
// timer started before the process reads too; between them, in nanoseconds,
// the window's longest turn of its event loop from the first paint until it
// answers. Without it nothing is written.
namespace StartupMarks {

bool wanted();
// The line "painted" once the widget's first paint has reached the screen.
// Watched from the last filter installed, so its line comes before the
// steps queued behind the same paint.
void watchFirstPaint(QWidget* page);
// The lines "longest-turn" and "answering" on the next turn of the event
// loop.
void answering();

}

#endif
