/*
 * Lays out a sign-in or vote record as a list of cell ranges and writes such a list to a workbook.
 * Both layouts work from the top down: an optional line, such as the record's marks or the count
 * of unlisted seats, pushes everything below it down by one row, so each later row number depends
 * on what was added before. Missing and unlisted counts and the column heads come from
 * StatisticsReports, which keeps the workbook in step with the printed report. writeSheet knows
 * nothing of records; it needs only a finished Sheet.
 */
#include "meeting/StatisticsExport.h"

#include "meeting/CSignRecord.h"
#include "meeting/CVoteRecord.h"
#include "meeting/ResultDigest.h"
#include "meeting/StatisticsReports.h"
#include "platform/workbook/Workbook.h"

#include <QCoreApplication>

namespace StatisticsExport {

namespace {

constexpr int A = 0, C = 2, D = 3, F = 5, G = 6, I = 8;

// Appends without looking for overlaps, so the layouts must give each range cells of its own. The
// row counts from 1, the columns from 0.
void add(Sheet& s, int row, int first, int last, const QString& text, Align align = Left)
{
    Range r;
    r.row = row;
    r.firstColumn = first;
    r.lastColumn = last;
    r.text = text;
    r.align = align;
    s.ranges.append(r);
}

QString figure(int n)
{
    return QString::number(n);
}

// The line under the figures when the lists lack counted seats; false
// when there is none.
bool addUnlistedLine(Sheet& s, int row, int unlisted)
{
    // With nothing to tell, the row stays free and false lets the caller put the heading there.
    if (unlisted <= 0)
        return false;
    add(s, row, A, I, QObject::tr("Counted at seats without a member (not listed by name): %1 per").arg(unlisted));
    return true;
}

// Row 2 with the record's digest after the time, and what marks the record
// in row 3; returns how many rows everything below moves down.
template <class Record>
int addTimeRows(Sheet& s, const QString& timeCell, const Record& r)
{
    QString time = timeCell;
    const QString digest = ResultDigest::digestLine(r.digest);
    if (!digest.isEmpty())
        time += QStringLiteral("    ") + digest;
    add(s, 2, A, I, time);
    // All marks share one row, so the shift is 0 or 1 however many there are: with marks the
    // figures stand in row 4, without them in row 3.
    const QStringList marks = ResultDigest::markLinesOf(r);
    if (marks.isEmpty())
        return 0;
    add(s, 3, A, I, marks.join(QLatin1Char(' ')));
    return 1;
}

}

// Each column is one letter counted from A, which holds for columns 0 to 25: row 4 with columns 3
// to 5 gives "D4:F4".
QString Range::address() const
{
    const QString number = QString::number(row);
    return QChar('A' + firstColumn) + number + QLatin1Char(':') + QChar('A' + lastColumn) + number;
}

// Takes the highest row, not the number of ranges, because a row can hold several ranges. A sheet
// without ranges gives 0.
int Sheet::lastRow() const
{
    int last = 0;
    for (const Range& r : ranges)
        last = qMax(last, r.row);
    return last;
}

Sheet signLayout(const CSignRecord& r, const QString& timeText)
{
    Sheet s;
    s.caption = QObject::tr("Sign-in Information Chart");
    const QString per = QObject::tr(" per");
    add(s, 1, A, I, r.title, Centre);
    const int shift = addTimeRows(s, QObject::tr("Time:") + timeText, r);
    add(s, 3 + shift, A, C, QObject::tr("Due: ") + figure(r.dueCount) + per);
    add(s, 3 + shift, D, F, QObject::tr("Arrival: ") + figure(r.signedCount) + per);
    add(s, 3 + shift, G, I,
        QObject::tr("Non-arrival: ") + figure(StatisticsReports::missingCount(r.dueCount, r.signedCount)) + per);
    // The unlisted line, when there is one, takes the row right under the figures. With marks and
    // unlisted signers the shift is 1: figures in row 4, unlisted line in row 5, heading in row 6,
    // first name in row 7.
    const int heading = (addUnlistedLine(s, 4 + shift, StatisticsReports::unlistedSigners(r)) ? 5 : 4) + shift;
    // The same heads as the record's printed report.
    add(s, heading, A, F, StatisticsReports::nameHeading());
    add(s, heading, G, I, StatisticsReports::signStateHeading());
    int row = heading + 1;
    const QString arrival = QObject::tr("Arrival");
    // The row counter runs on through both lists, so the absent names follow the arrived ones
    // without a gap.
    for (const QString& name : r.arrivedNames) {
        add(s, row, A, F, name);
        add(s, row++, G, I, arrival);
    }
    const QString absent = QObject::tr("Non-Arrival");
    for (const QString& name : r.absentNames) {
        add(s, row, A, F, name);
        add(s, row++, G, I, absent);
    }
    return s;
}

Sheet voteLayout(const CVoteRecord& r, const QString& timeText, int mode, bool secret)
{
    QString word, due, voted, notVoted;
    switch (mode) {
    case 0:
        word = QObject::tr("Vote");
        due = QObject::tr("All Vote: ");
        voted = QObject::tr("Voted: ");
        notVoted = QObject::tr("Un-Vote: ");
        break;
    case 1:
        word = QObject::tr("Election");
        due = QObject::tr("All Elect: ");
        voted = QObject::tr("Elected: ");
        notVoted = QObject::tr("Un-Elect: ");
        break;
    case 2:
        word = QObject::tr("Evaluation");
        due = QObject::tr("All Rate: ");
        voted = QObject::tr("Rated: ");
        notVoted = QObject::tr("Un-Rate: ");
        break;
    default:
        break;
    }
    const int keys = mode == 0 ? 3 : 5;
    Sheet s;
    s.caption = word + QObject::tr("Information");
    const QString per = QObject::tr(" per");
    const QString sep = QObject::tr(": ");
    const QString tickets = QObject::tr(" tickets");
    // The run's key counts: the lists lack the seats without a member.
    auto keyText = [&](int key) { return r.keyName(key) + sep + figure(r.keyCount(key)) + tickets; };
    add(s, 1, A, I, r.title, Centre);
    const int shift = addTimeRows(s, QObject::tr("Time: ") + timeText, r);
    add(s, 3 + shift, A, C, due + figure(r.dueCount) + per);
    add(s, 3 + shift, D, F, voted + figure(r.votedCount) + per);
    add(s, 3 + shift, G, I, notVoted + figure(StatisticsReports::missingCount(r.dueCount, r.votedCount)) + per);
    add(s, 4 + shift, A, C, keyText(1));
    add(s, 4 + shift, D, F, keyText(2));
    add(s, 4 + shift, G, I, keyText(3));
    int heading = 5 + shift;
    // Five keys need a second row of key figures. Its third block has no key to show but is still
    // merged, so the row keeps the three blocks of the rows above.
    if (keys == 5) {
        add(s, 5 + shift, A, C, keyText(4));
        add(s, 5 + shift, D, F, keyText(5));
        add(s, 5 + shift, G, I, QString(), NotAligned);
        heading = 6 + shift;
    }
    // The unlisted line takes the row meant for the heading, which then moves down. An election
    // with marks and unlisted voters has key figures in rows 5 and 6, this line in row 7, the
    // heading in row 8 and names from row 9.
    if (addUnlistedLine(s, heading, StatisticsReports::unlistedVoters(r)))
        ++heading;
    // The same heads as the record's printed report; a mode without one
    // keeps the plain word.
    add(s, heading, A, F, StatisticsReports::nameHeading());
    const QString state = StatisticsReports::voteStateHeading(mode);
    add(s, heading, G, I, state.isEmpty() ? word + QObject::tr("Info") : state);
    int row = heading + 1;
    const QString anonymous = QObject::tr("Anonymous");
    // Names are grouped by key, in key order. A name found in the lists of two keys gets a row
    // under each.
    for (int key = 1; key <= keys; ++key) {
        for (const QString& name : *r.namesOfKey(key)) {
            // In a secret run only the name is replaced; the row and its key stay, so the number
            // of rows per key still matches the lists.
            add(s, row, A, F, secret ? anonymous : name);
            add(s, row++, G, I, r.keyName(key));
        }
    }
    const QString notVotedText = QObject::tr("Not Voted");
    for (const QString& name : r.voterNames[CVoteRecord::kNotVotedList]) {
        add(s, row, A, F, secret ? anonymous : name);
        add(s, row++, G, I, notVotedText);
    }
    return s;
}

bool writeSheet(const Sheet& sheet, const QString& path, QString* error)
{
    auto book = Workbook::create(Workbook::Xlsx);
    book->setTitle(sheet.caption);
    for (const Range& r : sheet.ranges) {
        Workbook::Merge m;
        // Sheet rows count from 1 and workbook rows from 0, so row 1 is written as 0. The columns
        // count from 0 in both and pass unchanged.
        m.firstRow = m.lastRow = r.row - 1;
        m.firstColumn = r.firstColumn;
        m.lastColumn = r.lastColumn;
        m.align = r.align == Centre ? Workbook::AlignCenter
                                    : (r.align == Left ? Workbook::AlignLeft : Workbook::AlignGeneral);
        m.verticalCenter = r.align != NotAligned;
        book->mergeRange(m, 0);
        // An empty range is merged but gets no text. Longer texts are cut to the workbook's limit
        // for one cell.
        if (!r.text.isEmpty())
            book->setText(0, r.row - 1, r.firstColumn, r.text.left(Workbook::kMaxTextLength));
    }
    // The row index here counts from 0, so a sheet whose last range is in row 7 gets its height
    // set for rows 0 to 6.
    for (int row = 0; row < sheet.lastRow(); ++row)
        book->setRowHeight(0, row, 22);
    // Comes after the texts are set, since the widths are fitted to them.
    book->fitColumns(0);
    return book->saveAs(path, Workbook::Xlsx, error);
}

}
