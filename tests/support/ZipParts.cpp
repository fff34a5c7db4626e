#include "support/ZipParts.h"

#include <zip.h>
#include <zlib.h>

#include <QFile>

namespace KelTest {

namespace {

// One piece of a streamed part deflated on its own: a full flush after it
// leaves nothing of it for the next piece to refer to, so a piece that
// comes again deflates to the same bytes and is deflated only once.
bool deflatePiece(const QByteArray& piece, QByteArray* out)
{
    z_stream z = {};
    if (deflateInit2(&z, 1, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    out->resize(int(deflateBound(&z, uLong(piece.size()))) + 64);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(piece.constData()));
    z.avail_in = uInt(piece.size());
    z.next_out = reinterpret_cast<Bytef*>(out->data());
    z.avail_out = uInt(out->size());
    const int result = deflate(&z, Z_FULL_FLUSH);
    const bool ok = result == Z_OK && z.avail_in == 0 && z.avail_out > 0;
    out->resize(int(z.total_out));
    deflateEnd(&z);
    return ok;
}

// The streamed part written as raw deflate data, with the size and check
// sum of what it inflates to.
bool writeStreamedPart(zipFile zf, const ZipStream& stream)
{
    QByteArray chunk;
    QByteArray last;
    QByteArray lastDeflated;
    uLong crc = crc32(0, nullptr, 0);
    uLong lastCrc = 0;
    quint64 size = 0;
    while (stream(&chunk)) {
        if (chunk.isEmpty())
            continue;
        if (!chunk.isSharedWith(last) && chunk != last) {
            last = chunk;
            if (!deflatePiece(last, &lastDeflated))
                return false;
            lastCrc = crc32(0, reinterpret_cast<const Bytef*>(last.constData()), uInt(last.size()));
        }
        if (zipWriteInFileInZip(zf, lastDeflated.constData(), unsigned(lastDeflated.size())) != ZIP_OK)
            return false;
        crc = crc32_combine(crc, lastCrc, z_off_t(last.size()));
        size += quint64(last.size());
    }
    // The last block: empty, marked final.
    static const char finalBlock[] = { 0x03, 0x00 };
    return zipWriteInFileInZip(zf, finalBlock, sizeof finalBlock) == ZIP_OK
        && zipCloseFileInZipRaw64(zf, size, crc) == ZIP_OK;
}

} // namespace

bool writeZipParts(const QString& path, const QList<QPair<QString, QByteArray>>& parts, const ZipStream& stream)
{
    zipFile zf = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!zf)
        return false;
    bool ok = true;
    for (const auto& p : parts) {
        zip_fileinfo info = {};
        const bool streamed = p.second.isEmpty() && stream;
        ok = ok && zipOpenNewFileInZip2_64(zf, p.first.toUtf8().constData(), &info, nullptr, 0, nullptr, 0, nullptr,
                                           Z_DEFLATED, 1, streamed ? 1 : 0, 1) == ZIP_OK;
        if (streamed) {
            ok = ok && writeStreamedPart(zf, stream);
        } else {
            ok = ok && zipWriteInFileInZip(zf, p.second.constData(), unsigned(p.second.size())) == ZIP_OK;
            ok = ok && zipCloseFileInZip(zf) == ZIP_OK;
        }
    }
    return zipClose(zf, nullptr) == ZIP_OK && ok;
}

}
