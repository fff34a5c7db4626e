#ifndef KEL_SCENE_DISPLAYTEXT_H
#define KEL_SCENE_DISPLAYTEXT_H

#include <QString>

// Page and member names come from stored files and may be megabytes long.
// Tab bars, tree items and elidedText lay out the whole string before they
// cut it, so every widget is given at most 256 characters plus "…"; the
// stored text itself is never changed.
constexpr int kDisplayTextLimit = 256;

QString displayText(const QString& stored);

#endif
