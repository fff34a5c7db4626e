#include "platform/workbook/Workbook.h"

#include <QCoreApplication>
#include <QSet>
#include <QtEndian>

// FreeXL follows a compound file's sector chains as they are written; a
// chain that loops or leaves the file would make it read the same sectors
// again or garbage. Every chain the reader will follow is walked here first.

namespace {

constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr quint32 kFreeSect = 0xFFFFFFFF;
constexpr quint32 kNoStream = 0xFFFFFFFF;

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
        m_miniShift = u16(32);
        if (m_miniShift != 6)
            return fail(error);
        m_sectorCount = quint32((m_d.size() - m_sector + m_sector - 1) / m_sector);

        // FAT sectors: 109 in the header, the rest in the DIFAT chain.
        QList<quint32> fatSectors;
        const quint32 nFat = u32(44);
        for (int i = 0; i < 109 && quint32(fatSectors.size()) < nFat; ++i)
            fatSectors.append(u32(76 + i * 4));
        quint32 difat = u32(68);
        QSet<quint32> seen;
        while (difat != kEndOfChain && difat != kFreeSect && quint32(fatSectors.size()) < nFat) {
            if (difat >= m_sectorCount || seen.contains(difat))
                return fail(error);
            seen.insert(difat);
            const int at = offset(difat);
            const int per = m_sector / 4 - 1;
            for (int i = 0; i < per && quint32(fatSectors.size()) < nFat; ++i)
                fatSectors.append(u32(at + i * 4));
            difat = u32(at + per * 4);
        }
        if (quint32(fatSectors.size()) != nFat)
            return fail(error);
        for (quint32 s : fatSectors) {
            if (s >= m_sectorCount)
                return fail(error);
            const int at = offset(s);
            for (int i = 0; i < m_sector / 4; ++i)
                m_fat.append(u32(at + i * 4));
        }

        // Directory, then the mini stream's container and its FAT.
        QList<quint32> dirChain;
        if (!chain(u32(48), 0, &dirChain))
            return fail(error);
        QByteArray dir;
        for (quint32 s : dirChain)
            dir.append(m_d.mid(offset(s), m_sector));
        const int entries = dir.size() / 128;
        if (entries < 1)
            return fail(error);
        const quint32 cutoff = u32(56);
        const quint32 rootStart = le32(dir, 116);
        const quint64 rootSize = le32(dir, 120);
        QList<quint32> miniContainer;
        if (rootSize > 0 && !chain(rootStart, rootSize, &miniContainer))
            return fail(error);
        QList<quint32> miniFatChain;
        if (u32(64) > 0 && !chain(u32(60), 0, &miniFatChain))
            return fail(error);
        QVector<quint32> miniFat;
        for (quint32 s : miniFatChain) {
            const int at = offset(s);
            for (int i = 0; i < m_sector / 4; ++i)
                miniFat.append(u32(at + i * 4));
        }

        // Every stream's own chain.
        for (int e = 1; e < entries; ++e) {
            const int base = e * 128;
            if (quint8(dir.at(base + 66)) != 2)
                continue;
            const quint32 start = le32(dir, base + 116);
            const quint64 size = le32(dir, base + 120);
            if (size >= cutoff) {
                QList<quint32> c;
                if (!chain(start, size, &c))
                    return fail(error);
            } else if (size > 0) {
                const quint64 miniSectors = (rootSize + 63) / 64;
                quint64 need = (size + 63) / 64;
                QSet<quint32> visited;
                quint32 s = start;
                while (need > 0) {
                    if (s >= quint32(miniFat.size()) || s >= miniSectors || visited.contains(s))
                        return fail(error);
                    visited.insert(s);
                    s = miniFat.at(s);
                    --need;
                }
            }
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
    quint16 u16(int at) const { return qFromLittleEndian<quint16>(m_d.constData() + at); }
    quint32 u32(int at) const { return qFromLittleEndian<quint32>(m_d.constData() + at); }
    static quint32 le32(const QByteArray& b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }
    int offset(quint32 sector) const { return int((sector + 1) * quint32(m_sector)); }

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

    const QByteArray& m_d;
    int m_sector = 512;
    int m_miniShift = 6;
    quint32 m_sectorCount = 0;
    QVector<quint32> m_fat;
};

}

bool WorkbookFormats::checkCompoundFile(const QByteArray& data, QString* error)
{
    return Compound(data).parse(error);
}
