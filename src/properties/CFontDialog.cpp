#include "properties/CFontDialog.h"

#include "app/Globals.h"
#include "scene/CArrangeFont.h"
#include "tools/CAction_Font.h"

#include <QGraphicsScene>

CFontDialog::CFontDialog(QWidget* parent)
    : QFontDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
}

void CFontDialog::openForSelection()
{
    auto* dlg = new CFontDialog(nullptr);
    dlg->loadFromSelection();
    dlg->exec();
}

void CFontDialog::loadFromSelection()
{
    QGraphicsScene* scene = currentScene();
    if (!scene)
        return;
    const QList<QGraphicsItem*> selection = scene->selectedItems();
    if (selection.size() != 1)
        return;
    if (auto* item = dynamic_cast<CArrangeFont*>(selection.first()))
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
