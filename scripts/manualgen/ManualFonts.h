#ifndef KEL_MANUALGEN_MANUALFONTS_H
#define KEL_MANUALGEN_MANUALFONTS_H

#include <QString>
#include <QStringList>

class QTextDocument;

// The fonts a manual is drawn with: only the families it names.
namespace ManualFonts {

// The families of the list that the font database does not hold, in the
// list's order.
QStringList missingFamilies(const QStringList& families);

// What of the laid-out document is drawn otherwise than with the families
// given: a character drawn in another face, or one the face has no glyph
// for. Empty when every character is drawn with its own glyph of one of them.
QString strayGlyphs(QTextDocument& document, const QStringList& families);

}

#endif
