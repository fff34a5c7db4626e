// The database loaders. An input is either a whole file ("SQLite format 3"
// first) or rows: a table byte, then one tagged value a column (NULL, 64-bit
// integer, double, text, small integer), written with bound values into a
// fresh project database. Every page is then loaded with its items and
// painted, as start-up does.

#include "FuzzSupport.h"

#include "app/Globals.h"
#include "scene/CArrangeItem.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeView.h"
#include "scene/CDatabaseProject.h"
#include "scene/UnreadableDatabase.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtEndian>

#include <cstring>

namespace {

class Reader
{
public:
    Reader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool atEnd() const { return m_pos >= m_size; }
    uint8_t byte() { return atEnd() ? 0 : m_data[m_pos++]; }
    QByteArray bytes(size_t n)
    {
        n = std::min(n, m_size - m_pos);
        QByteArray out(reinterpret_cast<const char*>(m_data + m_pos), int(n));
        m_pos += n;
        return out;
    }
    QVariant value()
    {
        switch (byte() % 5) {
        case 0: return QVariant();
        case 1: {
            const QByteArray b = bytes(8).leftJustified(8, '\0');
            return QVariant(qFromLittleEndian<qint64>(b.constData()));
        }
        case 2: {
            const QByteArray b = bytes(8).leftJustified(8, '\0');
            double d;
            std::memcpy(&d, b.constData(), sizeof d);
            return QVariant(d);
        }
        case 3: return QVariant(QString::fromUtf8(bytes(byte())));
        default: return QVariant(int(int8_t(byte())));
        }
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

void writeRows(const QString& path, Reader& in)
{
    CDatabaseProject db(path);
    const QStringList tables = CDatabaseProject::tableNames();
    for (int rows = 0; rows < 64 && !in.atEnd(); ++rows) {
        const QString table = tables.at(in.byte() % tables.size());
        const QSqlDatabase connection =
            QSqlDatabase::database(QLatin1String(CDatabaseProject::kConnectionName), false);
        const int columns = connection.record(table).count();
        if (columns <= 0)
            continue;
        QVariantList values;
        for (int c = 0; c < columns; ++c)
            values.append(in.value());
        QStringList marks;
        for (int c = 0; c < columns; ++c)
            marks.append(QStringLiteral("?"));
        // A row the table refuses (a key of the wrong type) is simply not there.
        QSqlQuery insert(connection);
        insert.prepare(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(table, marks.join(QLatin1Char(','))));
        for (const QVariant& v : values)
            insert.addBindValue(v);
        insert.exec();
    }
    db.commit();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString folder = Fuzz::programFolder() + QStringLiteral("db/");
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("project.db");
    static const char kMagic[] = "SQLite format 3";
    if (size >= sizeof kMagic && std::memcmp(data, kMagic, sizeof kMagic) == 0) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(reinterpret_cast<const char*>(data), qint64(size));
        file.close();
        // As at start-up: an unreadable file is set aside before loading.
        UnreadableDatabase::setAside(path);
    } else {
        Reader in(data, size);
        writeRows(path, in);
    }
    g_itemIdCounter = 1;
    g_sceneIdCounter = 1;
    QList<CArrangeView*> views;
    {
        CDatabaseProject db(path);
        views = db.loadScenes();
        for (CArrangeView* view : views)
            db.loadSceneItems(view->arrangeScene());
    }
    QImage image(32, 32, QImage::Format_ARGB32);
    for (CArrangeView* view : views) {
        view->applyZoomAndCenter();
        QPainter painter(&image);
        view->arrangeScene()->render(&painter, QRectF(0, 0, 32, 32));
    }
    // Ids handed out after a load must stay valid.
    delete new CArrangeScene;
    qDeleteAll(views);
    QDir(UnreadableDatabase::folder()).removeRecursively();
    return 0;
}
