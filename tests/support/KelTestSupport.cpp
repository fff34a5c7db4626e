#include "KelTestSupport.h"
#include "PromptAnswers.h"

#include "app/Globals.h"
#include "app/MainWindow.h"
#include "scene/SelectionMenus.h"
#include "tools/CToolCusor.h"

#include <QTemporaryDir>

namespace KelTest {

void initGlobals(QTemporaryDir& programDir)
{
    createGlobalObjects();
    createDataFolders(programDir.path());
    answerPromptsByDefault();
    // Selection menus are modal too: unless a test runs them itself, they
    // close at once with nothing chosen.
    setSelectionMenuRunner([](QMenu*) {});
    // The first number of "Assign ID" is kept as it was.
    CToolCusor::setStartNumberAsker([](QWidget*, int, int) { return std::optional<int>(); });
}

}
