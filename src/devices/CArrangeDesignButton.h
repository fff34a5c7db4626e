#ifndef KEL_DEVICES_CARRANGEDESIGNBUTTON_H
#define KEL_DEVICES_CARRANGEDESIGNBUTTON_H

#include "devices/CCmdMacroItem.h"
#include "scene/CArrangeShape.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>

class CMsg_ProessThread;
class QPainter;
class RowWriter;

// Base of the design buttons: a face with a text that, in meeting control,
// runs the button's command macro when clicked.
class CArrangeDesignButton : public CArrangeShape
{
    Q_OBJECT
public:
    CArrangeDesignButton();
    // Stops a macro still running before the button goes.
    ~CArrangeDesignButton() override;

    // The shape, the macro and the text; font and text colour stay with
    // the target.
    void copyTo(CArrangeItem* target) override;
    void pressAt(const QPointF& pos) override;
    void releaseAt(const QPointF& pos) override;
    // Stops the run of the last click and plays the macro anew.
    void clickAt(const QPointF& pos) override;

    // Ends the held run, if any, at once.
    void stopMacro();
    const CMsg_ProessThread* macroRun() const { return m_pMacroThread; }

    QString m_strText;
    QList<CCmdMacroItem> m_listMacro;
    bool m_bPressed;
    QFont m_font;
    QColor m_textColor;
    int m_nTextOpacity; // 0..255, replaces the text colour's alpha

protected:
    // A button that leaves its scene (deleted, its placing undone) stops its
    // macro: nothing may be sent for a button the operator took away.
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

    // The border pen of the faces: the border colour with the border opacity
    // as alpha, the border size as width and the border style.
    QPen facePen() const;
    // The text in the text colour with the text opacity as alpha, centred.
    void drawFaceText(QPainter* painter, const QRectF& r) const;
    // The face of the rectangle and ellipse buttons: fill, then the gloss
    // (bright at the top, at the bottom while pressed), then the text.
    void paintGlossFace(QPainter* painter, bool ellipse);
    // Replaces the button's rows of CmdMacroList by its macro, the entries
    // numbered from 0. Stops at a failure, which is kept for the caller.
    bool saveMacroRows(QSqlQuery* query) const;
    // The font and text columns shared by every button row.
    void bindFontColumns(RowWriter& row) const;

    CMsg_ProessThread* m_pMacroThread;
};

#endif
