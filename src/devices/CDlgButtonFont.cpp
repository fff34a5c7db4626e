#include "devices/CDlgButtonFont.h"

#include "devices/CAction_BtnFont.h"
#include "devices/CArrangeDesignButton.h"
#include "devices/SelectedItemEdit.h"
#include "scene/SceneGlobals.h"

#include <QGraphicsScene>

CDlgButtonFont::CDlgButtonFont(QWidget* parent)
    : QFontDialog(parent)
    , m_bLoaded(false)
{
    setWindowTitle(tr("Set Font"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
}

CDlgButtonFont::~CDlgButtonFont() = default;

void CDlgButtonFont::loadFromSelection()
{
    auto* button = soleSelected<CArrangeDesignButton>(currentScene());
    if (!button)
        return;
    setCurrentFont(button->m_font);
    m_loadedFont = button->m_font;
    m_strShownFamily = currentFont().family();
    m_bLoaded = true;
}

void CDlgButtonFont::done(int result)
{
    QFontDialog::done(result);
    if (result == 0)
        return;
    m_acceptedFont = currentFont();
    // Where the stored family is not installed the box shows a substitute;
    // unless the operator picked another family, the button keeps its own,
    // so the project shows the same on a machine that has it.
    if (m_bLoaded && m_acceptedFont.family() == m_strShownFamily)
        m_acceptedFont.setFamily(m_loadedFont.family());
    QGraphicsScene* scene = currentScene();
    if (!scene)
        return;
    const auto change = changeSelectedItems<CArrangeDesignButton>(
        *scene, [](CArrangeDesignButton* button) { return button->m_font; },
        [this](CArrangeDesignButton* button) {
            button->m_font = m_acceptedFont;
            button->update(QRectF());
        });
    new CAction_BtnFont(change.before, change.after);
}
