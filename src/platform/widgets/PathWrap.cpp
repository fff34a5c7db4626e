/*
 * Rebuilds a path with invisible marks: "/a/b" becomes a space mark, "/", joiner, "a", joiner,
 * "/", "b".
 */
#include "platform/widgets/PathWrap.h"

namespace {
constexpr QChar kMayBreak(0x200B);
constexpr QChar kNoBreak(0x2060);
}

QString pathBreakingAtSlashes(const QString& path)
{
    QString shown;
    // At most one mark follows each character, plus the leading one.
    shown.reserve(path.size() * 2 + 1);
    shown += kMayBreak;
    for (qsizetype i = 0; i < path.size(); ++i) {
        const QChar c = path.at(i);
        shown += c;
        const bool innerSlash = c == QLatin1Char('/') && i > 0;
        if (!innerSlash && i + 1 < path.size())
            shown += kNoBreak;
    }
    return shown;
}
