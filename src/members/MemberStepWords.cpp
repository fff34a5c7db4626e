/*
 * Builds the translated status line phrases; names reads only the records passed in, so it also
 * works for members the list no longer holds.
 */
#include "members/MemberStepWords.h"

#include "members/CMemberMgr.h"
#include "members/MemberGlobals.h"

#include <QStringList>

QString MemberStepWords::listCount()
{
    const int count = g_pMemberMgr ? g_pMemberMgr->store().count() : 0;
    return tr("The member list holds %n member(s).", nullptr, count);
}

QString MemberStepWords::names(const QList<MemberRecord>& records)
{
    // A status line shows one line: a hall's names are cut after a few.
    constexpr int kShown = 3;
    QStringList shown;
    for (int i = 0; i < records.size() && i < kShown; ++i)
        shown << records.at(i).name;
    QString text = shown.join(QStringLiteral(", "));
    // Five records give three names joined by commas, then "and 2 more member(s)" in the
    // translated form.
    if (records.size() > kShown)
        text += QLatin1Char(' ') + tr("and %n more member(s)", nullptr, int(records.size()) - kShown);
    return text;
}
