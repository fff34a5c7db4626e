/*
 * Lets the operator rescue stored results before another package replaces the working meeting.
 * keep() asks RunRecordStore which records no package holds, lists them in one prompt and turns
 * the answer into a go or no-go for the open: saving runs through the caller's saveInto, exporting
 * through exportResults(). exportResults() asks the store again and matches its entries to the
 * loaded sign-in and vote lists by kind and time text. A failed or abandoned save or export ends
 * in false, and the open must then not go on.
 */
#include "meeting/ResultsBeforeOpen.h"

#include "meeting/CSignRecord.h"
#include "meeting/CSignRecordList.h"
#include "meeting/CVoteRecord.h"
#include "meeting/CVoteRecordList.h"
#include "meeting/MeetingGlobals.h"
#include "meeting/RunRecordStore.h"
#include "meeting/StatisticsExport.h"
#include "platform/prompts/Prompts.h"
#include "scene/SceneErrors.h"
#include "scene/SceneNotices.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

// Canonical paths resolve links and ".." parts, so two spellings of one file compare equal. Qt
// returns an empty canonical path for a file that does not exist, and two missing files would then
// look the same; hence the absolute paths when either is missing.
bool samePath(const QString& a, const QString& b)
{
    const QFileInfo left(a);
    const QFileInfo right(b);
    if (left.exists() && right.exists())
        return left.canonicalFilePath() == right.canonicalFilePath();
    return left.absoluteFilePath() == right.absoluteFilePath();
}

// A file name made of the run's kind and start time. The time comes from a
// stored file and may hold anything: only digits, letters, blanks, dashes
// and dots stay, so the name cannot leave its folder.
QString fileNameFor(const QString& kind, const QString& time, const QDir& folder)
{
    // For "2031-05-05 10:00:00" and kind "Sign-in" the result is "Sign-in 2031-05-05
    // 10.00.00.xlsx": a colon, which Windows file names cannot hold, becomes a dot, and a slash
    // would become an underscore.
    QString safe;
    for (const QChar c : time) {
        if (c == QLatin1Char(':'))
            safe += QLatin1Char('.');
        else if (c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QLatin1Char('.'))
            safe += c;
        else
            safe += QLatin1Char('_');
    }
    const QString base = kind + QLatin1Char(' ') + safe.left(64);
    QString name = base + QStringLiteral(".xlsx");
    // A taken name gets " (2)", then " (3)" and so on, so an earlier export in the folder is not
    // overwritten. Two records with one kind and time also part here, since the first is on disk
    // before the second asks for its name.
    for (int n = 2; folder.exists(name); ++n)
        name = base + QStringLiteral(" (%1).xlsx").arg(n);
    return folder.filePath(name);
}

} // namespace

bool ResultsBeforeOpen::exportResults(const QString& folder, QStringList* written, QString* error)
{
    // Kind 0 is a sign-in, 1 covers votes, elections and ratings alike. Records are found by time
    // text, so loaded records of one kind that share a time are exported together when one of them
    // is at risk.
    QSet<QPair<int, QString>> atRisk;
    for (const RunRecordStore::NotPacked& n : RunRecordStore::instance().recordsNotPacked())
        atRisk.insert({n.kind == RecordKind::Sign ? 0 : 1, n.time});
    const QDir dir(folder);
    // Stops at the first failure and passes error on to writeSheet for the reason; files written
    // before it stay in the folder and in the list.
    auto write = [&](const StatisticsExport::Sheet& sheet, const QString& path) {
        if (!StatisticsExport::writeSheet(sheet, path, error))
            return false;
        written->append(path);
        return true;
    };
    if (g_pSignResults) {
        for (const CSignRecord* r : qAsConst(g_pSignResults->records)) {
            if (atRisk.contains({0, r->time})
                && !write(StatisticsExport::signLayout(*r, r->time), fileNameFor(QStringLiteral("Sign-in"), r->time, dir)))
                return false;
        }
    }
    if (g_pVoteResults) {
        for (const CVoteRecord* r : qAsConst(g_pVoteResults->records)) {
            // Record modes 1 and 2 mean election and rating, while RunButtonKind::voteKind uses 2
            // and 3 for them; the two numberings must not be mixed.
            const QString kind = r->mode == 1 ? QStringLiteral("Election")
                : r->mode == 2                ? QStringLiteral("Rating")
                                              : QStringLiteral("Vote");
            if (atRisk.contains({1, r->time})
                && !write(StatisticsExport::voteLayout(*r, r->time, r->mode, r->secret), fileNameFor(kind, r->time, dir)))
                return false;
        }
    }
    return true;
}

bool ResultsBeforeOpen::keep(QWidget* parent, const QString& opening, const QString& workingPackage,
                             const SaveInto& saveInto)
{
    const QList<RunRecordStore::NotPacked> atRisk = RunRecordStore::instance().recordsNotPacked();
    if (atRisk.isEmpty())
        return true;
    QStringList lines;
    for (const RunRecordStore::NotPacked& n : atRisk) {
        QString line = QStringLiteral("- ") + RunRecordStore::describeRun(n.kind, n.mode, n.time);
        if (!n.title.isEmpty())
            line += QStringLiteral(", \"%1\"").arg(n.title);
        if (n.running)
            line += tr(" (still running: what it receives after the open joins no record)");
        if (n.waiting)
            line += tr(" (not yet stored in project.db)");
        if (n.interrupted)
            line += tr(" (cut short before its stop)");
        if (n.failedCheck)
            line += tr(" (its figures failed their check)");
        lines << line;
    }
    // Saving into the package being opened would overwrite it.
    const bool ownPackage = !workingPackage.isEmpty() && !samePath(workingPackage, opening);
    const QString shownOpening = QDir::toNativeSeparators(QFileInfo(opening).absoluteFilePath());
    Prompts::Box box;
    box.parent = parent;
    box.icon = QMessageBox::Warning;
    box.title = tr("Results in no package");
    box.text = tr("The working meeting holds %n result(s) that no package holds yet. Opening %1 replaces the "
                  "working meeting, and they would be lost with it:",
                  nullptr, int(atRisk.size()))
                   .arg(shownOpening);
    box.informativeText = lines.join(QLatin1Char('\n'));
    // The position in this list is the answer compared below: 0 saves, 1 exports, 2 drops, 3
    // cancels. Reordering the buttons means changing those comparisons, defaultButton and
    // escapeButton too.
    box.buttons = {{ownPackage ? tr("Save into %1").arg(QFileInfo(workingPackage).fileName()) : tr("Save as Package..."),
                    QMessageBox::AcceptRole},
                   {tr("Export..."), QMessageBox::ActionRole},
                   {tr("Drop Them"), QMessageBox::DestructiveRole},
                   {tr("Cancel"), QMessageBox::RejectRole}};
    box.defaultButton = 0;
    box.escapeButton = 3;
    const int answer = Prompts::ask(box);
    if (answer == 0) {
        QString package = ownPackage ? workingPackage : QString();
        if (package.isEmpty()) {
            package = Prompts::saveFile(parent, tr("Save As"), Prompts::Place{QStringLiteral("package")}, QStringLiteral("KEL Project(*.kel)"),
                                        {}, QStringLiteral("kel"));
            if (package.isEmpty())
                return false;
            // The suffix is added before the comparison: "plan" chosen beside an opened "plan.kel"
            // must be seen as that same file.
            if (QFileInfo(package).suffix().isEmpty())
                package += QStringLiteral(".kel");
            if (samePath(package, opening)) {
                reportSceneError(tr("Results in no package"),
                            tr("%1 is the package being opened; saving into it would replace it. Nothing was saved "
                               "or opened.")
                                .arg(QDir::toNativeSeparators(QFileInfo(package).absoluteFilePath())));
                return false;
            }
        }
        return saveInto(package);
    }
    if (answer == 1) {
        const QString folder = Prompts::existingFolder(parent, tr("Export Results"), Prompts::Place{QStringLiteral("results")});
        if (folder.isEmpty())
            return false;
        QStringList written;
        QString error;
        if (!exportResults(folder, &written, &error)) {
            const QString failed = tr("The results could not be exported to %1: %2\nNothing was opened.")
                                       .arg(QDir::toNativeSeparators(folder), error);
            SceneNotices::tellNotWritten(failed);
            reportSceneError(tr("Results in no package"), failed);
            return false;
        }
        SceneNotices::tellOperator(tr("%n result(s) exported to %1.", nullptr, int(written.size()))
                                       .arg(QDir::toNativeSeparators(QFileInfo(folder).absoluteFilePath())));
        return true;
    }
    // Drop Them lets the open go on; Cancel and Escape end in false.
    return answer == 2;
}
