/*
 * Sorts the records of an .xls stream by type number and decodes small pieces of their contents.
 * The two classifiers map a type to a category and give a neutral answer for types they do not
 * list. The remaining helpers join a record with its continuations, unpack compact numbers, name
 * error codes and test whether a formula holds plain constants. They share no mutable state, but
 * joining continuations advances the caller's record reader.
 */
#include "platform/workbook/XlsRecords.h"

#include <cstring>

namespace XlsRecords {

Carried carriedKind(quint16 type)
{
    switch (type) {
    case 0x000C: // CALCCOUNT
    case 0x000D: // CALCMODE
    case 0x000F: // REFMODE
    case 0x0010: // DELTA
    case 0x0011: // ITERATION
    case 0x005F: // SAVERECALC
    case 0x002A: // PRINTHEADERS
    case 0x002B: // PRINTGRIDLINES
    case 0x0082: // GRIDSET
    case 0x0080: // GUTS
    case 0x0225: // DEFAULTROWHEIGHT
    case 0x0081: // WSBOOL
    case 0x001B: // HORIZONTALPAGEBREAKS
    case 0x001A: // VERTICALPAGEBREAKS
    case 0x0014: // HEADER
    case 0x0015: // FOOTER
    case 0x0083: // HCENTER
    case 0x0084: // VCENTER
    case 0x0026: // LEFTMARGIN
    case 0x0027: // RIGHTMARGIN
    case 0x0028: // TOPMARGIN
    case 0x0029: // BOTTOMMARGIN
    case 0x004D: // PLS, the printer's own settings
    case 0x00A1: // SETUP
    case 0x089C: // HEADERFOOTER
        return Carried::Settings;
    case kDefColWidth:
    case kStandardWidth:
        return Carried::DefaultWidth;
    case kWindow2:
    case 0x088B: // PLV
    case 0x00A0: // SCL, the zoom
    case 0x0041: // PANE
    case 0x001D: // SELECTION
        return Carried::Window;
    default:
        return Carried::No;
    }
}

// Values are 0xRRGGBB, so the third entry is pure red. Colours repeat (0x000080 stands at
// positions 10 and 24), so a colour does not identify one position.
const quint32 kDefaultPalette[56] = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x800000, 0x008000,
    0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080, 0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF,
    0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF, 0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000,
    0x008080, 0x0000FF, 0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696, 0x003366, 0x339966,
    0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333,
};

int unkeptKind(quint16 type)
{
    switch (type) {
    // A drawing record alone may be an empty container; every shape has
    // an object record.
    case 0x005D: // object
    case 0x001C: // note
    case 0x01B6: // text box
    case 0x007F: // picture data
        return Workbook::UnkeptDrawings;
    case 0x01B0: // conditional format
    case 0x01B1:
    case 0x01B2: // validation
    case 0x01BE:
    case 0x01B8: // hyperlink
        return Workbook::UnkeptSheetRules;
    default:
        return 0;
    }
}

QString unreadable()
{
    return Workbook::tr("The workbook cannot be opened: it is damaged or not a workbook.");
}

Pieces withContinues(const QByteArray& s, const Record& r, Records& records)
{
    Pieces p;
    p.add(s.constData() + r.at, r.size);
    Record c;
    // Peeking first leaves the record after the last continuation unread for the caller's next
    // step.
    while (records.peekType() == kContinue && records.next(&c))
        p.add(s.constData() + c.at, c.size);
    return p;
}

// Bit 1 selects integer or floating point and bit 0 asks for division by 100. For example, 0x1EF
// has both set: 495 >> 2 is 123, giving 1.23.
double rkValue(quint32 rk)
{
    double v;
    if (rk & 0x02) {
        // The signed cast keeps negatives: 0xFFFFFFFE becomes -1.
        v = double(qint32(rk) >> 2);
    } else {
        // The 30 remaining bits are the top of an IEEE double and the rest are zero, so 0x3FF00000
        // gives 1.0.
        const quint64 bits = quint64(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&v, &bits, sizeof v);
    }
    return (rk & 0x01) ? v / 100 : v;
}

QString errorText(quint8 code)
{
    switch (code) {
    case 0x00: return QStringLiteral("#NULL!");
    case 0x07: return QStringLiteral("#DIV/0!");
    case 0x0F: return QStringLiteral("#VALUE!");
    case 0x17: return QStringLiteral("#REF!");
    case 0x1D: return QStringLiteral("#NAME?");
    case 0x24: return QStringLiteral("#NUM!");
    case 0x2A: return QStringLiteral("#N/A");
    // An unknown code still yields a valid error text.
    default: return QStringLiteral("#N/A");
    }
}

// Steps over tokens by their sizes and fails at the first one that is not a constant. An empty
// formula passes.
bool constantFormula(const char* p, int size)
{
    int at = 0;
    while (at < size) {
        switch (quint8(p[at])) {
        case 0x16: // missing argument
            at += 1;
            break;
        case 0x1C: // error
        case 0x1D: // boolean
            at += 2;
            break;
        case 0x1E: // integer
            at += 3;
            break;
        case 0x1F: // number
            at += 9;
            break;
        case 0x17: { // text: length, option, characters
            // The length and option bytes must exist before they are read.
            if (at + 3 > size)
                return false;
            const int count = quint8(p[at + 1]);
            // Option bit 0 means two bytes per character, so two characters take 7 bytes instead
            // of 5.
            at += 3 + count * ((quint8(p[at + 2]) & 0x01) ? 2 : 1);
            break;
        }
        default:
            return false;
        }
    }
    // A token cut short pushes the position past the end, so equality rejects it.
    return at == size;
}

}
