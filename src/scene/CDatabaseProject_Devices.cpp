// The loaders of the device keypads and the design buttons. Their classes
// belong to the devices, which read the rows (ItemFactory); a table whose
// reader is not registered loads nothing.

#include "scene/CDatabaseProject.h"

#include "scene/ItemFactory.h"

namespace {

// ItemFactory looks a table's reader up by these strings, so each must match the name its reader
// is registered under.
const QString kCameras = QStringLiteral("CArrangeKBCamera");
const QString kProjections = QStringLiteral("CArrangeKBProjection");
const QString kDvds = QStringLiteral("CArrangeKBDvd");
const QString kEllipses = QStringLiteral("CArrangeBtnEllipse");
const QString kRects = QStringLiteral("CArrangeBtnRect");
const QString kPixmaps = QStringLiteral("CArrangeBtnPixmap");
const QString kMacros = QStringLiteral("CmdMacroList");

} // namespace

void CDatabaseProject::loadKBCameras(CArrangeScene* scene)
{
    if (m_bOpen)
        ItemFactory::loadTable(kCameras, m_pQuery, scene, nullptr);
}

void CDatabaseProject::loadKBProjections(CArrangeScene* scene)
{
    if (m_bOpen)
        ItemFactory::loadTable(kProjections, m_pQuery, scene, nullptr);
}

void CDatabaseProject::loadKBDvds(CArrangeScene* scene)
{
    if (m_bOpen)
        ItemFactory::loadTable(kDvds, m_pQuery, scene, nullptr);
}

// Unlike the keypad loaders, the three button loaders also hand over m_loadedButtons, where the
// new buttons wait until loadButtonMacros() takes them.
void CDatabaseProject::loadBtnEllipses(CArrangeScene* scene)
{
    if (m_bOpen)
        ItemFactory::loadTable(kEllipses, m_pQuery, scene, &m_loadedButtons);
}

void CDatabaseProject::loadBtnRects(CArrangeScene* scene)
{
    if (m_bOpen)
        ItemFactory::loadTable(kRects, m_pQuery, scene, &m_loadedButtons);
}

void CDatabaseProject::loadBtnPixmaps(CArrangeScene* scene)
{
    if (m_bOpen)
        ItemFactory::loadTable(kPixmaps, m_pQuery, scene, &m_loadedButtons);
}

void CDatabaseProject::loadButtonMacros()
{
    // The list is taken over and emptied before anything is read, even when the database is not
    // open, so the buttons of one scene cannot turn up in the macro pass of the next. The scene
    // argument is null because the macros go to the buttons in the list.
    QList<CArrangeItem*> buttons = m_loadedButtons;
    m_loadedButtons.clear();
    if (m_bOpen)
        ItemFactory::loadTable(kMacros, m_pQuery, nullptr, &buttons);
}
