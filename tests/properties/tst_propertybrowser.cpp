/*
 * Checks property managers both on their own and behind a tree browser that shows rows and opens
 * editors. Values go in through a manager, a sub-property or simulated key presses, and the tests
 * then compare the stored value, the displayed text and the number of signals sent. Signal spies
 * are attached after the set-up calls, so that only the step under test is counted. Objects are
 * locals of each test; the exceptions are the language global and the settings action handler,
 * which outlive a test and are put back as its last step.
 */
#include "platform/propertybrowser/QtEditorFactories.h"
#include "platform/propertybrowser/QtProperty.h"
#include "platform/propertybrowser/QtPropertyManagers.h"
#include "platform/propertybrowser/QtSettingsEditFactory.h"
#include "platform/propertybrowser/QtSettingsEditWidget.h"
#include "platform/propertybrowser/QtTreePropertyBrowser.h"
#include "scene/SceneGlobals.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

// The property browser layer alone: managers, editors, notify flag, header.
class TestPropertyBrowser : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Every row starts from the value 7 in the range 0 to 5000. So -30 becomes 0 and 6000 becomes
    // 5000, one signal each, while setting 7 again sends none.
    void intClampsAndIgnoresUnchanged_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("nSignals");
        QTest::newRow("inside") << 100 << 100 << 1;
        QTest::newRow("below") << -30 << 0 << 1;
        QTest::newRow("above") << 6000 << 5000 << 1;
        QTest::newRow("unchanged") << 7 << 7 << 0;
    }
    void intClampsAndIgnoresUnchanged()
    {
        // QFETCH looks columns up by name and type, so these variables have to match the addColumn
        // calls of the _data method.
        QFETCH(int, set);
        QFETCH(int, shown);
        QFETCH(int, nSignals);
        QtIntPropertyManager manager;
        QtProperty* p = manager.addProperty(QStringLiteral("Left"));
        manager.setRange(p, 0, 5000);
        // Set before the spy exists, so this change from the initial value is not in the count.
        manager.setValue(p, 7);
        QSignalSpy spy(&manager, &QtIntPropertyManager::valueChanged);
        manager.setValue(p, set);
        QCOMPARE(manager.value(p), shown);
        QCOMPARE(p->valueText(), QString::number(shown));
        QCOMPARE(spy.count(), nSignals);
    }

    // A new range keeps a value inside it, telling of it only when the
    // value had to move; bounds given the wrong way round are swapped, and
    // one bound moved past the other takes it along.
    void intRangeChanges_data()
    {
        // The one-bound rows hold just two entries, because the third is read only for code 0.
        QTest::addColumn<QList<int>>("call"); // 0 range, 1 minimum, 2 maximum; then the bounds
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("valueSignals");
        QTest::newRow("value inside stays") << QList<int>{0, 0, 100} << 0 << 100 << 50 << 0;
        QTest::newRow("value on the new top stays") << QList<int>{0, 0, 50} << 0 << 50 << 50 << 0;
        // The value starts at 50, one above the new top of 49, so it moves to 49 and is signalled
        // once. The row before it puts the top at exactly 50, which moves nothing.
        QTest::newRow("value above the new top") << QList<int>{0, 0, 49} << 0 << 49 << 49 << 1;
        QTest::newRow("value below the new bottom") << QList<int>{0, 51, 60} << 51 << 60 << 51 << 1;
        QTest::newRow("bounds the wrong way round") << QList<int>{0, 60, 10} << 10 << 60 << 50 << 0;
        // The range starts as 0 to 1000. A minimum of 5000 pulls the maximum up to 5000 as well,
        // which leaves 5000 as the only value possible.
        QTest::newRow("minimum past the maximum") << QList<int>{1, 5000} << 5000 << 5000 << 5000 << 1;
        QTest::newRow("maximum under the minimum") << QList<int>{2, -7} << -7 << -7 << -7 << 1;
        QTest::newRow("minimum inside") << QList<int>{1, 20} << 20 << 1000 << 50 << 0;
    }

    // Starts from the value 50 in 0 to 1000, makes the one call the row describes, then compares
    // bounds, value and signal count with the row.
    void intRangeChanges()
    {
        QFETCH(QList<int>, call);
        QtIntPropertyManager manager;
        QtProperty* p = manager.addProperty(QStringLiteral("Left"));
        manager.setRange(p, 0, 1000);
        manager.setValue(p, 50);
        QSignalSpy values(&manager, &QtIntPropertyManager::valueChanged);
        if (call.at(0) == 0)
            manager.setRange(p, call.at(1), call.at(2));
        else if (call.at(0) == 1)
            manager.setMinimum(p, call.at(1));
        else
            manager.setMaximum(p, call.at(1));
        // QTEST compares with the column of that name in the current row, which is why only "call"
        // is fetched above.
        QTEST(manager.minimum(p), "minimum");
        QTEST(manager.maximum(p), "maximum");
        QTEST(manager.value(p), "value");
        // The cast gives the count the same type as the int column, as QTEST compares like with
        // like.
        QTEST(int(values.count()), "valueSignals");
        QCOMPARE(p->valueText(), QString::number(manager.value(p)));
    }

    // Walks one property through its states in order: no names, two names, three names, and none
    // again. Each block relies on the index the previous one left behind.
    void enumIndexIsStoredBeforeTheSignal()
    {
        QtEnumPropertyManager manager;
        QtProperty* p = manager.addProperty(QStringLiteral("Display ID"));
        QCOMPARE(p->enumIndex(), -1);
        manager.setEnumNames(p, {QStringLiteral("yes"), QStringLiteral("no")});
        QCOMPARE(p->enumIndex(), 0);
        QList<int> seen;
        // The lambda reads the index from the property while the signal is being delivered and
        // ignores the signal's own argument. If the manager signalled first and stored afterwards,
        // the list would hold 0 instead of 1.
        connect(&manager, &QtEnumPropertyManager::valueChanged, this, [&](QtProperty* prop, int) { seen.append(prop->enumIndex()); });
        manager.setValue(p, 1);
        QCOMPARE(seen, QList<int>{1});
        // Refused indexes and an unchanged one leave everything.
        manager.setValue(p, 1);
        // With two names the valid indexes are 0 and 1, so 2 is already one past the end.
        manager.setValue(p, 2);
        manager.setValue(p, -1);
        QCOMPARE(seen.size(), 1);
        QCOMPARE(p->enumIndex(), 1);
        // New names reset both indexes to 0; setting 0 then changes nothing.
        manager.setEnumNames(p, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        QCOMPARE(manager.value(p), 0);
        QCOMPARE(p->enumIndex(), 0);
        // Drops whatever was recorded so far, so the check below judges the setValue call alone.
        seen.clear();
        manager.setValue(p, 0);
        QVERIFY(seen.isEmpty());
        QCOMPARE(p->enumIndex(), 0);
        // The last entry is an index; one past it is not.
        manager.setValue(p, 2);
        QCOMPARE(p->enumIndex(), 2);
        QCOMPARE(p->valueText(), QStringLiteral("c"));
        manager.setValue(p, 3);
        QCOMPARE(p->enumIndex(), 2);
        // Without names there is no entry: the index is -1 and shows nothing.
        manager.setEnumNames(p, {});
        QCOMPARE(p->enumIndex(), -1);
        QCOMPARE(manager.value(p), -1);
        QCOMPARE(p->valueText(), QString());
        // Index 0 is refused too while there are no names.
        manager.setValue(p, 0);
        QCOMPARE(p->enumIndex(), -1);
    }

    // A colour row has four channel rows beneath it, and edits made there must reach the parent's
    // value.
    void colourTextAndChannels()
    {
        QtColorPropertyManager manager;
        QtProperty* p = manager.addProperty(QStringLiteral("FillColor"));
        manager.setValue(p, QColor(10, 20, 30, 40));
        QCOMPARE(p->valueText(), QStringLiteral("[10, 20, 30] (40)"));
        const QList<QtProperty*> subs = p->subProperties();
        QCOMPARE(subs.size(), 4);
        QCOMPARE(subs.at(3)->propertyName(), QStringLiteral("Alpha"));
        // The spy listens to the colour manager, not to the integer manager of the channels, so it
        // proves that the change travelled up to the parent.
        QSignalSpy spy(&manager, &QtColorPropertyManager::valueChanged);
        // The Alpha sub-row sets the parent's colour.
        manager.subIntPropertyManager()->setValue(subs.at(3), 200);
        QCOMPARE(manager.value(p), QColor(10, 20, 30, 200));
        QCOMPARE(spy.count(), 1);
        // Channels are clamped to 0..255.
        manager.subIntPropertyManager()->setValue(subs.at(0), 999);
        QCOMPARE(manager.value(p).red(), 255);
    }

    // The manager's value changes in both halves; what differs is whether the browser passes it on
    // through si_ItemChanged.
    void notifyFlagDecidesTheSignal()
    {
        QtTreePropertyBrowser browser;
        QtIntPropertyManager manager;
        QtSpinBoxFactory factory;
        browser.setFactoryForManager(&manager, &factory);
        QtProperty* p = manager.addProperty(QStringLiteral("Left"));
        browser.addProperty(p);
        QSignalSpy spy(&browser, &QtTreePropertyBrowser::si_ItemChanged);
        manager.setValue(p, 5);
        QCOMPARE(spy.count(), 0);
        p->setNotifyEnabled(true);
        manager.setValue(p, 6);
        QCOMPARE(spy.count(), 1);
        // A rename with the flag on is a change too.
        p->setPropertyName(QStringLiteral("Links"));
        // The count is cumulative: one for the value 6 and one for the rename.
        QCOMPARE(spy.count(), 2);
        QCOMPARE(browser.treeWidget()->topLevelItem(0)->text(0), QStringLiteral("Links"));
        QCOMPARE(browser.treeWidget()->topLevelItem(0)->text(1), QStringLiteral("6"));
    }

    void addKeepsShownRowsInPlace()
    {
        QtTreePropertyBrowser browser;
        QtStringPropertyManager manager;
        QtProperty* a = manager.addProperty(QStringLiteral("a"));
        QtProperty* b = manager.addProperty(QStringLiteral("b"));
        QtProperty* c = manager.addProperty(QStringLiteral("c"));
        browser.addProperty(a);
        browser.addProperty(b);
        // Adding a row that is already shown returns its existing item and leaves the order at a,
        // b.
        QtBrowserItem* again = browser.addProperty(a);
        QCOMPARE(again, browser.topLevelItems().first());
        browser.addProperty(c);
        browser.removeProperty(a);
        browser.removeProperty(a); // not shown: nothing
        browser.addProperty(a);
        // Removing a leaves b, c, and adding it again appends it at the end.
        QCOMPARE(browser.properties(), (QList<QtProperty*>{b, c, a}));
    }

    void lineEditCommitsOnceOnReturn()
    {
        QtTreePropertyBrowser browser;
        QtStringPropertyManager manager;
        QtLineEditFactory factory;
        browser.setFactoryForManager(&manager, &factory);
        QtProperty* p = manager.addProperty(QStringLiteral("Button Text"));
        QtBrowserItem* item = browser.addProperty(p);
        browser.show();
        // Focus and key events need a window that is really on screen, so the test waits for it.
        QVERIFY(QTest::qWaitForWindowExposed(&browser));
        browser.setCurrentItem(item);
        // Making the row current is what opens its editor. The cast gives null for another kind of
        // widget, which the next check catches.
        auto* edit = qobject_cast<QLineEdit*>(browser.currentEditor());
        QVERIFY(edit);
        QSignalSpy spy(&manager, &QtStringPropertyManager::valueChanged);
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("Hall"));
        // Four typed characters have not reached the manager yet; Return commits them as one
        // change.
        QCOMPARE(spy.count(), 0);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(manager.value(p), QStringLiteral("Hall"));
    }

    void spinBoxTypedDigitsAreOneEdit()
    {
        QtTreePropertyBrowser browser;
        QtIntPropertyManager manager;
        QtSpinBoxFactory factory;
        browser.setFactoryForManager(&manager, &factory);
        QtProperty* p = manager.addProperty(QStringLiteral("Left"));
        manager.setRange(p, 0, 5000);
        QtBrowserItem* item = browser.addProperty(p);
        browser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&browser));
        browser.setCurrentItem(item);
        auto* box = qobject_cast<QSpinBox*>(browser.currentEditor());
        QVERIFY(box);
        QSignalSpy spy(&manager, &QtIntPropertyManager::valueChanged);
        box->setFocus();
        // Selecting the text makes the typed digits replace the number shown instead of being
        // added to it.
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("100"));
        // Were each keystroke passed on, 1, 10 and 100 would give three signals. None may come
        // before Enter.
        QCOMPARE(spy.count(), 0);
        QTest::keyClick(box, Qt::Key_Enter);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(manager.value(p), 100);
    }

    void settingsRowHasNoValueAndKeysPassTheButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    // Sends the row's key and then a space to the focused button. Exactly one recorded click shows
    // that the button ignored the first key.
    void settingsRowHasNoValueAndKeysPassTheButton()
    {
        QFETCH(int, key);
        QtTreePropertyBrowser browser;
        QtSettingsPropertyManager manager;
        QtSettingsEditFactory factory(46);
        browser.setFactoryForManager(&manager, static_cast<QtAbstractEditorFactory<QtSettingsPropertyManager>*>(&factory));
        QtProperty* p = manager.addProperty(QStringLiteral("Set Text"));
        QtBrowserItem* item = browser.addProperty(p);
        QCOMPARE(p->valueText(), QString());
        QCOMPARE(browser.treeWidget()->topLevelItem(0)->text(1), QString());
        QList<int> clicked;
        // The handler belongs to the class, not to one widget, and receives the kind given to the
        // factory, here 46.
        QtSettingsEditWidget::setActionHandler([&](int kind) { clicked.append(kind); });
        browser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&browser));
        browser.setCurrentItem(item);
        auto* editor = qobject_cast<QtSettingsEditWidget*>(browser.currentEditor());
        QVERIFY(editor);
        QCOMPARE(editor->kind(), 46);
        QCOMPARE(editor->button()->text(), QStringLiteral("..."));
        QCOMPARE(editor->button()->width(), 20);
        editor->button()->setFocus();
        QTest::keyClick(editor->button(), Qt::Key(key));
        QTest::keyClick(editor->button(), Qt::Key_Space);
        QCOMPARE(clicked, QList<int>{46}); // the space clicked it, the key did not
        // The handler refers to the local list, so it is cleared while that list still exists.
        QtSettingsEditWidget::setActionHandler(nullptr);
    }

    void headerByLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("Chinese") << 0 << QStringLiteral("属性") << QStringLiteral("值");
        QTest::newRow("English") << 1 << QStringLiteral("Property") << QStringLiteral("Value");
    }
    void headerByLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, first);
        QFETCH(QString, second);
        const int saved = g_nLanguage;
        // Set before the browser is built, since the first two comparisons expect the header to
        // have this language from the start.
        g_nLanguage = language;
        QtTreePropertyBrowser browser;
        QCOMPARE(browser.treeWidget()->headerItem()->text(0), first);
        QCOMPARE(browser.treeWidget()->headerItem()->text(1), second);
        // Swaps 0 and 1. The header is then refreshed by the explicit call below.
        g_nLanguage = 1 - language;
        browser.retranslateHeader();
        QVERIFY(browser.treeWidget()->headerItem()->text(0) != first);
        g_nLanguage = saved;
    }

    void editorGoesWhenAnotherRowIsCurrent()
    {
        QtTreePropertyBrowser browser;
        QtIntPropertyManager manager;
        QtSpinBoxFactory factory;
        browser.setFactoryForManager(&manager, &factory);
        QtBrowserItem* a = browser.addProperty(manager.addProperty(QStringLiteral("a")));
        QtBrowserItem* b = browser.addProperty(manager.addProperty(QStringLiteral("b")));
        browser.setCurrentItem(a);
        // A QPointer becomes null when its widget is destroyed, so it can tell that the old editor
        // is really gone.
        QPointer<QWidget> first = browser.currentEditor();
        QVERIFY(first);
        browser.setCurrentItem(b);
        // Retries while events are processed, which leaves room for a deletion that is deferred to
        // the event loop.
        QTRY_VERIFY(!first);
        QVERIFY(browser.currentEditor());
        // Hiding the current row takes its editor too.
        QPointer<QWidget> second = browser.currentEditor();
        browser.removeProperty(b->property());
        QTRY_VERIFY(!second);
    }
};

// Creates the QApplication that the widgets need and runs the private slots as tests. The moc file
// is included below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestPropertyBrowser)
#include "tst_propertybrowser.moc"
