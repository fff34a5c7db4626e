#ifndef KEL_TESTS_SUPPORT_ZIPPARTS_H
#define KEL_TESTS_SUPPORT_ZIPPARTS_H

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>

namespace KelTest {

// Gives the next piece of a streamed part; false once there is none.
using ZipStream = std::function<bool(QByteArray* chunk)>;

// A zip package of the given parts, as a workbook another program wrote; a
// part given empty takes the streamed pieces, deflated one by one, so a
// huge part costs no memory; a piece given again is not deflated again.
bool writeZipParts(const QString& path, const QList<QPair<QString, QByteArray>>& parts,
                   const ZipStream& stream = {});

}

#endif
