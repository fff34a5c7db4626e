// The seat-person table's picture column on a full hall: each preview looks
// as the style-sheet label of one row showed it, yet no row holds a widget,
// and only the pictures of the rows shown are decoded, each once. Rows read
// from a workbook are measured as they come into view, and the table shows
// and scrolls as one whose rows were all measured at once.

#include "support/SceneTestSupport.h"

#include "members/CExcelEngine.h"
#include "members/CTwtPersonInfo.h"
#include "members/PersonPictureDelegate.h"
#include "platform/workbook/Workbook.h"

#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString writePicture(const QString& path, const QSize& size, QImage::Format format, int seed)
{
    QImage image(size, format);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixelColor(x, y,
                                QColor((x * 7 + seed * 40) % 256, (y * 5 + seed * 90) % 256, ((x ^ y) * 3) % 256,
                                       image.hasAlphaChannel() ? (x * 255 / qMax(1, size.width() - 1)) : 255));
    return image.save(path) ? path : QString();
}

// One row as the workbook engine lists it, the picture path in the sixth
// sheet column.
void listRow(CTwtPersonInfo& table, const QStringList& cells)
{
    const int row = table.rowCount();
    table.insertRow(row);
    table.incRowCount();
    for (int c = 0; c < cells.size(); ++c)
        table.setCell(row, c, cells.at(c));
}

// The preview as the table once made it: a 100 x 80 label whose style sheet
// stretches the picture over it as its border image.
QLabel* styleSheetPreview(const QString& path)
{
    auto* label = new QLabel;
    label->setFixedSize(100, 80);
    label->setStyleSheet(QStringLiteral("QLabel {border-image:url(") + path + QStringLiteral(")}"));
    return label;
}

void showAtDialogSize(QTableWidget& table)
{
    table.setFixedSize(790, 460);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
}

} // namespace

class TestSeatPersonTable : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();

    void previewLooksAsTheStyleSheetLabel_data();
    void previewLooksAsTheStyleSheetLabel();
    void hallFromAWorkbookHasNoWidgetPerRow();
    void onlyShownPicturesAreDecodedEachOnce();
    void rowsMeasuredWhenShownLookAsAllMeasured();

private:
    QTemporaryDir m_dir;
};

void TestSeatPersonTable::initTestCase()
{
    QVERIFY(m_dir.isValid());
    KelTest::initScene(m_dir);
}

void TestSeatPersonTable::previewLooksAsTheStyleSheetLabel_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("name");
    const QString d = m_dir.path() + QLatin1Char('/');
    const QString wide = writePicture(d + "wide.png", {300, 120}, QImage::Format_RGB32, 1);
    QTest::newRow("landscape PNG squeezed") << wide << "Name";
    QTest::newRow("portrait JPEG") << writePicture(d + "tall.jpg", {240, 320}, QImage::Format_RGB32, 2) << "Name";
    QTest::newRow("PNG with alpha") << writePicture(d + "alpha.png", {64, 48}, QImage::Format_ARGB32, 3) << "Name";
    QTest::newRow("3 x 2 pixels stretched up") << writePicture(d + "tiny.png", {3, 2}, QImage::Format_RGB32, 4)
                                               << "Name";
    QTest::newRow("exact size") << writePicture(d + "exact.png", {100, 80}, QImage::Format_RGB32, 5) << "Name";
    QTest::newRow("missing file") << d + "missing.png" << "Name";
    QTest::newRow("no picture") << QString() << "Name";
    // Row heights: a name of eight lines beside the picture does not make
    // the row higher; a picture path that wraps to more lines than the
    // picture is high does.
    QTest::newRow("eight-line name") << wide << "1\n2\n3\n4\n5\n6\n7\n8";
    QTest::newRow("path wrapping below the picture") << d + QString(40, QLatin1Char('x')) + "/" + QString(300, 'y')
                                                      << "Name";
}

void TestSeatPersonTable::previewLooksAsTheStyleSheetLabel()
{
    QFETCH(QString, picture);
    QFETCH(QString, name);
    const QStringList cells{"7", "1", name, "Post", "Info", picture};
    CTwtPersonInfo table;
    listRow(table, cells);
    listRow(table, {"8", "2", "Other", "", "", ""});
    table.resizeRowsToContents();

    // The same rows, the previews as labels over cells without an item.
    CTwtPersonInfo reference;
    listRow(reference, cells);
    listRow(reference, {"8", "2", "Other", "", "", ""});
    for (int row = 0; row < 2; ++row) {
        const QString path = reference.item(row, 5)->data(PersonPictureDelegate::kPathRole).toString();
        delete reference.takeItem(row, 5);
        reference.setCellWidget(row, 5, styleSheetPreview(path));
    }
    reference.resizeRowsToContents();

    showAtDialogSize(table);
    showAtDialogSize(reference);
    for (int row = 0; row < 2; ++row)
        QCOMPARE(table.rowHeight(row), reference.rowHeight(row));
    const QImage shown = table.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage expected = reference.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), expected.size());
    // The label covered the grid line at its cell's right edge; the grid now
    // runs on. Every other pixel is the same.
    const QRect cell = table.visualRect(table.model()->index(0, 5));
    int differing = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            if (x == cell.left() + 99 && y >= cell.top() && y < cell.top() + 80 + reference.rowHeight(1))
                continue;
            if (shown.pixel(x, y) != expected.pixel(x, y) && differing++ == 0)
                first = QPoint(x, y);
        }
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ, the first at %2,%3")
                                            .arg(differing)
                                            .arg(first.x())
                                            .arg(first.y())));
}

void TestSeatPersonTable::hallFromAWorkbookHasNoWidgetPerRow()
{
    const int rows = 400;
    const QString picture = writePicture(m_dir.filePath("one.png"), {30, 40}, QImage::Format_RGB32, 6);
    auto book = Workbook::create(Workbook::Xlsx);
    const QStringList header{"Seat ID", "People ID", "People Name", "Post", "Seat Info", "Picture Path"};
    for (int c = 0; c < header.size(); ++c)
        book->setText(0, 0, c, header.at(c));
    for (int r = 1; r <= rows; ++r) {
        book->setNumber(0, r, 0, r);
        book->setText(0, r, 2, QStringLiteral("Person %1").arg(r));
        // Every tenth row leaves its picture cell empty.
        if (r % 10)
            book->setText(0, r, 5, picture);
    }
    const QString path = m_dir.filePath("hall.xlsx");
    QString error;
    QVERIFY2(book->save(path, &error), qPrintable(error));

    CTwtPersonInfo table;
    CExcelEngine engine(path);
    QVERIFY(engine.open(1, false));
    QVERIFY(engine.readToTable(&table));
    engine.close();
    QCOMPARE(table.rowCount(), rows);

    // Heights as the label rows had them, and as rows without a label.
    QTableWidget reference(2, CTwtPersonInfo::kColumns);
    reference.verticalHeader()->hide();
    reference.setItem(0, 0, new QTableWidgetItem("1"));
    reference.setCellWidget(0, 5, styleSheetPreview(picture));
    reference.setItem(1, 0, new QTableWidgetItem("10"));
    reference.resizeRowsToContents();
    QVERIFY(reference.rowHeight(0) != reference.rowHeight(1));

    QVERIFY(table.findChildren<QLabel*>().isEmpty());
    for (int r = 0; r < rows; ++r) {
        QCOMPARE(table.cellWidget(r, 5), nullptr);
        // A sheet of six columns gives every row a preview, empty or not.
        QCOMPARE(table.rowHeight(r), reference.rowHeight(0));
        const bool hasPicture = (r + 1) % 10 != 0;
        QCOMPARE(table.item(r, 5)->data(PersonPictureDelegate::kPathRole).toString(),
                 hasPicture ? picture : QString());
        QCOMPARE(table.item(r, 6)->text(), hasPicture ? picture : QString());
    }
    // The picture column is no text cell: nothing to type there.
    QVERIFY(!(table.item(0, 5)->flags() & Qt::ItemIsEditable));
    QVERIFY(table.item(0, 5)->text().isEmpty());

    // A sheet of five columns has no picture column: no preview, and rows
    // as high as their texts.
    auto narrow = Workbook::create(Workbook::Xlsx);
    for (int c = 0; c < 5; ++c)
        narrow->setText(0, 0, c, header.at(c));
    for (int r = 1; r <= 3; ++r) {
        narrow->setNumber(0, r, 0, r);
        narrow->setText(0, r, 4, QStringLiteral("Row %1").arg(r));
    }
    const QString narrowPath = m_dir.filePath("narrow.xlsx");
    QVERIFY2(narrow->save(narrowPath, &error), qPrintable(error));
    CExcelEngine narrowEngine(narrowPath);
    QVERIFY(narrowEngine.open(1, false));
    QVERIFY(narrowEngine.readToTable(&table));
    narrowEngine.close();
    QCOMPARE(table.rowCount(), 3);
    for (int r = 0; r < 3; ++r) {
        QCOMPARE(table.item(r, 5), nullptr);
        QCOMPARE(table.rowHeight(r), reference.rowHeight(1));
    }
}

void TestSeatPersonTable::onlyShownPicturesAreDecodedEachOnce()
{
    const int rows = 300;
    CTwtPersonInfo table;
    QList<QRgb> colours;
    for (int r = 0; r < rows; ++r) {
        QImage image(20, 16, QImage::Format_RGB32);
        const QColor colour = QColor::fromHsv((r * 37) % 360, 200, 120 + r % 100);
        image.fill(colour);
        colours.append(colour.rgb());
        const QString path = m_dir.filePath(QStringLiteral("p%1.png").arg(r));
        QVERIFY(image.save(path));
        listRow(table, {QString::number(r + 1), "", "", "", "", path});
    }
    table.resizeRowsToContents();
    showAtDialogSize(table);
    QCoreApplication::processEvents();

    const auto rowsShown = [&table] {
        const int first = table.rowAt(0);
        int last = table.rowAt(table.viewport()->height() - 1);
        if (last < 0)
            last = table.rowCount() - 1;
        return last - first + 1;
    };
    // The colour painted in the middle of a row's preview.
    const auto shownColour = [&table](int row) {
        const QRect cell = table.visualRect(table.model()->index(row, 5));
        return table.viewport()->grab().toImage().pixel(cell.left() + 50, cell.top() + 40);
    };
    const int perScreen = rowsShown();
    QVERIFY(perScreen > 2 && perScreen < 10);
    QCOMPARE(table.m_pPictureDelegate->decodes(), perScreen);
    QCOMPARE(shownColour(0), colours.at(0));

    table.scrollToBottom();
    QCoreApplication::processEvents();
    QCOMPARE(shownColour(rows - 1), colours.at(rows - 1));
    const int afterBottom = table.m_pPictureDelegate->decodes();
    QCOMPARE(afterBottom, perScreen + rowsShown());

    // Back at the top: every preview there is still at hand.
    table.scrollToTop();
    QCoreApplication::processEvents();
    QCOMPARE(shownColour(1), colours.at(1));
    QCOMPARE(table.m_pPictureDelegate->decodes(), afterBottom);

    // A new path is a new picture; the old one is not decoded again.
    table.item(0, 6)->setText(table.item(2, 6)->text());
    QCoreApplication::processEvents();
    QCOMPARE(shownColour(0), colours.at(2));
    QCOMPARE(table.m_pPictureDelegate->decodes(), afterBottom);
}

void TestSeatPersonTable::rowsMeasuredWhenShownLookAsAllMeasured()
{
    // 600 rows, each with a picture; the paths of some wrap below their
    // picture, which makes those rows higher, one of them among the last.
    const int rows = 600;
    const QString picture = writePicture(m_dir.filePath("row.png"), {30, 40}, QImage::Format_RGB32, 7);
    QStringList folders;
    for (int f = 0; f < 12; ++f)
        folders << QStringLiteral("folder%1-of-pictures").arg(f);
    const QString wrapping = m_dir.path() + "/" + folders.join('/') + "/row.png";
    auto book = Workbook::create(Workbook::Xlsx);
    const QStringList header{"Seat ID", "People ID", "People Name", "Post", "Seat Info", "Picture Path"};
    for (int c = 0; c < header.size(); ++c)
        book->setText(0, 0, c, header.at(c));
    for (int r = 1; r <= rows; ++r) {
        book->setNumber(0, r, 0, r);
        book->setText(0, r, 2, QStringLiteral("Person %1").arg(r));
        book->setText(0, r, 5, r % 37 == 0 || r == rows - 2 ? wrapping : picture);
    }
    const QString path = m_dir.filePath("tall.xlsx");
    QString error;
    QVERIFY2(book->save(path, &error), qPrintable(error));

    // The table as the program fills it, and the same rows each measured at
    // once, as the view itself sizes rows to their contents; both shown at
    // the dialog's size as the operator reads a workbook into it, since the
    // columns in view decide a row's height.
    CTwtPersonInfo table;
    CTwtPersonInfo reference;
    for (CTwtPersonInfo* t : {&table, &reference}) {
        showAtDialogSize(*t);
        CExcelEngine engine(path);
        QVERIFY(engine.open(1, false));
        QVERIFY(engine.readToTable(t));
        engine.close();
        QCOMPARE(t->rowCount(), rows);
    }
    reference.resizeRowsToContents();
    QVERIFY2(table.rowsAwaitingSize() > rows - 60, qPrintable(QString::number(table.rowsAwaitingSize())));
    QVERIFY(reference.rowHeight(36) > reference.rowHeight(35));

    const auto same = [&](const char* where) {
        QCoreApplication::processEvents();
        QCOMPARE(table.verticalScrollBar()->maximum(), reference.verticalScrollBar()->maximum());
        QCOMPARE(table.verticalScrollBar()->value(), reference.verticalScrollBar()->value());
        const QImage shown = table.viewport()->grab().toImage();
        const QImage expected = reference.viewport()->grab().toImage();
        QVERIFY2(shown == expected, where);
    };
    same("at the top");
    for (int value : {1, 35, 36, 100, 296, 590, table.verticalScrollBar()->maximum(), 222}) {
        table.verticalScrollBar()->setValue(value);
        reference.verticalScrollBar()->setValue(value);
        same(qPrintable(QStringLiteral("scrolled to row %1").arg(value)));
    }
    table.setCurrentCell(222, 2);
    reference.setCurrentCell(222, 2);
    for (Qt::Key key : {Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Down, Qt::Key_End,
                        Qt::Key_PageUp, Qt::Key_Up, Qt::Key_Home, Qt::Key_PageDown}) {
        QTest::keyClick(&table, key, key == Qt::Key_End || key == Qt::Key_Home ? Qt::ControlModifier
                                                                               : Qt::NoModifier);
        QTest::keyClick(&reference, key, key == Qt::Key_End || key == Qt::Key_Home ? Qt::ControlModifier
                                                                                   : Qt::NoModifier);
        QCOMPARE(table.currentRow(), reference.currentRow());
        same(qPrintable(QStringLiteral("key %1 to row %2").arg(int(key)).arg(table.currentRow())));
    }
    table.scrollToBottom();
    reference.scrollToBottom();
    same("at the bottom");
    table.scrollTo(table.model()->index(444, 2), QAbstractItemView::PositionAtCenter);
    reference.scrollTo(reference.model()->index(444, 2), QAbstractItemView::PositionAtCenter);
    same("row 444 at the centre");
    // Still only the rows that were on show were measured.
    QVERIFY2(table.rowsAwaitingSize() > rows / 2, qPrintable(QString::number(table.rowsAwaitingSize())));
}

QTEST_MAIN(TestSeatPersonTable)
#include "tst_seatpersontable.moc"
