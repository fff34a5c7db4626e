/*
 * Drives the address entries with simulated keys, pastes and setText, both alone and inside the
 * dialogs that hold them, and checks their text, focus, signals, marks and the state of the dialog
 * button. Qt Test runs initTestCase first, then calls each test slot once per row of the _data
 * slot of the same name, where there is one. The tests build their own widgets, so rows share only
 * the application, its clipboard and what initTestCase set up. Key handling depends on the focus,
 * so a window is shown and made active, and a part focused, before anything is typed.
 */
#include "support/DeviceTestSupport.h"
#include "support/Loopback.h"

#include "devices/CDlgEtextIP.h"
#include "devices/CEtextHost.h"
#include "devices/DeviceGlobals.h"
#include "host/CDlgNetSetting.h"
#include "host/CHost.h"
#include "host/MyIpAddrEdit.h"
#include "host/MyIpPartLineEdit.h"
#include "host/MyMacAddrEdit.h"
#include "host/MyMacPartLineEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QHostAddress>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The dotted-quad address entry and the MAC address entry that the
// network dialogs are built from.
class TestAddressEdits : public QObject
{
    Q_OBJECT
private:
    // Lives as long as the test object, so the directory handed to initDevices stays on disk
    // through every test and is removed at the end.
    QTemporaryDir m_dir;

    // An address entry of the program in the dialog that holds it, with the
    // button that keeps or sends what it holds.
    struct EntryInDialog {
        // The owner of the dialog. The two raw pointers below come from its accessors and must not
        // be used once the dialog is gone.
        std::unique_ptr<QDialog> dialog;
        MyAddrEdit* entry = nullptr;
        QPushButton* button = nullptr;
    };

    // Picks by row name: a name starting with "host" opens CDlgNetSetting, another one
    // CDlgEtextIP. The last branch of each takes whatever is left, which is how "host MAC address"
    // and "plate MAC address" reach their entries, so a new entry needs a branch of its own before
    // it.
    static EntryInDialog open(const QString& which)
    {
        EntryInDialog e;
        if (which.startsWith(QLatin1String("host"))) {
            auto* dialog = new CDlgNetSetting;
            // Ownership passes to the struct at once. The typed local pointer stays in use because
            // a QDialog pointer does not offer the accessors called below.
            e.dialog.reset(dialog);
            if (which == QLatin1String("host address")) {
                e.entry = dialog->hostAddressEdit();
                e.button = dialog->connectButton();
            } else if (which == QLatin1String("host backup address")) {
                e.entry = dialog->backupAddressEdit();
                e.button = dialog->backupButton();
            } else {
                e.entry = dialog->macEdit();
                e.button = dialog->macButton();
            }
        } else {
            auto* dialog = new CDlgEtextIP;
            e.dialog.reset(dialog);
            if (which == QLatin1String("plate address")) {
                e.entry = dialog->ipEdit();
                e.button = dialog->okButton();
            } else {
                e.entry = dialog->macEdit();
                e.button = dialog->alterButton();
            }
        }
        // The unique_ptr deletes the dialog. If closing deleted it as well, it would be destroyed
        // twice.
        e.dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        return e;
    }

    static QList<MyAddrPartLineEdit*> partsOf(const MyAddrEdit* entry)
    {
        // The list follows the order of the entry's children, and the tests use an index in it as
        // the position in the address, 0 being the first part.
        return entry->findChildren<MyAddrPartLineEdit*>(Qt::FindDirectChildrenOnly);
    }

    // Gives the part the focus as the Tab key does from another control of
    // the dialog, selecting its text.
    static bool tabInto(QDialog* dialog, const QList<MyAddrPartLineEdit*>& parts, int index)
    {
        // Focus is first moved to an enabled control outside this entry. If the wanted part
        // already had it, setFocus would do nothing: no focus event would arrive and the text
        // would not be selected. Parts of another entry in the same dialog will do.
        for (QWidget* w : dialog->findChildren<QWidget*>()) {
            auto* part = qobject_cast<MyAddrPartLineEdit*>(w);
            if (w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !(part && parts.contains(part))) {
                w->setFocus(Qt::TabFocusReason);
                break;
            }
        }
        // Still focused means no other control took the focus, so the entry by Tab cannot be
        // imitated and the caller's QVERIFY fails.
        if (parts.at(index)->hasFocus())
            return false;
        parts.at(index)->setFocus(Qt::TabFocusReason);
        return QTest::qWaitFor([&] { return parts.at(index)->hasFocus(); }, 5000);
    }

    // Sends each key to the widget that has the focus at that moment, so typing follows the entry
    // as it moves from part to part. Qt Test turns \b and \t into the Backspace and Tab keys.
    static void typeKeys(const QString& keys)
    {
        for (const QChar c : keys)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }

    // Renders the widget off screen and counts pixels that are exactly opaque pure red. A blended
    // or slightly different shade counts as nothing, so the frame has to be drawn in this very
    // colour.
    static int redPixels(QWidget* w)
    {
        const QImage image = w->grab().toImage();
        int n = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == qRgb(255, 0, 0) ? 1 : 0;
        }
        return n;
    }
    // An empty octet yields an empty string, so the list has four items whatever the entry holds
    // and can be compared with a row's list as it is.
    static QStringList parts(const MyIpAddrEdit& edit)
    {
        QStringList out;
        for (int i = 0; i < 4; ++i)
            out << edit.part(i)->text();
        return out;
    }

    static QStringList parts(const MyMacAddrEdit& edit)
    {
        QStringList out;
        for (int i = 0; i < 6; ++i)
            out << edit.part(i)->text();
        return out;
    }

    // Serves both kinds of entry, shown as a window of their own. The size leaves room for all
    // parts: the six MAC groups end at 125 + 30 = 155 pixels. Without an active window the
    // hasFocus checks would not hold.
    template <class Edit>
    static bool showActive(Edit& edit)
    {
        edit.resize(200, 30);
        edit.show();
        QApplication::setActiveWindow(&edit);
        return QTest::qWaitForWindowActive(&edit);
    }

private Q_SLOTS:
    // Runs once before the other slots. If a check in it fails, Qt Test runs none of the tests.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The link binds every address in the program; here one of its own.
        KelTest::initDevices(m_dir, KelTest::loopbackAddress(219));
    }

    // Every address entry, in its dialog, refuses what is no address: a
    // part past 255 or left empty (for a MAC address, a group without its
    // two digits) stays as typed, marked with a red frame and a tool tip,
    // and the dialog's button for that entry stays off until it is mended.
    // Nothing is rewritten into another address.
    void refusedInEveryDialog_data()
    {
        QTest::addColumn<QString>("editor");
        // Put in with setText before typing. A row uses either a valid address or an empty string,
        // because the test derives the button's first state from that.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("keys"); // typed from the first part; \b backspace, \t tab
        QTest::addColumn<QStringList>("parts");
        // Zero-based indexes of the parts expected to be marked once all keys are typed.
        QTest::addColumn<QList<int>>("refused");
        QTest::addColumn<QString>("mend"); // typed into the one refused part
        QTest::addColumn<QString>("mended");
        const QString ipWhy = QStringLiteral("Each part of an address is a number from 0 to 255");
        for (const char* editor : {"host address", "host backup address", "plate address"}) {
            const QByteArray e(editor);
            // The 30 already moves the focus on, since a third digit would pass 255. The 0 after
            // it is still expected in the first octet, making 300, and the 1 after the stop goes
            // into the second.
            QTest::newRow((e + ": 300.1.2.3").constData()) << editor << "10.0.0.1" << "300.1.2.3"
                                             << QStringList{"300", "1", "2", "3"} << QList<int>{0} << "30"
                                             << "30.1.2.3";
            // The octet passed through on the way back is not marked empty.
            QTest::newRow((e + ": 300 into an empty entry").constData())
                << editor << "" << "300" << QStringList{"300", "", "", ""} << QList<int>{0} << "" << "";
            // Here 25 waits for a third digit, so the 6 arrives while the first octet still has
            // the focus.
            QTest::newRow((e + ": 256.1.1.1").constData()) << editor << "" << "256.1.1.1" << QStringList{"256", "1", "1", "1"}
                                             << QList<int>{0} << "25" << "25.1.1.1";
            // As with 300, but in the second octet: 26 moves on, and the 1 that follows must end
            // up behind it as 261 and not in the third octet.
            QTest::newRow((e + ": 10.261.1.1").constData()) << editor << "" << "10.261.1.1"
                                              << QStringList{"10", "261", "1", "1"} << QList<int>{1} << "26"
                                              << "10.26.1.1";
            // The first octet is selected on entry, so one backspace empties it. The Tab then
            // leaves it, and an octet left empty is refused.
            QTest::newRow((e + ": first part cleared").constData()) << editor << "10.0.0.1" << "\b\t"
                                                      << QStringList{"", "0", "0", "1"} << QList<int>{0} << "10"
                                                      << "10.0.0.1";
        }
        for (const char* editor : {"host MAC address", "plate MAC address"}) {
            const QByteArray e(editor);
            QTest::newRow((e + ": first group cleared").constData())
                << editor << "00:08:DC:00:11:22" << "\b\t" << QStringList{"", "08", "DC", "00", "11", "22"}
                << QList<int>{0} << "02" << "02:08:DC:00:11:22";
            // The full stop leaves the group with a single digit. Tabbing back selects the 2, so
            // typing 02 replaces it.
            QTest::newRow((e + ": one digit").constData()) << editor << "00:08:DC:00:11:22" << "2."
                                             << QStringList{"2", "08", "DC", "00", "11", "22"} << QList<int>{0}
                                             << "02" << "02:08:DC:00:11:22";
            // A group is full after two digits, so 30 stays in the first and the second 0 starts
            // the next. The stops then spread 1, 2 and 3 over groups 2 to 4. Group 4 also has one
            // digit but is not refused, because it still has the focus and could be completed.
            // With three refused groups there is no single one to mend.
            QTest::newRow((e + ": 300.1.2.3").constData()) << editor << "00:08:DC:00:11:22" << "300.1.2.3"
                                             << QStringList{"30", "0", "1", "2", "3", "22"} << QList<int>{1, 2, 3}
                                             << "" << "";
        }
    }

    void refusedInEveryDialog()
    {
        QFETCH(QString, editor);
        QFETCH(QString, before);
        QFETCH(QString, keys);
        QFETCH(QStringList, parts);
        QFETCH(QList<int>, refused);
        QFETCH(QString, mend);
        QFETCH(QString, mended);
        const QString why = editor.contains(QLatin1String("MAC"))
            ? QStringLiteral("Each part of a MAC address is two hexadecimal digits")
            : QStringLiteral("Each part of an address is a number from 0 to 255");
        EntryInDialog e = open(editor);
        e.dialog->show();
        QApplication::setActiveWindow(e.dialog.get());
        QVERIFY(QTest::qWaitForWindowActive(e.dialog.get()));
        e.entry->setText(before);
        const QList<MyAddrPartLineEdit*> fields = partsOf(e.entry);
        // Also guards the indexing below: a wrong number of parts ends the test here.
        QCOMPARE(fields.size(), parts.size());
        // What the program puts there is not marked, even when empty.
        for (MyAddrPartLineEdit* part : fields)
            QVERIFY(!part->isRefused());
        // Setting a valid address turns the button on without any typing, and clearing the entry
        // turns it off.
        QCOMPARE(e.button->isEnabled(), !before.isEmpty());

        QVERIFY(tabInto(e.dialog.get(), fields, 0));
        typeKeys(keys);
        QStringList got;
        for (MyAddrPartLineEdit* part : fields)
            got << part->text();
        QCOMPARE(got, parts);
        QCOMPARE(e.entry->text(), parts.join(e.entry->separator()));
        for (int i = 0; i < fields.size(); ++i) {
            QCOMPARE(fields.at(i)->isRefused(), refused.contains(i));
            QCOMPARE(fields.at(i)->toolTip(), refused.contains(i) ? why : QString());
        }
        QVERIFY(!e.entry->isWhole());
        QVERIFY(!e.button->isEnabled());
        // The mark can be seen: a red frame on the refused part alone.
        QVERIFY(redPixels(fields.at(refused.first())) > 0);
        // Chooses an unmarked part to compare with: the last one, or the first if the last is
        // refused. The check after it stops a row in which both ends are refused.
        const int fine = refused.contains(fields.size() - 1) ? 0 : fields.size() - 1;
        QVERIFY(!refused.contains(fine));
        QCOMPARE(redPixels(fields.at(fine)), 0);

        // Rows without a mend end here, among them the one with several refused groups.
        if (mend.isEmpty())
            return;
        QVERIFY(tabInto(e.dialog.get(), fields, refused.first()));
        // While the operator is back in it, a part that more typing could
        // mend is not marked; one past 255 stays marked.
        MyAddrPartLineEdit* mending = fields.at(refused.first());
        // Full length tells the two cases apart: 300 has all three digits and stays marked, while
        // an empty octet or the single digit 2 in a MAC group can still grow and loses its mark on
        // entry.
        QCOMPARE(mending->isRefused(), mending->text().size() == mending->maxLength());
        // Tabbing in selected the old text, so the mend replaces it: 30 typed over 300 gives 30,
        // not 30030.
        typeKeys(mend);
        QCOMPARE(e.entry->text(), mended);
        for (MyAddrPartLineEdit* part : fields) {
            QVERIFY(!part->isRefused());
            QCOMPARE(part->toolTip(), QString());
        }
        QVERIFY(e.entry->isWhole());
        QVERIFY(e.button->isEnabled());
    }

    void octetEdgesInEveryEditor_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("address");
        // Zero-based, as above. In these rows at most one octet is refused.
        QTest::addColumn<QList<int>>("refused");
        for (const char* editor : {"host address", "host backup address", "plate address"}) {
            const QByteArray e(editor);
            QTest::newRow((e + ": 0.0.0.0").constData()) << editor << "0.0.0.0" << QList<int>{};
            QTest::newRow((e + ": 255.255.255.255").constData()) << editor << "255.255.255.255" << QList<int>{};
            QTest::newRow((e + ": 0.255.0.255").constData()) << editor << "0.255.0.255" << QList<int>{};
            QTest::newRow((e + ": 256 first").constData()) << editor << "256.255.0.0" << QList<int>{0};
            // The last octet is never left here, so the mark has to appear as soon as the third
            // digit is typed, with the focus still in it.
            QTest::newRow((e + ": 256 last").constData()) << editor << "0.0.255.256" << QList<int>{3};
        }
    }

    // 0 and 255 are the first and the last value of an octet: typed into
    // any address entry of the program or set into it, they make an address
    // the dialog's button takes; 256 is refused where it stands, typed, and
    // empties the entry when set.
    void octetEdgesInEveryEditor()
    {
        QFETCH(QString, editor);
        QFETCH(QString, address);
        QFETCH(QList<int>, refused);
        EntryInDialog e = open(editor);
        e.dialog->show();
        QApplication::setActiveWindow(e.dialog.get());
        QVERIFY(QTest::qWaitForWindowActive(e.dialog.get()));
        // No octet of the rows is 127 or 1, so one that typing failed to replace would show up in
        // the comparison.
        e.entry->setText(QStringLiteral("127.1.1.1"));
        const QList<MyAddrPartLineEdit*> fields = partsOf(e.entry);
        QCOMPARE(fields.size(), 4);
        QVERIFY(tabInto(e.dialog.get(), fields, 0));
        typeKeys(address);
        QCOMPARE(e.entry->text(), address);
        for (int i = 0; i < fields.size(); ++i)
            QVERIFY2(fields.at(i)->isRefused() == refused.contains(i), qPrintable(fields.at(i)->text()));
        QCOMPARE(e.entry->isWhole(), refused.isEmpty());
        QCOMPARE(e.button->isEnabled(), refused.isEmpty());

        // The entry already holds the typed address. Going back to another one first makes the
        // next setText do the work.
        e.entry->setText(QStringLiteral("127.1.1.1"));
        e.entry->setText(address);
        QCOMPARE(e.entry->text(), refused.isEmpty() ? address : QStringLiteral("..."));
        QCOMPARE(e.button->isEnabled(), refused.isEmpty());
    }

    void ipSetText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("octets");
        // Null strings compare equal to the empty texts read from the octets.
        const QStringList empty{QString(), QString(), QString(), QString()};
        QTest::newRow("documentation address") << "192.0.2.201" << QStringList{"192", "0", "2", "201"};
        QTest::newRow("loopback") << "127.0.0.1" << QStringList{"127", "0", "0", "1"};
        // Octets keep the digits they were given: 010 is neither shortened to 10 nor refused.
        QTest::newRow("leading zeros pass") << "010.001.1.1" << QStringList{"010", "001", "1", "1"};
        QTest::newRow("256 is refused") << "256.1.1.1" << empty;
        QTest::newRow("three parts") << "1.2.3" << empty;
        QTest::newRow("five parts") << "1.2.3.4.5" << empty;
        QTest::newRow("letters") << "a.b.c.d" << empty;
        // setText takes no surrounding blanks, while a paste does; see ipPaste_data.
        QTest::newRow("blank in front") << " 1.2.3.4" << empty;
        QTest::newRow("empty") << "" << empty;
    }

    void ipSetText()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, octets);
        MyIpAddrEdit edit;
        // Starting from a full entry shows that refused text clears the old address and does not
        // leave it standing.
        edit.setText(QStringLiteral("9.9.9.9"));
        edit.setText(text);
        QCOMPARE(parts(edit), octets);
    }

    void ipTextKeepsEmptyOctets()
    {
        MyIpAddrEdit edit;
        // The second octet is left alone, and its place must survive in the text as two stops in a
        // row.
        edit.part(0)->setText(QStringLiteral("10"));
        edit.part(2)->setText(QStringLiteral("0"));
        edit.part(3)->setText(QStringLiteral("1"));
        QCOMPARE(edit.text(), QStringLiteral("10..0.1"));
        QCOMPARE(MyIpAddrEdit().text(), QStringLiteral("..."));
    }

    void ipSetTextSignalsEachChangedOctet()
    {
        MyIpAddrEdit edit;
        edit.setText(QStringLiteral("10.0.0.1"));
        // Created after the first setText, so the signals of filling the empty entry are not
        // counted.
        QSignalSpy changed(&edit, &MyIpAddrEdit::textchanged);
        edit.setText(QStringLiteral("10.0.5.2"));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.last().at(0).toString(), QStringLiteral("10.0.5.2"));
        edit.setText(QStringLiteral("10.0.5.2"));
        QCOMPARE(changed.count(), 2);
    }

    void ipTypingMovesOn_data()
    {
        QTest::addColumn<int>("octet");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("movesOn");
        QTest::addColumn<QString>("left");
        QTest::newRow("three digits") << 0 << "192" << true << "192";
        // 25 may still become 250 to 255, so the focus waits. In the next row 26 could only become
        // 260 or more, so it moves on at once.
        QTest::newRow("25 could take a third digit") << 0 << "25" << false << "25";
        QTest::newRow("26 could not") << 0 << "26" << true << "26";
        QTest::newRow("one digit") << 1 << "7" << false << "7";
        QTest::newRow("full stop") << 0 << "3." << true << "3";
        // There is no octet after the last, so neither a third digit nor a full stop takes the
        // focus away.
        QTest::newRow("last octet, three digits") << 3 << "254" << false << "254";
        QTest::newRow("last octet, full stop") << 3 << "4." << false << "4";
        QTest::newRow("no fourth digit") << 2 << "1234" << true << "123";
        QTest::newRow("no letters") << 1 << "a" << false << "";
    }

    void ipTypingMovesOn()
    {
        QFETCH(int, octet);
        QFETCH(QString, keys);
        QFETCH(bool, movesOn);
        QFETCH(QString, left);
        MyIpAddrEdit edit;
        QVERIFY(showActive(edit));
        // Gives the next octet a text, so that its selection can be checked after the move. The
        // last octet has no neighbour to fill.
        if (octet < 3)
            edit.part(octet + 1)->setText(QStringLiteral("88"));
        edit.part(octet)->setFocus();
        QTRY_VERIFY(edit.part(octet)->hasFocus());
        // All keys go to this one octet even after the focus has moved on, unlike typing by focus.
        // That is how the 4 of 1234 meets an octet that is already full and is dropped.
        QTest::keyClicks(edit.part(octet), keys);
        QCOMPARE(edit.part(octet)->text(), left);
        // Reads the part after this one, so a row for octet 3 has to expect no move.
        if (movesOn) {
            QVERIFY(edit.part(octet + 1)->hasFocus());
            QCOMPARE(edit.part(octet + 1)->selectedText(), QStringLiteral("88"));
        } else {
            QVERIFY(edit.part(octet)->hasFocus());
        }
    }

    // A whole address typed from the first octet, over the address shown
    // before (every octet selected as it is entered), as an operator types it.
    void ipTypingWholeAddress_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("after");
        QTest::newRow("loopback over a full address") << "192.168.0.1" << "127.0.0.1" << "127.0.0.1";
        QTest::newRow("short octets") << "192.168.0.1" << "10.0.0.7" << "10.0.0.7";
        QTest::newRow("into an empty entry") << "" << "127.0.0.1" << "127.0.0.1";
        // 30 moves on by itself, and the stop typed after it must not skip the octet just reached;
        // otherwise 40 would land in the third.
        QTest::newRow("two-digit octets that move on") << "1.1.1.1" << "30.40.50.60" << "30.40.50.60";
        QTest::newRow("three-digit octets") << "" << "192.168.100.254" << "192.168.100.254";
        QTest::newRow("25 waits for a third digit") << "" << "25.25.255.25" << "25.25.255.25";
        // The first stop leaves the 10. The second is typed in an octet reached by a stop, not by
        // a full number, so it does move on and leaves that octet empty.
        QTest::newRow("a stop on an empty octet skips it") << "" << "10..5.1" << "10..5.1";
    }

    void ipTypingWholeAddress()
    {
        QFETCH(QString, before);
        QFETCH(QString, keys);
        QFETCH(QString, after);
        MyIpAddrEdit edit;
        QVERIFY(showActive(edit));
        edit.setText(before);
        // Tabbed into from elsewhere, as the dialog's first entry is.
        edit.part(3)->setFocus(Qt::TabFocusReason);
        // Resting in the last octet first makes sure that the first one really receives the focus
        // by Tab and selects its text.
        QTRY_VERIFY(edit.part(3)->hasFocus());
        edit.part(0)->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(edit.part(0)->hasFocus());
        QCOMPARE(edit.part(0)->selectedText(), edit.part(0)->text());
        QSignalSpy edited(&edit, &MyIpAddrEdit::textedited);
        for (const QChar c : keys)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QCOMPARE(edit.text(), after);
        // The signal carries the whole address, not just the octet that was edited.
        QCOMPARE(edited.last().at(0).toString(), after);
    }

    // An address pasted whole into any octet fills the entry; anything else
    // pasted is an octet's own business.
    void ipPaste_data()
    {
        QTest::addColumn<int>("octet");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("after");
        QTest::newRow("loopback into the first") << 0 << "127.0.0.1" << "127.0.0.1";
        QTest::newRow("into the third") << 2 << "10.0.0.7" << "10.0.0.7";
        QTest::newRow("with blanks and a line break") << 1 << " 192.0.2.201\n" << "192.0.2.201";
        // The octet's text is selected on entry, so 42 replaces 192 and the other three octets
        // stay.
        QTest::newRow("one octet's digits") << 0 << "42" << "42.168.0.1";
        QTest::newRow("not an address") << 0 << "300.1.1.1" << "192.168.0.1";
    }

    void ipPaste()
    {
        QFETCH(int, octet);
        QFETCH(QString, clipboard);
        QFETCH(QString, after);
        MyIpAddrEdit edit;
        QVERIFY(showActive(edit));
        edit.setText(QStringLiteral("192.168.0.1"));
        // Parks the focus in a different octet, so that the next line is a real change of focus
        // that selects the text.
        edit.part(octet == 3 ? 0 : 3)->setFocus(Qt::TabFocusReason);
        edit.part(octet)->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(edit.part(octet)->hasFocus());
        QGuiApplication::clipboard()->setText(clipboard);
        QSignalSpy edited(&edit, &MyIpAddrEdit::textedited);
        QTest::keySequence(edit.part(octet), QKeySequence::Paste);
        QCOMPARE(edit.text(), after);
        // A paste that changes nothing need not signal, and last() must not be called on an empty
        // list.
        if (after != QLatin1String("192.168.0.1"))
            QCOMPARE(edited.last().at(0).toString(), after);
    }

    void macTypingAndPastingWhole()
    {
        MyMacAddrEdit edit;
        QVERIFY(showActive(edit));
        edit.part(0)->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(edit.part(0)->hasFocus());
        // Each second digit moves on by itself, so the colon typed after it must not skip a group.
        for (const QChar c : QStringLiteral("02:1A:2B:3C:4D:5E"))
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QCOMPARE(edit.text(), QStringLiteral("02:1A:2B:3C:4D:5E"));
        // Differs from the typed address in every group and is in lower case, so the comparison
        // shows that all six are replaced and the case is kept.
        QGuiApplication::clipboard()->setText(QStringLiteral("0a:0b:0c:0d:0e:0f"));
        edit.part(3)->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(edit.part(3)->hasFocus());
        QTest::keySequence(edit.part(3), QKeySequence::Paste);
        QCOMPARE(edit.text(), QStringLiteral("0a:0b:0c:0d:0e:0f"));
    }

    void ipPlaces()
    {
        MyIpAddrEdit edit;
        // Octets stand side by side, each 30 pixels wide, so the fourth begins at 3 * 30 = 90.
        QCOMPARE(edit.part(0)->geometry(), QRect(0, 0, 30, 20));
        QCOMPARE(edit.part(3)->geometry(), QRect(90, 0, 30, 20));
        QCOMPARE(edit.part(0)->maxLength(), 3);
        QCOMPARE(edit.part(0)->nextTabEdit(), edit.part(1));
        // The end of the chain that typing follows from octet to octet.
        QCOMPARE(edit.part(3)->nextTabEdit(), nullptr);
    }

    void macSetText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("groups");
        const QStringList empty{QString(), QString(), QString(), QString(), QString(), QString()};
        QTest::newRow("upper case") << "00:08:DC:00:11:22" << QStringList{"00", "08", "DC", "00", "11", "22"};
        QTest::newRow("lower case kept") << "0a:1b:2c:3d:4e:5f" << QStringList{"0a", "1b", "2c", "3d", "4e", "5f"};
        QTest::newRow("broadcast default") << "FF:FF:FF:FF:FF:FF" << QStringList{"FF", "FF", "FF", "FF", "FF", "FF"};
        // A single bad group empties all six; the good ones are not kept.
        QTest::newRow("one-digit group") << "0:08:DC:00:11:22" << empty;
        QTest::newRow("five groups") << "00:08:DC:00:11" << empty;
        QTest::newRow("seven groups") << "00:08:DC:00:11:22:33" << empty;
        QTest::newRow("other separator") << "00-08-DC-00-11-22" << empty;
        QTest::newRow("blank around") << " 00:08:DC:00:11:22" << empty;
        QTest::newRow("not hexadecimal") << "00:08:DG:00:11:22" << empty;
    }

    void macSetText()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, groups);
        MyMacAddrEdit edit;
        edit.setText(QStringLiteral("11:11:11:11:11:11"));
        // The rows mark a refusal by an empty first group, so an accepted address needs a filled
        // one.
        const bool refused = groups.first().isEmpty();
        // Has to be announced before setText. The test fails if the message does not come or
        // differs in a single character, the two blanks included.
        if (refused)
            QTest::ignoreMessage(QtDebugMsg, "input the MAC is error  ~!!");
        edit.setText(text);
        QCOMPARE(parts(edit), groups);
        // Six empty groups are joined by five colons.
        QCOMPARE(edit.text(), refused ? QStringLiteral(":::::") : text);
    }

    void macSetTextSignalsEachChangedGroup()
    {
        MyMacAddrEdit edit;
        edit.setText(QStringLiteral("00:11:22:33:44:55"));
        QSignalSpy changed(&edit, &MyMacAddrEdit::textchanged);
        edit.setText(QStringLiteral("00:11:22:33:44:55"));
        QCOMPARE(changed.count(), 0);
        edit.setText(QStringLiteral("00:11:AA:33:BB:55"));
        QCOMPARE(changed.count(), 2);
        // Groups are written from left to right with a signal after each change, so the first
        // signal still shows the old 44 beside the new AA. Only the last one carries the finished
        // address.
        QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("00:11:AA:33:44:55"));
        QCOMPARE(changed.at(1).at(0).toString(), QStringLiteral("00:11:AA:33:BB:55"));
    }

    void macTyping_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("movesOn");
        QTest::addColumn<QString>("left");
        QTest::newRow("two digits") << 0 << "0a" << true << "0a";
        QTest::newRow("one digit") << 1 << "F" << false << "F";
        // The full stop serves as the key to move on here too, even though the groups are joined
        // by colons.
        QTest::newRow("one digit and a full stop") << 2 << "b." << true << "b";
        QTest::newRow("not hexadecimal") << 0 << "g" << false << "";
        QTest::newRow("last group") << 5 << "EE" << false << "EE";
    }

    void macTyping()
    {
        QFETCH(int, group);
        QFETCH(QString, keys);
        QFETCH(bool, movesOn);
        QFETCH(QString, left);
        MyMacAddrEdit edit;
        QVERIFY(showActive(edit));
        // Something to find selected in the next group after the move; the last group has none
        // after it.
        if (group < 5)
            edit.part(group + 1)->setText(QStringLiteral("77"));
        edit.part(group)->setFocus();
        QTRY_VERIFY(edit.part(group)->hasFocus());
        QSignalSpy edited(&edit, &MyMacAddrEdit::textedited);
        QTest::keyClicks(edit.part(group), keys);
        QCOMPARE(edit.part(group)->text(), left);
        if (movesOn) {
            QVERIFY(edit.part(group + 1)->hasFocus());
            QCOMPARE(edit.part(group + 1)->selectedText(), QStringLiteral("77"));
        } else {
            QVERIFY(edit.part(group)->hasFocus());
        }
        // A key that is not accepted, such as g, edits nothing, so no signal is asked for in that
        // row.
        if (!left.isEmpty())
            QVERIFY(!edited.isEmpty());
    }

    void macPlacesAndText()
    {
        MyMacAddrEdit edit;
        QCOMPARE(edit.part(0)->geometry(), QRect(0, 0, 25, 20));
        // Groups are set 25 pixels apart, 5 * 25 = 125, but the last is 30 wide where the first is
        // 25.
        QCOMPARE(edit.part(5)->geometry(), QRect(125, 0, 30, 20));
        QCOMPARE(edit.part(0)->next, edit.part(1));
        QCOMPARE(edit.part(5)->next, nullptr);
        edit.part(0)->setText(QStringLiteral("a"));
        edit.part(3)->setText(QStringLiteral("0F"));
        // Setting a part directly does not hold it to two digits. The empty groups keep their
        // colons: a, two empty, 0F, two empty.
        QCOMPARE(edit.text(), QStringLiteral("a:::0F::"));
        edit.setPartsStyleSheet(QStringLiteral("color: red;"));
        QCOMPARE(edit.part(4)->styleSheet(), QStringLiteral("color: red;"));
    }
};

// Supplies main with a QApplication, which the widgets need. The moc include after it is required
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestAddressEdits)
#include "tst_addressedits.moc"
