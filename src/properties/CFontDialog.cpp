#include "properties/CFontDialog.h"

#include "properties/ItemDialogSupport.h"
#include "scene/CArrangeFont.h"
#include "scene/SceneGlobals.h"
#include "tools/CAction_Font.h"

#include <QGraphicsScene>
#include <QLineEdit>
#include <QStyle>

namespace {

// The standard dialog's sample line takes whatever room its column leaves,
// and at the dialog's first size its text, drawn in the chosen font, came
// out cut by a few pixels. The line asks for its text's width instead, so
// the dialog opens wide enough to show it whole; a huge font stops at a
// width a screen still holds.
void fitSample(QFontDialog* dialog)
{
    constexpr int kWidest = 800;
    for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
        if (edit->text() != QLatin1String("AaBbYyZz"))
            continue;
        const QMargins m = edit->textMargins();
        const int frame = edit->hasFrame() ? 2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) : 0;
        // The line edit keeps 2 px either side of its text.
        const int need = edit->fontMetrics().horizontalAdvance(edit->text()) + 4 + m.left() + m.right() + frame + 2;
        edit->setMinimumWidth(qMin(need, kWidest));
    }
}

}

CFontDialog::CFontDialog(QWidget* parent)
    : QFontDialog(parent)
{
    setUpItemDialog(this);
    fitSample(this);
    connect(this, &QFontDialog::currentFontChanged, this, [this] { fitSample(this); });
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
