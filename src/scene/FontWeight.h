#ifndef KEL_SCENE_FONTWEIGHT_H
#define KEL_SCENE_FONTWEIGHT_H

#include <QFont>

// Stored projects keep font weights on the older 0..99 scale (50 normal,
// 75 bold) and a bold flag meaning "weight above 50". Qt 6 weighs fonts on
// 100..900 (400 normal, 700 bold). Every save and load goes through these
// so that a normal font never comes back bold, or the other way round.
namespace FontWeight {

// Qt 6 weight -> the stored scale.
int toStored(int qtWeight);

// Stored scale -> Qt 6 weight (the nearest named weight).
QFont::Weight fromStored(int storedWeight);

// The weight of the font on the stored scale.
int storedWeight(const QFont& font);

// The stored bold flag: 1 when the weight is above 50 on the stored scale.
int boldFlag(const QFont& font);

// Applies a stored bold flag: bold fonts get the stored weight 75 (Qt's
// Bold), others the normal weight.
void applyBoldFlag(QFont& font, bool bold);

}

#endif
