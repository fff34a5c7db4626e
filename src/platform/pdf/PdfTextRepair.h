#ifndef KEL_PLATFORM_PDF_PDFTEXTREPAIR_H
#define KEL_PLATFORM_PDF_PDFTEXTREPAIR_H

#include <QByteArray>
#include <QHash>
#include <QRawFont>
#include <QSet>
#include <QString>

#include <functional>

class QFont;
class QTextDocument;
class QTextLayout;

// Makes the text of a PDF that Qt wrote from a QTextDocument read back as the
// characters that were drawn.
//
// Qt's PDF writer tells a reader which character each glyph stands for by
// scanning the font's character map upwards and taking the lowest character
// that maps to the glyph. Where a font draws several characters with one
// glyph, the lowest one wins: a CJK font's 人 and 用 come back as the Kangxi
// radicals ⼈ and ⽤, 胶 as 㬵, a space as a tab. Glyphs that shaping put in
// place of a character's own glyph (a digit in a Latin run of a CJK font, a
// ligature) are named by no character at all, so "Ctrl+F5" reads "Ctrl+F".
//
// The remedy has two halves: prepare() has the document draw every
// character with the font's own glyph for it, and after printing, repaired()
// rewrites each font's character map with the character the document really
// drew with that glyph, learnt by note() from the document's layout.
class PdfTextRepair
{
public:
    // Draws without optional shaping (ligatures, contextual forms), so
    // every glyph is one that the font maps from a character. Scripts that
    // cannot be written without shaping are still shaped.
    static void prepare(QTextDocument& document);
    // The same for text laid out with this font outside a document.
    static void prepare(QFont& font);

    // Lays the document out and notes, per font, the characters it drew.
    // May be called for several documents drawn into one PDF.
    void note(QTextDocument& document);
    // Notes what a laid-out text drew, for text drawn without a document.
    void note(const QTextLayout& layout);

    // Lays the document out and hands each line of each block to visit, with
    // the block's text, until visit returns false. False when it was stopped.
    static bool forEachLine(QTextDocument& document,
                            const std::function<bool(const QTextLayout&, const QString&, int)>& visit);

    // The PDF with its fonts' character maps rewritten; the bytes unchanged
    // when nothing needed it or the file is not laid out as Qt writes it.
    // changed (when given) tells whether anything was rewritten.
    QByteArray repaired(const QByteArray& pdf, bool* changed = nullptr) const;

    // Rewrites the file in place. False, with the reason, when it could not
    // be read or written; a file that needed nothing counts as repaired.
    bool repairFile(const QString& path, QString* error = nullptr) const;

    bool isEmpty() const { return m_fonts.isEmpty(); }

private:
    struct FontText
    {
        QRawFont font;
        QSet<char32_t> chars;
    };
    void noteText(const QRawFont& font, const QString& text);
    void noteLine(const QTextLayout& layout, const QString& text, int line);
    // The character a glyph of the named font stood for, given the one Qt
    // wrote; the same character when there is nothing better.
    char32_t drawnCharacter(const QByteArray& fontName, char32_t written) const;
    QByteArray repairedMap(const QByteArray& fontName, const QByteArray& cmap, bool* changed) const;

    // Keyed by the PostScript name, the name under which the PDF embeds it.
    QHash<QByteArray, FontText> m_fonts;
    // Reading a font's name means reading its name table: once per font.
    QHash<QRawFont, QByteArray> m_names;
};

#endif
