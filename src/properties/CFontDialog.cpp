#include "properties/CFontDialog.h"

#include "properties/ItemDialogSupport.h"
#include "scene/CArrangeFont.h"
#include "scene/SceneGlobals.h"
#include "tools/CAction_Font.h"

#include <QGraphicsScene>

CFontDialog::CFontDialog(QWidget* parent)
    : QFontDialog(parent)
{
    setUpItemDialog(this);
}

void CFontDialog::openForSelection()
{
    openLoadedForSelection<CFontDialog>(nullptr);
}

void CFontDialog::loadFromSelection()
{
    if (auto* item = soleSelected<CArrangeFont>(currentScene()))
        setCurrentFont(item->m_font);
}

void CFontDialog::done(int r)
{
    QFontDialog::done(r);
    if (r == 0)
        return;
    m_acceptedFont = currentFont();
    QGraphicsScene* scene = currentScene();
    if (!scene)
        return;
    QMap<QGraphicsItem*, QFont> oldFonts, newFonts;
    for (QGraphicsItem* gi : scene->selectedItems()) {
        auto* item = dynamic_cast<CArrangeFont*>(gi);
        if (!item)
            continue;
        oldFonts[gi] = item->m_font;
        item->m_font = m_acceptedFont;
        newFonts[gi] = item->m_font;
    }
    new CAction_Font(oldFonts, newFonts);
    scene->update(QRectF());
}
