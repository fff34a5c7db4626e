#ifndef KEL_TESTS_TESTPDF_H
#define KEL_TESTS_TESTPDF_H

#include <QRect>
#include <QString>

namespace KelTest {

// Writes an A4 PDF of the given number of pages. Page n carries a black
// square whose place tells the pages apart on the rendered pictures: its
// top edge lies at n tenths of the page height (see testPdfMarkRect).
bool writeTestPdf(const QString& path, int pages);

// Where the mark of page n lies, as fractions of the page (0..1).
QRectF testPdfMarkRect(int page);

#ifdef KEL_BIN_DIR
// The converter built beside the program.
inline QString converterProgram()
{
    return QStringLiteral(KEL_BIN_DIR "/bmp");
}
#endif

}

#endif
