#include "platform/workbook/Workbook.h"

#include <QCoreApplication>
#include <QSet>
#include <QtEndian>

// A 97-2003 workbook is a compound file: a small file system of sectors
// whose chains are written in the file itself. A chain that loops, leaves
// the file or is shorter than its stream would make a reader go round for
// ever or read garbage, so every chain is walked and checked before any
// stream is taken out, and no read ever goes past the bytes there are (the
// last sector of a file cut short is partial, and the header may promise
// sectors of 4096 bytes in a file of 600).

namespace {

constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr quint32 kFreeSect = 0xFFFFFFFF;
constexpr int kDirEntry = 128;
constexpr int kMiniSector = 64;

QString damaged()
{
    return QCoreApplication::translate("Workbook", "The workbook is damaged: its sector chains are broken.");
}

class Compound
{
public:
    explicit Compound(const QByteArray& d) : m_d(d) {}

    bool parse(QString* error)
    {
        if (m_d.size() < 512 || !m_d.startsWith(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)))
            return fail(error);
        const int shift = u16(30);
        if (shift != 9 && shift != 12)
            return fail(error);
        m_sector = 1 << shift;
        if (u16(32) != 6)
            return fail(error);
        // Sectors that begin inside the file; the last may be partial.
        m_sectorCount = quint32(qMax<qint64>(0, (qint64(m_d.size()) - m_sector + m_sector - 1) / m_sector));

        // FAT sectors: 109 in the header, the rest in the DIFAT chain. A
        // FAT or DIFAT sector must lie whole inside the file.
        QList<quint32> fatSectors;
        const quint32 nFat = u32(44);
        if (nFat > m_sectorCount)
            return fail(error);
        for (int i = 0; i < 109 && quint32(fatSectors.size()) < nFat; ++i)
            fatSectors.append(u32(76 + i * 4));
        quint32 difat = u32(68);
        QSet<quint32> seen;
        const int per = m_sector / 4 - 1;
        while (difat != kEndOfChain && difat != kFreeSect && quint32(fatSectors.size()) < nFat) {
            if (!wholeSector(difat) || seen.contains(difat))
                return fail(error);
            seen.insert(difat);
            const qint64 at = offset(difat);
            for (int i = 0; i < per && quint32(fatSectors.size()) < nFat; ++i)
                fatSectors.append(u32(at + i * 4));
            difat = u32(at + qint64(per) * 4);
        }
        if (quint32(fatSectors.size()) != nFat)
            return fail(error);
        m_fat.reserve(int(nFat) * (m_sector / 4));
        for (quint32 s : fatSectors) {
            if (!wholeSector(s))
                return fail(error);
            const qint64 at = offset(s);
            for (int i = 0; i < m_sector / 4; ++i)
                m_fat.append(u32(at + i * 4));
        }

        // Directory, then the mini stream's container and its FAT.
        QList<quint32> dirChain;
        if (!chain(u32(48), 0, &dirChain))
            return fail(error);
        for (quint32 s : dirChain) {
            if (!wholeSector(s))
                return fail(error);
            m_dir.append(m_d.mid(offset(s), m_sector));
        }
        m_entries = int(m_dir.size() / kDirEntry);
        if (m_entries < 1)
            return fail(error);
        m_cutoff = u32(56);
        const quint32 rootStart = le32(m_dir, 116);
        m_rootSize = le32(m_dir, 120);
        if (m_rootSize > 0 && !chain(rootStart, m_rootSize, &m_miniContainer))
            return fail(error);
        QList<quint32> miniFatChain;
        if (u32(64) > 0 && !chain(u32(60), 0, &miniFatChain))
            return fail(error);
        for (quint32 s : miniFatChain) {
            if (!wholeSector(s))
                return fail(error);
            const qint64 at = offset(s);
            for (int i = 0; i < m_sector / 4; ++i)
                m_miniFat.append(u32(at + i * 4));
        }

        // Every stream's own chain, and the bytes it promises.
        for (int e = 1; e < m_entries; ++e) {
            const int base = e * kDirEntry;
            if (quint8(m_dir.at(base + 66)) != 2)
                continue;
            QByteArray ignored;
            if (!streamOf(e, &ignored, false))
                return fail(error);
        }
        return true;
    }

    // The stream of the given name (case as the format has it: without
    // regard to case); empty when there is none.
    bool stream(const QString& name, QByteArray* out, bool* found)
    {
        *found = false;
        for (int e = 1; e < m_entries; ++e) {
            const int base = e * kDirEntry;
            if (quint8(m_dir.at(base + 66)) != 2)
                continue;
            const int nameBytes = qBound(0, int(le16(m_dir, base + 64)), 64);
            QString entryName;
            for (int i = 0; i + 1 < nameBytes; i += 2) {
                const ushort c = le16(m_dir, base + i);
                if (c == 0)
                    break;
                entryName.append(QChar(c));
            }
            if (entryName.compare(name, Qt::CaseInsensitive) != 0)
                continue;
            *found = true;
            return streamOf(e, out, true);
        }
        return true;
    }

private:
    bool fail(QString* error)
    {
        if (error)
            *error = damaged();
        return false;
    }
    // Reads past the end give 0; the header's fields all lie in its first
    // 512 bytes, and every other read is of a sector checked to be whole.
    quint16 u16(qint64 at) const
    {
        return at >= 0 && at + 2 <= m_d.size() ? qFromLittleEndian<quint16>(m_d.constData() + at) : 0;
    }
    quint32 u32(qint64 at) const
    {
        return at >= 0 && at + 4 <= m_d.size() ? qFromLittleEndian<quint32>(m_d.constData() + at) : 0;
    }
    static quint16 le16(const QByteArray& b, int at) { return qFromLittleEndian<quint16>(b.constData() + at); }
    static quint32 le32(const QByteArray& b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }
    qint64 offset(quint32 sector) const { return (qint64(sector) + 1) * m_sector; }
    bool wholeSector(quint32 s) const { return s < m_sectorCount && offset(s) + m_sector <= m_d.size(); }

    // Follows a chain from start; with a size, the chain must be long
    // enough to hold it. False on a loop, a sector outside the file or an
    // entry that is no chain link.
    bool chain(quint32 start, quint64 size, QList<quint32>* out) const
    {
        QSet<quint32> visited;
        quint32 s = start;
        while (s != kEndOfChain) {
            if (s >= m_sectorCount || s >= quint32(m_fat.size()) || visited.contains(s))
                return false;
            visited.insert(s);
            out->append(s);
            s = m_fat.at(int(s));
        }
        return out->size() > 0 && quint64(out->size()) * quint64(m_sector) >= size;
    }

    // The bytes of directory entry e's stream; with take false only checked.
    // A stream the file was cut inside of is broken.
    bool streamOf(int e, QByteArray* out, bool take) const
    {
        const int base = e * kDirEntry;
        const quint32 start = le32(m_dir, base + 116);
        const quint64 size = le32(m_dir, base + 120);
        out->clear();
        if (size == 0)
            return true;
        if (size >= m_cutoff) {
            QList<quint32> c;
            if (!chain(start, size, &c))
                return false;
            const qint64 lastEnd = offset(c.last()) + qint64(size - quint64(c.size() - 1) * m_sector);
            if (lastEnd > m_d.size())
                return false;
            if (take) {
                out->reserve(qsizetype(size));
                for (quint32 s : c)
                    out->append(m_d.mid(offset(s), qMin<qint64>(m_sector, qint64(size) - out->size())));
            }
            return true;
        }
        const quint64 miniSectors = (m_rootSize + kMiniSector - 1) / kMiniSector;
        quint64 need = (size + kMiniSector - 1) / kMiniSector;
        QSet<quint32> visited;
        quint32 s = start;
        while (need > 0) {
            if (s >= quint32(m_miniFat.size()) || s >= miniSectors || visited.contains(s))
                return false;
            visited.insert(s);
            // Where the mini sector lies in the container's sectors.
            const qint64 inContainer = qint64(s) * kMiniSector;
            const int container = int(inContainer / m_sector);
            if (container >= m_miniContainer.size())
                return false;
            const qint64 at = offset(m_miniContainer.at(container)) + inContainer % m_sector;
            const qint64 n = qMin<qint64>(kMiniSector, qint64(size) - qint64(visited.size() - 1) * kMiniSector);
            if (at + n > m_d.size())
                return false;
            if (take)
                out->append(m_d.constData() + at, n);
            s = m_miniFat.at(int(s));
            --need;
        }
        return true;
    }

    const QByteArray& m_d;
    int m_sector = 512;
    quint32 m_sectorCount = 0;
    quint32 m_cutoff = 4096;
    quint64 m_rootSize = 0;
    QVector<quint32> m_fat;
    QVector<quint32> m_miniFat;
    QList<quint32> m_miniContainer;
    QByteArray m_dir;
    int m_entries = 0;
};

}

bool WorkbookFormats::checkCompoundFile(const QByteArray& data, QString* error)
{
    return Compound(data).parse(error);
}

bool WorkbookFormats::compoundStream(const QByteArray& data, const QString& name, QByteArray* out, bool* found,
                                     QString* error)
{
    Compound file(data);
    if (!file.parse(error))
        return false;
    if (!file.stream(name, out, found)) {
        if (error)
            *error = damaged();
        return false;
    }
    return true;
}
