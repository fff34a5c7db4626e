// The camera and projector keypads keep their command texts in one texts
// record shared with their value record: every text goes to its own table
// column, comes back on load, and takes part in the record's comparison.

#include "support/SceneTestSupport.h"

#include "devices/CArrangeKBCamera.h"
#include "devices/CArrangeKBProjection.h"
#include "devices/DeviceStore.h"
#include "scene/CArrangeScene.h"
#include "scene/CDatabaseProject.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <utility>

namespace {

// Each text field with the suffix of its table column, which the test also
// uses as the field's text.
const QList<std::pair<QString CArrangeKBCamera::*, QString>>& cameraTexts()
{
    static const QList<std::pair<QString CArrangeKBCamera::*, QString>> list{
        {&CArrangeKBCamera::m_strUp, "Up"},       {&CArrangeKBCamera::m_strAll, "All"},
        {&CArrangeKBCamera::m_strDown, "Down"},   {&CArrangeKBCamera::m_strLeft, "Left"},
        {&CArrangeKBCamera::m_strRight, "Right"}, {&CArrangeKBCamera::m_strFar, "Far"},
        {&CArrangeKBCamera::m_strNear, "Near"},   {&CArrangeKBCamera::m_strAdd, "Add"},
        {&CArrangeKBCamera::m_strReduce, "Reduce"}, {&CArrangeKBCamera::m_strStop, "Stop"}};
    return list;
}

const QList<std::pair<QString CArrangeKBProjection::*, QString>>& projectorTexts()
{
    static const QList<std::pair<QString CArrangeKBProjection::*, QString>> list{
        {&CArrangeKBProjection::m_strUp, "Up"},   {&CArrangeKBProjection::m_strStop, "Stop"},
        {&CArrangeKBProjection::m_strDown, "Down"}, {&CArrangeKBProjection::m_strOn, "On"},
        {&CArrangeKBProjection::m_strOff, "Off"}, {&CArrangeKBProjection::m_strAV, "AV"},
        {&CArrangeKBProjection::m_strVGA, "VGA"}, {&CArrangeKBProjection::m_strDVI, "DVI"},
        {&CArrangeKBProjection::m_strHDMI, "HDMI"}};
    return list;
}

} // namespace

class TestKeypadTexts : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;

    QString dbPath() const { return m_dir.filePath(QStringLiteral("keypadtexts.db")); }

    QVariantList row(const QString& statement)
    {
        QVariantList out;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
            db.setDatabaseName(dbPath());
            if (db.open()) {
                QSqlQuery q(db);
                if (q.exec(statement) && q.next()) {
                    for (int i = 0; i < q.record().count(); ++i)
                        out.append(q.value(i));
                }
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("raw"));
        return out;
    }

    // Fills every text with its column suffix, saves, checks the row column
    // by column, loads it back and checks that a change of any one text
    // makes the record differ.
    template <class Keypad>
    void checkKeypad(const QList<std::pair<QString Keypad::*, QString>>& texts, const QString& table,
                     const QString& prefix)
    {
        auto scene = std::make_unique<CArrangeScene>();
        scene->m_nSceneId = 4;
        auto* k = new Keypad;
        scene->addItem(k);
        for (const auto& t : texts)
            k->*t.first = t.second;
        k->m_nComIndex = 1;
        {
            CDatabaseProject db(dbPath());
            db.clearTables();
            db.saveSceneItems(scene.get());
            QVERIFY(db.commit());
        }
        QStringList columns;
        QVariantList expected;
        for (const auto& t : texts) {
            columns.append(prefix + t.second);
            expected.append(t.second);
        }
        columns.append(prefix + QStringLiteral("COM"));
        expected.append(1);
        QCOMPARE(row(QStringLiteral("SELECT %1 FROM %2").arg(columns.join(QLatin1Char(',')), table)), expected);

        auto loaded = std::make_unique<CArrangeScene>();
        loaded->m_nSceneId = 4;
        {
            CDatabaseProject db(dbPath());
            db.loadSceneItems(loaded.get());
        }
        Keypad* back = nullptr;
        for (QGraphicsItem* gi : loaded->items())
            if (auto* found = dynamic_cast<Keypad*>(gi))
                back = found;
        QVERIFY(back);
        for (const auto& t : texts)
            QCOMPARE(back->*t.first, t.second);
        QVERIFY(back->commands() == k->commands());

        for (const auto& t : texts) {
            const auto record = back->commands();
            back->*t.first += QLatin1Char('!');
            QVERIFY2(back->commands() != record, qPrintable(t.second));
        }
        const auto record = back->commands();
        back->m_nComIndex = 0;
        QVERIFY(back->commands() != record);
    }

private Q_SLOTS:
    void initTestCase()
    {
        KelTest::initScene(m_dir);
        // The keypads' rows are read through the item factory, as the
        // program's wiring registers them.
        registerDeviceItems();
    }

    void everyTextHasItsColumn_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("camera") << "camera";
        QTest::newRow("projector") << "projector";
    }

    void everyTextHasItsColumn()
    {
        QFETCH(QString, kind);
        if (kind == QLatin1String("camera"))
            checkKeypad<CArrangeKBCamera>(cameraTexts(), QStringLiteral("CArrangeKBCamera"), QStringLiteral("ABC_"));
        else
            checkKeypad<CArrangeKBProjection>(projectorTexts(), QStringLiteral("CArrangeKBProjection"),
                                              QStringLiteral("ABP_"));
    }
};

QTEST_MAIN(TestKeypadTexts)
#include "tst_keypadtexts.moc"
