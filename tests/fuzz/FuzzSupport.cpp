#include "FuzzSupport.h"

#ifdef KEL_TEST_WHOLE_PROGRAM
#include "app/ErrorReport.h"
#include "app/Globals.h"
#endif

#include <QApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>

namespace Fuzz {

namespace {
QTemporaryDir* s_programDir = nullptr;
}

void startApplication()
{
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Warnings about each hostile input would drown the fuzzer's output.
    QLoggingCategory::setFilterRules(QStringLiteral("kel.*=false\nqt.*=false"));
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    s_programDir = new QTemporaryDir;
    // A target of a floor reads with that floor alone and needs no global
    // object; the others get all of them.
#ifdef KEL_TEST_WHOLE_PROGRAM
    createGlobalObjects();
    createDataFolders(s_programDir->path());
    setErrorReportHandler([](const QString&, const QString&) {});
#endif
}

QString programFolder()
{
    return s_programDir ? s_programDir->path() + QLatin1Char('/') : QString();
}

}
