/*
 * Holds a button's text, font and macro, draws its face and plays the macro on a thread of its
 * own. A click hands the macro list to a new thread object; the next click, leaving the scene and
 * destruction all go through stopMacro, so a button holds at most one run. Press and release only
 * switch the flag that turns the gloss over. For saving, a derived class binds the font columns
 * into its own row and then has the macro rows written.
 */
#include "devices/CArrangeDesignButton.h"

#include "devices/CMsg_ProessThread.h"
#include "scene/FontWeight.h"
#include "scene/RowWriter.h"

#include <QGraphicsScene>
#include <QLinearGradient>
#include <QObject>
#include <QPainter>
#include <QSqlQuery>
#include <QVariant>

CArrangeDesignButton::CArrangeDesignButton()
    : m_strText(QObject::tr("Button"))
    , m_bPressed(false)
    , m_textColor(0, 0, 0)
    , m_nTextOpacity(255)
    , m_pMacroThread(nullptr)
{
    m_nType = ITEM_DESIGNBUTTON;
    m_font.setFamily(QStringLiteral("宋体"));
    m_font.setPointSizeF(10.0);
    m_font.setStyleHint(QFont::System, QFont::PreferAntialias);
    m_propertyMask[PROP_BUTTONTEXT] = true;
    m_propertyMask[PROP_BUTTONFONT] = true;
    m_propertyMask[PROP_CMDLIST] = true;
    m_propertyMask[PROP_BUTTONTEXTCOLOR] = true;
    m_propertyMask[PROP_DYNAMICTYPE] = false;
}

CArrangeDesignButton::~CArrangeDesignButton()
{
    stopMacro();
}

void CArrangeDesignButton::copyTo(CArrangeItem* target)
{
    CArrangeShape::copyTo(target);
    // A target that is no design button gets only what CArrangeShape copies.
    auto* t = dynamic_cast<CArrangeDesignButton*>(target);
    if (!t)
        return;
    t->m_listMacro = m_listMacro;
    t->m_strText = m_strText;
}

void CArrangeDesignButton::pressAt(const QPointF&)
{
    m_bPressed = true;
    update(QRectF());
}

void CArrangeDesignButton::releaseAt(const QPointF&)
{
    m_bPressed = false;
    update(QRectF());
}

void CArrangeDesignButton::clickAt(const QPointF&)
{
    // The earlier run must end first: the pointer is overwritten next, and a run still held there
    // could no longer be stopped.
    stopMacro();
    m_pMacroThread = new CMsg_ProessThread(nullptr);
    m_pMacroThread->m_listMacro = m_listMacro;
    m_pMacroThread->start(QThread::InheritPriority);
}

void CArrangeDesignButton::stopMacro()
{
    if (!m_pMacroThread)
        return;
    CMsg_ProessThread* run = m_pMacroThread;
    // Cleared first, so macroRun() gives null from here on and a second call returns at once. A
    // QThread must not be destroyed while it runs, hence stop before delete.
    m_pMacroThread = nullptr;
    run->stop();
    delete run;
}

QVariant CArrangeDesignButton::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // Qt sends this change with the new scene as its value, null when the item is being removed. A
    // move straight into another scene leaves the macro running.
    if (change == ItemSceneChange && !value.value<QGraphicsScene*>())
        stopMacro();
    return CArrangeShape::itemChange(change, value);
}

QPen CArrangeDesignButton::facePen() const
{
    QColor c = m_borderColor;
    // QColor takes an alpha of 0 to 255 only: 300 becomes 255 and -5 becomes 0.
    c.setAlpha(qBound(0, m_nBorderOpacity, 255));
    int style = m_nBorderStyle;
    // A number outside Qt's pen styles is drawn as a solid line; 0 is within them and draws no
    // border.
    if (style < Qt::NoPen || style > Qt::CustomDashLine)
        style = Qt::SolidLine;
    return QPen(QBrush(c, Qt::SolidPattern), qreal(m_nBorderSize), Qt::PenStyle(style), Qt::SquareCap, Qt::BevelJoin);
}

void CArrangeDesignButton::drawFaceText(QPainter* painter, const QRectF& r) const
{
    QColor c = m_textColor;
    c.setAlpha(qBound(0, m_nTextOpacity, 255));
    painter->setPen(QPen(QBrush(c, Qt::SolidPattern), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setFont(m_font);
    painter->drawText(r, Qt::AlignHCenter | Qt::AlignVCenter, m_strText);
}

void CArrangeDesignButton::paintGlossFace(QPainter* painter, bool ellipse)
{
    painter->save();
    const QPen pen = facePen();
    painter->setPen(pen);
    // Whole units: size 2 gives 2, size 5 gives 3.
    const int inset = m_nBorderSize / 2 + 1;
    const QRectF r(inset, inset, width() - inset, height() - inset);

    QLinearGradient gloss(QPointF(width() / 2, inset), QPointF(width() / 2, height()));
    const QColor bright(255, 255, 255, 200);
    const QColor clear(255, 255, 255, 0);
    gloss.setColorAt(0, m_bPressed ? clear : bright);
    gloss.setColorAt(1, m_bPressed ? bright : clear);

    // Both passes draw the same outline: the solid fill has to come first, because the translucent
    // gloss lets it show through.
    for (const QBrush& brush : {QBrush(m_fillColor, Qt::SolidPattern), QBrush(gloss)}) {
        painter->setBrush(brush);
        if (ellipse)
            painter->drawEllipse(r);
        else
            painter->drawRoundedRect(r, 13, 13, Qt::AbsoluteSize);
    }
    drawFaceText(painter, r);
    painter->restore();
}

void CArrangeDesignButton::bindFontColumns(RowWriter& row) const
{
    // The order must match the eight font columns in the caller's INSERT. The size is cut to whole
    // points, so 10.5 is stored as 10, and an oblique font counts as italic.
    row << m_strText << m_font.family() << int(m_font.pointSizeF()) << FontWeight::boldFlag(m_font)
        << (m_font.style() != QFont::StyleNormal ? 1 : 0) << (m_font.underline() ? 1 : 0) << uint(m_textColor.rgb())
        << m_nTextOpacity;
}

bool CArrangeDesignButton::saveMacroRows(QSqlQuery* query) const
{
    // A save of one page into the working file does not empty the table
    // first; the button's earlier rows go before its current ones are written.
    RowWriter earlier(query, QStringLiteral("DELETE FROM CmdMacroList WHERE CMD_BtnID = ?"));
    earlier << m_nItemId;
    if (!earlier.exec())
        return false;
    // An empty macro skips the loop, so the button ends up with no rows.
    for (int i = 0; i < m_listMacro.size(); ++i) {
        RowWriter row(query, QStringLiteral(
            "INSERT INTO CmdMacroList (CMD_BtnID, CMD_Command, CMD_RepeatDelay, CMD_Order) VALUES (?, ?, ?, ?)"));
        row << m_nItemId << m_listMacro.at(i).m_strCommand << m_listMacro.at(i).m_nDelay << i;
        if (!row.exec())
            return false;
    }
    return true;
}
