#include "support/ZipParts.h"

#include <zip.h>

#include <QFile>

namespace KelTest {

bool writeZipParts(const QString& path, const QList<QPair<QString, QByteArray>>& parts, const ZipStream& stream)
{
    zipFile zf = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!zf)
        return false;
    bool ok = true;
    for (const auto& p : parts) {
        zip_fileinfo info = {};
        ok = ok && zipOpenNewFileInZip64(zf, p.first.toUtf8().constData(), &info, nullptr, 0, nullptr, 0, nullptr,
                                         Z_DEFLATED, 1, 1) == ZIP_OK;
        if (p.second.isEmpty() && stream) {
            QByteArray chunk;
            while (ok && stream(&chunk))
                ok = zipWriteInFileInZip(zf, chunk.constData(), unsigned(chunk.size())) == ZIP_OK;
        } else {
            ok = ok && zipWriteInFileInZip(zf, p.second.constData(), unsigned(p.second.size())) == ZIP_OK;
        }
        ok = ok && zipCloseFileInZip(zf) == ZIP_OK;
    }
    return zipClose(zf, nullptr) == ZIP_OK && ok;
}

}
