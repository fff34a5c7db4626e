#ifndef KEL_SCENE_CARRANGESTATICTEXT_H
#define KEL_SCENE_CARRANGESTATICTEXT_H

#include "scene/CArrangeFont.h"

#include <QTextCharFormat>

#include <QSizeF>
#include <QString>

// A fixed text of one or more lines in one font and colour. Its size always
// follows the text: every paint measures it again.
class CArrangeStaticText : public CArrangeFont
{
public:
    CArrangeStaticText();
    ~CArrangeStaticText() override;

    void copyTo(CArrangeItem* target) override;
    CArrangeItem* clone() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    bool isResizable() const override;
    void save(QSqlQuery* query) override;

    // The size the text needs in the font: the width of the line with the
    // most characters, one line height per line (1.2 apart when several).
    static QSizeF measureText(const QString& text, const QFont& font);

    QString m_strText;
    // Read only by the rich text dialog, which hands it back on OK.
    QTextCharFormat m_charFormat;
};

#endif
