#include "TestHelpers.h"

#include "app/ErrorReport.h"

// Apart from the other helpers: the report it catches is the program's,
// which the tests of the scene alone do not link.
namespace KelTest {

ReportCatcher::ReportCatcher()
{
    previous = setErrorReportHandler([this](const QString& title, const QString& text) {
        reports.append(title + QLatin1Char('|') + text);
    });
}

ReportCatcher::~ReportCatcher()
{
    setErrorReportHandler(previous);
}

}
