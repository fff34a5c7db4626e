#ifndef KEL_MEETING_RESULTSBEFOREOPEN_H
#define KEL_MEETING_RESULTSBEFOREOPEN_H

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <functional>

class QWidget;

// Opening a meeting package replaces the working meeting, and with it every
// result stored since the working meeting was last packed: a run stopped or
// recovered after the program's end lives in "project.db" alone until then.
// Before such an open the operator is asked, the results named, and may keep
// them first (in a package, or exported as workbooks), drop them, or not open.
class ResultsBeforeOpen
{
    Q_DECLARE_TR_FUNCTIONS(ResultsBeforeOpen)
public:
    // Saves the working meeting and packs it into the package given; true
    // when the package was written (the function reports its own failures).
    using SaveInto = std::function<bool(const QString& package)>;

    // True when the open may go on: nothing was at risk, the results were
    // kept, or the operator dropped them. workingPackage is the package the
    // working meeting was opened from (empty when none).
    static bool keep(QWidget* parent, const QString& opening, const QString& workingPackage, const SaveInto& saveInto);

    // Writes one workbook per result into the folder: "Sign-in 2031-05-05
    // 10.00.00.xlsx" and so on. Returns the files written; false with the
    // reason at the first that could not be.
    static bool exportResults(const QString& folder, QStringList* written, QString* error);
};

#endif
