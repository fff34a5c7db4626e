/*
 * Drives the name-plate text dialog and network dialog on a live scene and checks what they store
 * in the items and what reaches two test plates on loopback. A typical test adds selected plate
 * items, opens a dialog that loads from the selection, clicks its buttons, then reads the item
 * fields, the scene's undo history and the datagrams the plates recorded. The link g_pEtextHost
 * and the main window are set up once and shared by the tests, while init() gives each test a new
 * page and two new plates. cleanup() deletes dialogs still open before it drops the plates. The
 * last tests check the preview's rectangle arithmetic and painting without any network.
 */
#include "peers/CTestPlate.h"
#include "support/KelTestSupport.h"
#include "support/PromptAnswers.h"
#include "support/SceneTestSupport.h"
#include "support/DeviceTestSupport.h"
#include "support/ToolDesk.h"
#include "support/ViewEvents.h"

#include "devices/CArrangeEtextDialog.h"
#include "devices/CDlgEtextIP.h"
#include "devices/CETextRevCell.h"
#include "devices/CEtextBitmap.h"
#include "devices/CEtextHost.h"
#include "devices/CWidgetDlg.h"
#include "devices/DeviceGlobals.h"
#include "host/MyIpAddrEdit.h"
#include "host/MyMacAddrEdit.h"
#include "host/MyMacPartLineEdit.h"
#include "scene/ArrangeTypes.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeText.h"
#include "scene/SceneGlobals.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QHostAddress>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace KelTest;

namespace {
// The dots a plate shows for a rendered picture: lit where not red.
QImage dots(const QImage& picture)
{
    // Red is matched exactly, so a pixel blended at the edge of a letter counts as lit. The RGB32
    // format matters too: QImage's comparison also looks at the format, and these pictures are
    // compared directly with CTestPlate::dotImage().
    QImage out(picture.size(), QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            out.setPixel(x, y, picture.pixel(x, y) == qRgb(255, 0, 0) ? qRgb(255, 0, 0) : qRgb(255, 255, 255));
    }
    return out;
}

// Counts lit dots over the full height in columns fromX up to but not including toX. Pure white is
// what counts, so a rendered picture has to go through dots() first; otherwise its blended pixels
// would be missed.
int litDots(const QImage& image, int fromX, int toX)
{
    int lit = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = fromX; x < toX; ++x)
            lit += image.pixel(x, y) == qRgb(255, 255, 255) ? 1 : 0;
    }
    return lit;
}
}

// The name-plate text and network dialogs on a real scene, uploading to a
// test plate on loopback; the plate preview and its rectangles.
class TestEtextDialogs : public QObject
{
    Q_OBJECT
private:
    // Declared before m_win, so it is destroyed after it: the window is built on this directory
    // and must not outlive it.
    QTemporaryDir m_dir;
    std::unique_ptr<ToolDesk> m_win;
    QString m_address;      // the plate's address, stored in the items
    QString m_otherAddress; // a second plate
    std::unique_ptr<CTestPlate> m_plate;
    std::unique_ptr<CTestPlate> m_otherPlate;

    CArrangeScene* scene() const { return m_win->scene(); }

    // Writes the item's fields directly, which leaves the undo history empty; tests that expect a
    // history count of 0 or 1 rely on that. Selecting a plate does not deselect earlier ones, so
    // two calls give a selection of two. The scene holds the item and the returned pointer is just
    // for looking at it.
    CArrangeText* addPlate(const QPointF& at, const QString& ip, int cabinets, bool select = true)
    {
        CArrangeText* plate = scene()->addText(at);
        plate->m_strIP = ip;
        plate->setBoxCount(cabinets);
        plate->setSelected(select);
        return plate;
    }

    // Gives nullptr if the window is not exposed in time, so callers check the result before using
    // it. The dialog deletes itself when closed; a test that looks at it after clicking "OK" or
    // "Cancel" must hold it in a QPointer.
    CArrangeEtextDialog* openText()
    {
        CArrangeEtextDialog* dialog = CArrangeEtextDialog::openFromSelection(m_win->window());
        if (!QTest::qWaitForWindowExposed(dialog))
            return nullptr;
        return dialog;
    }

    // Takes the steps one by one and uses show(), which returns at once, so the test can go on to
    // press buttons. The blocking way in, runFromSelection(), has its own test in
    // networkDialogRunsModally().
    CDlgEtextIP* openNetwork()
    {
        auto* dialog = new CDlgEtextIP(m_win->window());
        dialog->loadFromSelection();
        dialog->show();
        return dialog;
    }

    // Sends real mouse events instead of calling a slot, so a disabled button stays without
    // effect. alterSendsToTheStoredAddress() depends on this.
    static void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // What the link sent the plate before a switch frame sent now: the
    // switch arrives after everything sent before it.
    static QList<CTestPlate::Datagram> sentBefore(CTestPlate& plate, const QString& address)
    {
        // The count is taken before sending because the plate may already hold switch frames from
        // earlier in the test; waiting for a mere first one could then end too soon.
        const int before = plate.count(CTestPlate::FrameSwitchOn);
        g_pEtextHost->sendDisplaySwitch(address, true);
        // On a timeout the result holds one made-up entry, so a caller checking isEmpty() fails
        // instead of taking a lost marker for silence.
        if (!QTest::qWaitFor([&] { return plate.count(CTestPlate::FrameSwitchOn) > before; }, 10000))
            return {CTestPlate::decode("marker never arrived")};
        // The list covers the whole recording since the plate was made or last cleared, less the
        // marker at its end. The marker itself stays in the plate's recording, so a second call
        // would return it unless clear() is called in between.
        QList<CTestPlate::Datagram> out = plate.datagrams();
        out.removeLast();
        return out;
    }

    void chooseSize(CArrangeEtextDialog* dialog, const QString& text)
    {
        // Selecting the old text first makes the typed characters replace it instead of adding to
        // it. Return is needed for the size to take effect. A failed QVERIFY in this helper leaves
        // just the helper; the calling test is marked failed but runs on.
        QLineEdit* edit = dialog->sizeBox()->lineEdit();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
        // Enter in the size box only applies the size.
        QVERIFY(dialog->isVisible());
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_win = std::make_unique<ToolDesk>(m_dir);
        // The two addresses must differ, since tests tell the plates apart by which one received a
        // frame.
        m_address = loopbackAddress(183);
        m_otherAddress = loopbackAddress(184);
        // The program's link binds every address; here it binds the test's own.
        KelTest::initDevices(m_dir, m_address);
        // Checked here because a link that is not bound would otherwise show up as timeouts spread
        // over the upload and switch tests.
        QVERIFY(g_pEtextHost->isBound());
    }

    void cleanupTestCase()
    {
        m_win.reset();
    }

    void init()
    {
        // A fresh page for every test: its own items and history.
        resetToolDesk();
        m_win->addPage(QStringLiteral("plates"));
        // New plates start with empty recordings, so the tests can compare absolute counts such as
        // three cabinets or one datagram. If a bind fails here, Qt Test does not run the test
        // function itself.
        m_plate = std::make_unique<CTestPlate>();
        m_plate->setLifetime(120000);
        QVERIFY(m_plate->bind(m_address));
        m_otherPlate = std::make_unique<CTestPlate>();
        m_otherPlate->setLifetime(120000);
        QVERIFY(m_otherPlate->bind(m_otherAddress));
    }

    // Runs after failed tests as well, when a modal dialog may still be open and would block input
    // to the next test's window. The dialogs are gathered as QPointers before any is deleted:
    // should deleting one take another with it, that pointer turns null and its delete does
    // nothing.
    void cleanup()
    {
        QList<QPointer<QDialog>> open;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<CArrangeEtextDialog*>(w) || qobject_cast<CDlgEtextIP*>(w))
                open.append(static_cast<QDialog*>(w));
        }
        for (const QPointer<QDialog>& dialog : open)
            delete dialog.data();
        m_plate.reset();
        m_otherPlate.reset();
    }

    void textDialogLooks()
    {
        addPlate(QPointF(100, 100), m_address, 1);
        QPointer<CArrangeEtextDialog> dialog = openText();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Conference Information Display System Settigs"));
        QCOMPARE(dialog->size(), QSize(864, 500));
        // Equal minimum and maximum sizes mean the user cannot resize the dialog. Its width of 864
        // is also the preview's, and has room for nine cabinets at 96 pixels.
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        QCOMPARE(dialog->preview()->size(), QSize(864, 120));
        QVERIFY(dialog->isModal());
        QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(dialog->parentWidget(), m_win->window());
        QVERIFY(dialog->sizeBox()->isEditable());
        QStringList sizes;
        for (int s : QFontDatabase::standardSizes())
            sizes << QString::number(s);
        QStringList items;
        for (int i = 0; i < dialog->sizeBox()->count(); ++i)
            items << dialog->sizeBox()->itemText(i);
        QCOMPARE(items, sizes);
        QVERIFY(dialog->boldAction()->isCheckable());
        QVERIFY(dialog->italicAction()->isCheckable());
        click(dialog->cancelButton());
        // Deletion on close is deferred to the event loop, so the pointer has to be polled; a
        // plain check right after the click could still find the dialog there.
        QTRY_VERIFY(dialog.isNull());
    }

    void textDialogLoadsTheSelectedPlate()
    {
        // The values are chosen to differ from those an unloaded dialog shows, size 9 and 0
        // cabinets, so a dialog that loaded nothing cannot pass.
        CArrangeText* plate = addPlate(QPointF(100, 100), m_address, 4);
        plate->m_strText = QStringLiteral("Chair");
        plate->m_nPointSize = 20;
        plate->m_bBold = true;
        plate->m_bItalic = true;
        plate->m_strFamily = QStringLiteral("DejaVu Sans");
        CArrangeEtextDialog* dialog = openText();
        QVERIFY(dialog);
        QCOMPARE(dialog->textEdit()->toPlainText(), QStringLiteral("Chair"));
        QCOMPARE(dialog->sizeBox()->currentText(), QStringLiteral("20"));
        QVERIFY(dialog->boldAction()->isChecked());
        QVERIFY(dialog->italicAction()->isChecked());
        CWidgetDlg* preview = dialog->preview();
        QCOMPARE(preview->text, QStringLiteral("Chair"));
        QCOMPARE(preview->pointSize, 20);
        QVERIFY(preview->bold);
        QVERIFY(preview->italic);
        QCOMPARE(preview->family, QStringLiteral("DejaVu Sans"));
        QCOMPARE(preview->cabinetCount, 4);
        // Typing shows in the preview at once.
        QTest::keyClicks(dialog->textEdit(), "!");
        // Looks for the character anywhere in the text, which keeps the test independent of where
        // the caret stands after loading.
        QVERIFY(preview->text.contains(QLatin1Char('!')));
    }

    // With two plates selected the dialog takes neither: the text is empty although the second has
    // one, and the preview has 0 cabinets instead of 2 or 3.
    void textDialogWithTwoPlatesLoadsNothing()
    {
        addPlate(QPointF(100, 100), m_address, 2);
        CArrangeText* second = addPlate(QPointF(300, 100), m_otherAddress, 3);
        second->m_strText = QStringLiteral("Second");
        CArrangeEtextDialog* dialog = openText();
        QVERIFY(dialog);
        QCOMPARE(dialog->textEdit()->toPlainText(), QString());
        QCOMPARE(dialog->sizeBox()->currentText(), QStringLiteral("9"));
        QCOMPARE(dialog->preview()->cabinetCount, 0);
    }

    void uploadThreeCabinets()
    {
        CArrangeText* plate = addPlate(QPointF(100, 100), m_address, 3);
        plate->m_strText = QStringLiteral("AB");
        plate->m_nPointSize = 28;
        plate->m_strFamily = QStringLiteral("DejaVu Sans");
        QPointer<CArrangeEtextDialog> dialog = openText();
        QVERIFY(dialog);
        // A setting changed in the dialog but not confirmed is what goes up.
        dialog->boldAction()->trigger();
        QVERIFY(dialog->boldAction()->isChecked());
        click(dialog->uploadButton());
        QTRY_COMPARE_WITH_TIMEOUT(m_plate->dataCabinets().size(), 3, 5000);
        // The upload is over once the last answer is in: an upload started
        // before that sends the cabinet still waiting for it again.
        QTRY_VERIFY_WITH_TIMEOUT(g_pEtextHost->findCell(m_address)->queue().isEmpty(), 5000);
        // Cabinets are numbered from 0 and go up in order. A frame is 295 bytes long: 48 x 48 dots
        // at one bit each make 288 bytes of data, and 7 more surround them.
        QCOMPARE(m_plate->dataCabinets(), (QList<int>{0, 1, 2}));
        for (const CTestPlate::Datagram& d : m_plate->dataFrames())
            QCOMPARE(d.bytes.size(), 295);

        // Three cabinets of 48 dots give the width of 144. renderText() draws with the dialog's
        // present settings, so the picture includes the bold that has not been confirmed.
        QImage rendered(144, 48, QImage::Format_RGB32);
        dialog->renderText(rendered);
        const QImage shown = m_plate->dotImage(3);
        QCOMPARE(shown, dots(rendered));
        // Two blank pictures would also compare equal, so this makes sure that something was
        // drawn.
        QVERIFY(litDots(shown, 0, 144) > 0);
        // The same text rendered with the bold font as the plate would show it.
        QImage bold(144, 48, QImage::Format_RGB32);
        CEtextBitmap::render(bold, QStringLiteral("AB"),
                             CEtextBitmap::plateFont(28, true, false, QStringLiteral("DejaVu Sans")));
        QCOMPARE(shown, dots(bold));

        // Nothing was stored, nothing recorded, the dialog stays open and
        // can upload again.
        QVERIFY(!plate->m_bBold);
        QCOMPARE(scene()->m_history.count(), 0);
        QVERIFY(dialog && dialog->isVisible());
        click(dialog->uploadButton());
        // The plate's list keeps growing, so the second upload brings it from 3 to 6 entries and
        // the order 0, 1, 2 appears twice.
        QTRY_COMPARE_WITH_TIMEOUT(m_plate->dataCabinets().size(), 6, 5000);
        QCOMPARE(m_plate->dataCabinets(), (QList<int>{0, 1, 2, 0, 1, 2}));
    }

    void wideTextIsCentredAndCut()
    {
        CArrangeText* plate = addPlate(QPointF(100, 100), m_address, 2);
        plate->m_strText = QStringLiteral("WIDE NAME PLATE TEXT");
        plate->m_nPointSize = 20;
        plate->m_strFamily = QStringLiteral("DejaVu Sans");
        CArrangeEtextDialog* dialog = openText();
        QVERIFY(dialog);
        click(dialog->uploadButton());
        QTRY_COMPARE_WITH_TIMEOUT(m_plate->dataCabinets().size(), 2, 5000);
        // The plate shows the middle 96 columns of the same text drawn on a
        // picture wide enough for all of it.
        QImage wide(96 + 2 * 400, 48, QImage::Format_RGB32);
        CEtextBitmap::render(wide, plate->m_strText,
                             CEtextBitmap::plateFont(20, false, false, QStringLiteral("DejaVu Sans")));
        // Lit dots are required both in columns 0 to 399 and in 496 to 895. Without overflow on
        // both sides, the comparison below would not show that the text is cut.
        QVERIFY2(litDots(dots(wide), 0, 400) > 0 && litDots(dots(wide), 496, 896) > 0,
                 "the text fits the plate; the test needs a wider one");
        QCOMPARE(m_plate->dotImage(2), dots(wide.copy(400, 0, 96, 48)));
    }

    // A blank plate is asked for first; uploaded on purpose it darkens every
    // cabinet, cancelled it sends nothing.
    void emptyTextAsksBeforeUploading_data()
    {
        // "answer" is the index the box handler returns for the pressed button, 0 to upload and 1
        // to cancel; "cabinets" is how many data frames should arrive, 0 meaning that nothing is
        // sent.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<int>("cabinets");
        QTest::newRow("empty, upload") << "" << 0 << true << 2;
        QTest::newRow("empty, cancel") << "" << 1 << true << 0;
        QTest::newRow("blanks and a line break, cancel") << " \n " << 1 << true << 0;
        // The answer here is "cancel" on purpose: if the question were asked after all, the upload
        // would be stopped and the two cabinets would not arrive either.
        QTest::newRow("a name is not asked about") << "Chair" << 1 << false << 2;
    }

    void emptyTextAsksBeforeUploading()
    {
        QFETCH(QString, text);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(int, cabinets);
        CArrangeText* plate = addPlate(QPointF(100, 100), m_address, 2);
        plate->m_strText = text;
        CArrangeEtextDialog* dialog = openText();
        QVERIFY(dialog);
        QStringList questions;
        const Prompts::BoxHandler previous =
            KelTest::answerBoxes([&questions, answer](const QString&, const QString& question, const QStringList&) {
                questions << question;
                return answer;
            });
        click(dialog->uploadButton());
        // The handler holds a reference to the local list of questions, so the earlier one is put
        // back before the first check that could leave this function.
        Prompts::setBoxHandler(previous);
        QCOMPARE(questions.size(), asked ? 1 : 0);
        if (asked)
            QVERIFY2(questions.first().contains(QLatin1String("empty")), qPrintable(questions.first()));
        if (cabinets) {
            QTRY_COMPARE_WITH_TIMEOUT(m_plate->dataCabinets().size(), cabinets, 5000);
        } else {
            // Nothing was queued: a switch sent now arrives with nothing before it.
            QVERIFY(sentBefore(*m_plate, m_address).isEmpty());
        }
        // For the cancelled row there are no frames and the loop does nothing; for the uploaded
        // one both frames must hold 288 zero bytes, which is every dot dark. The row with blanks
        // and a line break is left out because its text is not empty.
        if (text.isEmpty()) {
            for (const CTestPlate::Datagram& d : m_plate->dataFrames())
                QCOMPARE(d.data, QByteArray(288, '\0'));
        }
    }

    // What is typed lands in the text, not in the font box.
    void textDialogOpensInTheText()
    {
        addPlate(QPointF(100, 100), m_address, 1);
        CArrangeEtextDialog* dialog = openText();
        QVERIFY(dialog);
        // focusWidget() is asked of the dialog and not of the application, so the check does not
        // need the window to be the active one on the desktop.
        QCOMPARE(dialog->focusWidget(), static_cast<QWidget*>(dialog->textEdit()));
    }

    void okRecordsOneUndoStep()
    {
        CArrangeText* plate = addPlate(QPointF(100, 100), m_address, 1);
        plate->m_strText = QStringLiteral("Name");
        plate->m_nPointSize = 16;
        // Read before the dialog opens, as the value that must survive both "OK" and undo.
        const QString family = plate->m_strFamily; // the constructor's default
        QPointer<CArrangeEtextDialog> dialog = openText();
        QVERIFY(dialog);
        dialog->boldAction()->trigger();
        click(dialog->okButton());
        QTRY_VERIFY(dialog.isNull());

        QVERIFY(plate->m_bBold);
        QCOMPARE(plate->m_strText, QStringLiteral("Name"));
        QCOMPARE(plate->m_nPointSize, 16);
        QVERIFY(!plate->m_bItalic);
        // The font box only shows a substitute for a family this machine
        // lacks; the item keeps its own.
        QCOMPARE(plate->m_strFamily, family);
        // "OK" writes text, size, family and both styles, yet the history gains a single entry, so
        // one undo takes the whole confirmation back.
        QCOMPARE(scene()->m_history.count(), 1);
        QStringList texts;
        scene()->m_history.undoTexts(texts);
        QCOMPARE(texts, QStringList{QStringLiteral("Set Item Text")});
        QVERIFY(m_plate->datagrams().isEmpty());

        scene()->m_history.undo();
        QVERIFY(!plate->m_bBold);
        QCOMPARE(plate->m_strText, QStringLiteral("Name"));
        QCOMPARE(plate->m_nPointSize, 16);
        QCOMPARE(plate->m_strFamily, family);
        scene()->m_history.redo();
        QVERIFY(plate->m_bBold);
    }

    // Changes text, style and size in one session. The line break must reach the item as it was
    // typed, and bold, left alone, must stay off.
    void okStoresEverySetting()
    {
        CArrangeText* plate = addPlate(QPointF(100, 100), m_address, 1);
        CArrangeEtextDialog* dialog = openText();
        QVERIFY(dialog);
        dialog->textEdit()->setPlainText(QStringLiteral("Line one\nLine two"));
        dialog->italicAction()->trigger();
        chooseSize(dialog, QStringLiteral("24"));
        click(dialog->okButton());
        QCOMPARE(plate->m_strText, QStringLiteral("Line one\nLine two"));
        QVERIFY(plate->m_bItalic);
        QVERIFY(!plate->m_bBold);
        QCOMPARE(plate->m_nPointSize, 24);
    }

    void okStoresTheChosenFamily()
    {
        CArrangeText* plate = addPlate(QPointF(100, 100), m_address, 1);
        CArrangeEtextDialog* dialog = openText();
        QVERIFY(dialog);
        const int dejaVu = dialog->fontBox()->findText(QStringLiteral("DejaVu Sans"));
        if (dejaVu < 0)
            QSKIP("the font box offers no \"DejaVu Sans\" on this machine (package fonts-dejavu-core)");
        // The item must start with another family; otherwise the final comparison would hold even
        // if "OK" stored nothing.
        QVERIFY(plate->m_strFamily != QStringLiteral("DejaVu Sans"));
        dialog->fontBox()->setCurrentIndex(dejaVu);
        // QComboBox emits textActivated for a choice made by the user, not for setCurrentIndex().
        // The signal is sent by hand so that the dialog sees a choice and not just a changed
        // index.
        emit dialog->fontBox()->textActivated(QStringLiteral("DejaVu Sans"));
        click(dialog->okButton());
        QCOMPARE(plate->m_strFamily, QStringLiteral("DejaVu Sans"));
    }

    void fractionalSize()
    {
        CArrangeText* plate = addPlate(QPointF(100, 100), m_address, 2);
        plate->m_strText = QStringLiteral("Ab");
        plate->m_strFamily = QStringLiteral("DejaVu Sans");
        CArrangeEtextDialog* dialog = openText();
        QVERIFY(dialog);
        chooseSize(dialog, QStringLiteral("12.7"));
        QCOMPARE(dialog->sizeBox()->currentText(), QStringLiteral("12.7"));
        // The preview and the edit area read it as a number: 12.
        QCOMPARE(dialog->preview()->pointSize, 12);
        QCOMPARE(dialog->textEdit()->textCursor().charFormat().fontPointSize(), 12.0);
        // The upload reads it as a whole number, which it is not: the default size.
        QImage rendered(96, 48, QImage::Format_RGB32);
        dialog->renderText(rendered);
        QImage atDefault(96, 48, QImage::Format_RGB32);
        // The expected size comes from the application's default font, so the comparison follows
        // the machine's settings instead of a fixed number.
        CEtextBitmap::render(atDefault, QStringLiteral("Ab"),
                             CEtextBitmap::plateFont(QFont().pointSize(), false, false, QStringLiteral("DejaVu Sans")));
        QCOMPARE(rendered, atDefault);
        // "OK" stores 0.
        click(dialog->okButton());
        QCOMPARE(plate->m_nPointSize, 0);
    }

    void twoSelectedPlatesStayUntouched()
    {
        CArrangeText* first = addPlate(QPointF(100, 100), m_address, 1);
        CArrangeText* second = addPlate(QPointF(300, 100), m_otherAddress, 1);
        QPointer<CArrangeEtextDialog> dialog = openText();
        QVERIFY(dialog);
        // The text is not blank, so the question about empty plates cannot be what holds the
        // upload back; the selection of two is.
        dialog->textEdit()->setPlainText(QStringLiteral("Both"));
        click(dialog->uploadButton());
        click(dialog->okButton());
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(first->m_strText, QString());
        QCOMPARE(second->m_strText, QString());
        QCOMPARE(scene()->m_history.count(), 0);
        // Both plates need a marker of their own, because a marker shows the order of arrival just
        // for the address it was sent to.
        QVERIFY(sentBefore(*m_plate, m_address).isEmpty());
        QVERIFY(sentBefore(*m_otherPlate, m_otherAddress).isEmpty());
    }

    void networkDialogLooks()
    {
        addPlate(QPointF(100, 100), m_address, 1);
        CDlgEtextIP* dialog = openNetwork();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Network Settings"));
        QVERIFY(dialog->isModal());
        QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(dialog->cabinetBox()->minimum(), 1);
        QCOMPARE(dialog->cabinetBox()->maximum(), 99);
        // The box corrects values out of range instead of refusing them: 0 becomes 1 and 100
        // becomes 99. A plate therefore cannot get a cabinet count of zero from this dialog.
        dialog->cabinetBox()->setValue(0);
        QCOMPARE(dialog->cabinetBox()->value(), 1);
        dialog->cabinetBox()->setValue(100);
        QCOMPARE(dialog->cabinetBox()->value(), 99);
        QCOMPARE(dialog->ipEdit()->text(), m_address);
        QCOMPARE(dialog->macEdit()->text(), QStringLiteral("FF:FF:FF:FF:FF:FF"));
    }

    void networkOkStoresAndSendsNothing()
    {
        CArrangeText* plate = addPlate(QPointF(100, 100), m_address, 1);
        QPointer<CDlgEtextIP> dialog = openNetwork();
        dialog->cabinetBox()->setValue(3);
        dialog->ipEdit()->setText(m_otherAddress);
        click(dialog->okButton());
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(plate->m_nBoxCount, 3);
        QCOMPARE(plate->m_strIP, m_otherAddress);
        // Width follows the cabinet count at 48 per cabinet: 3 x 48 = 144, while the height stays
        // at 48.
        QCOMPARE(plate->width(), 144.0);
        QCOMPARE(plate->boundingRect(), QRectF(0, 0, 144, 48));
        // The scene found the item at its new size.
        const QPointF farEnd = plate->mapToScene(QPointF(140, 24));
        QVERIFY(scene()->items(farEnd).contains(plate));
        // Unlike "OK" in the text dialog, this one leaves no undo step.
        QCOMPARE(scene()->m_history.count(), 0);
        QVERIFY(sentBefore(*m_plate, m_address).isEmpty());
        QVERIFY(sentBefore(*m_otherPlate, m_otherAddress).isEmpty());
        // Removes the markers that the two sentBefore() calls left behind; the last check of this
        // test would otherwise return the old one and fail.
        m_plate->clear();
        m_otherPlate->clear();

        // The next upload renders three cabinets and sends them to the new address.
        CArrangeEtextDialog* text = openText();
        QVERIFY(text);
        text->textEdit()->setPlainText(QStringLiteral("ABC"));
        click(text->uploadButton());
        QTRY_COMPARE_WITH_TIMEOUT(m_otherPlate->dataCabinets().size(), 3, 5000);
        QCOMPARE(m_otherPlate->dataCabinets(), (QList<int>{0, 1, 2}));
        QVERIFY(sentBefore(*m_plate, m_address).isEmpty());
    }

    // "Alter" stores the typed hardware address in the item and sends it without waiting for "OK".
    // The frame goes to the IP address held by the item, not to the one shown in the edit field.
    void alterSendsToTheStoredAddress()
    {
        CArrangeText* plate = addPlate(QPointF(100, 100), m_address, 1);
        QPointer<CDlgEtextIP> dialog = openNetwork();
        // An address typed but not confirmed is not used.
        dialog->ipEdit()->setText(m_otherAddress);
        dialog->macEdit()->setText(QStringLiteral("00:11:22:33:44:55"));
        click(dialog->alterButton());
        QTRY_COMPARE(m_plate->datagrams().size(), 1);
        const CTestPlate::Datagram d = m_plate->datagrams().first();
        // The six groups are read as hexadecimal and stand in the frame in typing order, 00 11 22
        // 33 44 55, just before the closing FC.
        QCOMPARE(d.bytes, QByteArray::fromHex("FEB100000006001122334455FC"));
        QCOMPARE(d.senderPort, quint16(8888));
        QCOMPARE(plate->m_strMac, QStringLiteral("00:11:22:33:44:55"));
        QCOMPARE(plate->m_strIP, m_address);
        QVERIFY(dialog && dialog->isVisible());
        // It may be used again; a group left empty is not sent as 00, nor
        // kept: "Alter" waits for the whole address.
        dialog->macEdit()->setText(QStringLiteral("00:11:AB:33:44:55"));
        click(dialog->alterButton());
        QTRY_COMPARE(m_plate->datagrams().size(), 2);
        QCOMPARE(m_plate->datagrams().at(1).bytes, QByteArray::fromHex("FEB1000000060011AB334455FC"));
        dialog->macEdit()->part(2)->clear();
        QVERIFY(!dialog->alterButton()->isEnabled());
        click(dialog->alterButton());
        QCOMPARE(plate->m_strMac, QStringLiteral("00:11:AB:33:44:55"));
        QVERIFY(sentBefore(*m_otherPlate, m_otherAddress).isEmpty());
        // Exactly two frames before the marker: the two complete addresses. The click on the
        // disabled button added none, and waiting for the marker makes that certain without a
        // fixed delay.
        QCOMPARE(sentBefore(*m_plate, m_address).size(), 2);
        QCOMPARE(scene()->m_history.count(), 0);
    }

    void networkDialogWithTwoPlates()
    {
        CArrangeText* first = addPlate(QPointF(100, 100), m_address, 1);
        CArrangeText* second = addPlate(QPointF(300, 100), m_otherAddress, 2);
        QPointer<CDlgEtextIP> dialog = openNetwork();
        // Empty fields still show their separators, hence three dots for four empty parts and five
        // colons for six. The cabinet box falls back to its minimum of 1.
        QCOMPARE(dialog->ipEdit()->text(), QStringLiteral("..."));
        QCOMPARE(dialog->cabinetBox()->value(), 1);
        QCOMPARE(dialog->macEdit()->text(), QStringLiteral(":::::"));
        dialog->cabinetBox()->setValue(5);
        dialog->macEdit()->setText(QStringLiteral("00:11:22:33:44:55"));
        // "OK" does nothing for two plates, so the dialog is still there for "Alter", which must
        // be without effect as well.
        click(dialog->okButton());
        click(dialog->alterButton());
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(first->m_nBoxCount, 1);
        QCOMPARE(second->m_nBoxCount, 2);
        QCOMPARE(first->m_strMac, QStringLiteral("FF:FF:FF:FF:FF:FF"));
        QCOMPARE(second->m_strIP, m_otherAddress);
        QVERIFY(sentBefore(*m_plate, m_address).isEmpty());
        QVERIFY(sentBefore(*m_otherPlate, m_otherAddress).isEmpty());
    }

    void networkDialogRunsModally()
    {
        CArrangeText* plate = addPlate(QPointF(100, 100), m_address, 1);
        bool answered = false;
        // Must be queued before runFromSelection(), which does not return until the dialog is
        // closed. The timer then fires inside the dialog's own event loop and plays the user. If
        // no network dialog is active at that moment, answered stays false and the test fails.
        QTimer::singleShot(0, [&answered, this] {
            auto* dialog = qobject_cast<CDlgEtextIP*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            answered = dialog->ipEdit()->text() == m_address;
            dialog->cabinetBox()->setValue(2);
            QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        });
        const Prompts::DialogRunner previous = Prompts::setDialogRunner({}); // run it modally, as the program does
        CDlgEtextIP::runFromSelection(m_win->window());
        // Put back before the first check, so that a failure here cannot leave later tests with
        // dialogs that block.
        Prompts::setDialogRunner(previous);
        QVERIFY(answered);
        QCOMPARE(plate->m_nBoxCount, 2);
    }

    void switchingSelectedPlates()
    {
        addPlate(QPointF(100, 100), m_address, 1);
        addPlate(QPointF(300, 100), m_otherAddress, 2);
        // A selected seat stands among the plates to show that a mixed selection works: both
        // plates get their one frame, and the seat does not disturb that.
        CArrangeSeat* seat = scene()->addSeat(QPointF(500, 300));
        seat->setSelected(true);
        g_pEtextHost->sendDisplaySwitch(scene()->selectedItems(), true);
        QTRY_COMPARE(m_plate->datagrams().size(), 1);
        QTRY_COMPARE(m_otherPlate->datagrams().size(), 1);
        QCOMPARE(m_plate->datagrams().first().bytes, QByteArray::fromHex("FEAC00000000FC"));
        QCOMPARE(m_otherPlate->datagrams().first().bytes, QByteArray::fromHex("FEAC00000000FC"));
        g_pEtextHost->sendDisplaySwitch(scene()->selectedItems(), false);
        QTRY_COMPARE(m_plate->datagrams().size(), 2);
        QTRY_COMPARE(m_otherPlate->datagrams().size(), 2);
        QCOMPARE(m_plate->datagrams().at(1).kind, CTestPlate::FrameSwitchOff);
        QCOMPARE(m_otherPlate->datagrams().at(1).kind, CTestPlate::FrameSwitchOff);
    }

    // Cabinets are 96 pixels square until nine of them fill the width of 864; beyond that they
    // shrink to 864 / count. The result is centred in 864 x 120 and fractions are dropped at the
    // end: for ten, 864 / 10 = 86.4 gives the height 86, and (120 - 86.4) / 2 = 16.8 gives the top
    // 16, not the 17 that a height already cut to 86 would give.
    void previewRectangles_data()
    {
        QTest::addColumn<int>("cabinets");
        QTest::addColumn<QRect>("target");
        QTest::newRow("none") << 0 << QRect(432, 12, 0, 96);
        QTest::newRow("one") << 1 << QRect(384, 12, 96, 96);
        QTest::newRow("three") << 3 << QRect(288, 12, 288, 96);
        QTest::newRow("nine") << 9 << QRect(0, 12, 864, 96);
        QTest::newRow("ten") << 10 << QRect(0, 16, 864, 86);
        QTest::newRow("twelve") << 12 << QRect(0, 24, 864, 72);
        QTest::newRow("ninety-nine") << 99 << QRect(0, 55, 864, 8);
    }

    void previewRectangles()
    {
        QFETCH(int, cabinets);
        QFETCH(QRect, target);
        QCOMPARE(CWidgetDlg::targetRect(cabinets), target);
    }

    void previewPaints()
    {
        CWidgetDlg preview;
        QCOMPARE(preview.cabinetCount, 0);
        QCOMPARE(preview.pointSize, 0);
        preview.setFixedSize(864, 120);
        const QRgb background = preview.palette().color(QPalette::Midlight).rgb();
        QImage empty = preview.grab().toImage();
        // With no cabinets the target has no width, so even the centre of the widget shows plain
        // background.
        QCOMPARE(empty.pixel(432, 60), background);

        preview.cabinetCount = 1;
        const QImage one = preview.grab().toImage();
        // One cabinet covers x from 384 to 479 and y from 12 to 107. The samples lie on its first
        // and last pixels and just outside its four edges, so a shift by one pixel is noticed.
        QCOMPARE(one.pixel(383, 60), background);
        QCOMPARE(one.pixel(384, 12), qRgb(255, 0, 0));
        QCOMPARE(one.pixel(479, 107), qRgb(255, 0, 0));
        QCOMPARE(one.pixel(480, 60), background);
        QCOMPARE(one.pixel(432, 11), background);
        QCOMPARE(one.pixel(432, 108), background);

        preview.text = QStringLiteral("X");
        preview.pointSize = 30;
        preview.bold = true;
        const QImage plate = preview.plateImage();
        // The plate picture is drawn at one pixel per dot, 48 x 48, and the preview shows it at
        // twice that size, 96 x 96.
        QCOMPARE(plate.size(), QSize(48, 48));
        QCOMPARE(plate.pixel(0, 0), qRgb(255, 0, 0));
        QVERIFY(plate.pixel(24, 24) != qRgb(255, 0, 0)); // the middle of the X
    }
};

// The test class is declared in a source file and not in a header, so the code moc generates for
// it has to be included here for its slots to be found.
QTEST_MAIN(TestEtextDialogs)
#include "tst_etextdialogs.moc"
