/*
 * Runs each editor factory against a real property manager and compares what the row and its
 * editors show after an edit. make() builds a joined manager, factory and row for a kind, edit()
 * changes the value through the editor widget, and the two data-driven tests check the result. The
 * values set in edit(), the limits set in make() and the texts expected in the data tables depend
 * on one another, so change them together.
 */
#include "platform/propertybrowser/QtEditorFactories.h"
#include "platform/propertybrowser/QtProperty.h"
#include "platform/propertybrowser/QtPropertyManagers.h"
#include "platform/propertybrowser/QtSettingsEditFactory.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

#include <memory>

// What every editor factory shares, kind by kind: each makes its own editor,
// an edit in it reaches its row, an editor closed early is forgotten, and the
// editors still open go with the factory.
class TestEditorFactories : public QObject
{
    Q_OBJECT

    enum Kind { Int, Enum, Color, Font, String, Settings };

    // Owns the manager and the factory through base pointers, so one type serves all kinds. The
    // row is only borrowed and must not be used once the manager is gone.
    struct Kit
    {
        std::unique_ptr<QtAbstractPropertyManager> manager;
        // Declared after the manager so it goes first.
        std::unique_ptr<QtAbstractEditorFactoryBase> factory;
        QtProperty* row = nullptr;
    };

    // Takes ownership of both raw pointers. It is a template because the factory is joined while
    // both concrete types are still known; afterwards the kit holds only the base types.
    template <class Manager, class Factory>
    static Kit join(Manager* manager, Factory* factory)
    {
        factory->addPropertyManager(manager);
        Kit kit;
        kit.manager.reset(manager);
        kit.factory.reset(factory);
        kit.row = manager->addProperty(QStringLiteral("row"));
        return kit;
    }

    static Kit make(Kind kind)
    {
        switch (kind) {
        case Int: {
            Kit kit = join(new QtIntPropertyManager, new QtSpinBoxFactory);
            // The range must contain the 42 that edit() sets, or the spin box would clamp it.
            static_cast<QtIntPropertyManager*>(kit.manager.get())->setRange(kit.row, 0, 500);
            return kit;
        }
        case Enum: {
            Kit kit = join(new QtEnumPropertyManager, new QtEnumEditorFactory);
            // Three names are needed, because edit() picks index 2 and the test expects "c".
            static_cast<QtEnumPropertyManager*>(kit.manager.get())->setEnumNames(kit.row, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
            return kit;
        }
        case Color:
            return join(new QtColorPropertyManager, new QtColorEditorFactory);
        case Font:
            return join(new QtFontPropertyManager, new QtFontEditorFactory);
        case String:
            return join(new QtStringPropertyManager, new QtLineEditFactory);
        case Settings:
            return join(new QtSettingsPropertyManager, new QtSettingsEditFactory(46));
        }
        // Reached only for a number outside the enum; the kit is then empty and its pointers are
        // null.
        return Kit();
    }

    // Edits the value as the operator would.
    static void edit(Kind kind, QWidget* editor)
    {
        switch (kind) {
        case Int:
            qobject_cast<QSpinBox*>(editor)->setValue(42);
            break;
        case Enum:
            qobject_cast<QComboBox*>(editor)->setCurrentIndex(2);
            break;
        case Color:
            // The canned chooser supplies the colour when the button is clicked, so no one has to
            // pick it. It is static and shared by all colour editors, hence the reset after the
            // click.
            QtColorEditWidget::setChooser([](const QColor&, QWidget*) { return QColor(1, 2, 3, 4); });
            qobject_cast<QtColorEditWidget*>(editor)->button()->click();
            QtColorEditWidget::setChooser(nullptr);
            break;
        case Font:
            QtFontEditWidget::setChooser([](const QFont&, QWidget*, bool* ok) {
                *ok = true;
                QFont font(QStringLiteral("Kel Test Sans"));
                font.setPointSize(13);
                return font;
            });
            qobject_cast<QtFontEditWidget*>(editor)->button()->click();
            QtFontEditWidget::setChooser(nullptr);
            break;
        case String: {
            auto* line = qobject_cast<QLineEdit*>(editor);
            line->setText(QStringLiteral("Hall"));
            // QLineEdit does not emit this from setText(); it normally comes with Return or loss
            // of focus, so the test emits it by hand.
            Q_EMIT line->editingFinished();
            break;
        }
        // This kind is not edited; its test row covers creation, class and lifetime.
        case Settings:
            break;
        }
    }

private Q_SLOTS:
    // The shown column is the row's text after edit(): colour (1, 2, 3, 4) reads "[1, 2, 3] (4)",
    // with alpha last. Kinds travel as int, so the private enum needs no meta-type registration.
    void eachFactoryKeepsItsEditors_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("editorClass");
        QTest::addColumn<QString>("shown");
        QTest::newRow("int") << int(Int) << QByteArray("QSpinBox") << QStringLiteral("42");
        QTest::newRow("enum") << int(Enum) << QByteArray("QComboBox") << QStringLiteral("c");
        QTest::newRow("colour") << int(Color) << QByteArray("QtColorEditWidget") << QStringLiteral("[1, 2, 3] (4)");
        QTest::newRow("font") << int(Font) << QByteArray("QtFontEditWidget") << QStringLiteral("[Kel Test Sans, 13]");
        QTest::newRow("string") << int(String) << QByteArray("QLineEdit") << QStringLiteral("Hall");
        QTest::newRow("settings") << int(Settings) << QByteArray("QtSettingsEditWidget") << QString();
    }
    void eachFactoryKeepsItsEditors()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, editorClass);
        QFETCH(QString, shown);
        Kit kit = make(Kind(kind));
        QWidget parent;

        // A row of a manager the factory is not joined to gets no editor.
        QtStringPropertyManager stranger;
        QVERIFY(!kit.factory->createEditor(stranger.addProperty(QStringLiteral("other")), &parent));

        // An editor closed before the factory goes is forgotten by it.
        QWidget* closedEarly = kit.factory->createEditor(kit.row, &parent);
        QVERIFY(closedEarly);
        // If the factory still held this pointer, its destruction further down would delete the
        // widget a second time.
        delete closedEarly;

        // QPointer turns null when the widget is destroyed, so the test can ask about the editor
        // after the factory has gone.
        QPointer<QWidget> editor = kit.factory->createEditor(kit.row, &parent);
        QVERIFY(editor);
        // Compares the exact class name, so a subclass of the expected editor would fail too.
        QCOMPARE(QByteArray(editor->metaObject()->className()), editorClass);
        edit(Kind(kind), editor);
        QCOMPARE(kit.row->valueText(), shown);

        // The parent widget is still alive here, so an editor that disappears now was deleted by
        // the factory and not by its parent.
        kit.factory.reset();
        QVERIFY(editor.isNull());
        // The search is recursive and also catches widgets other than the tracked editor that were
        // left under the parent.
        QVERIFY(parent.findChildren<QWidget*>().isEmpty());
    }

    // A second editor of the same row follows a change made in the first.
    void editorsOfOneRowFollowEachOther_data()
    {
        // There is no settings row: edit() does nothing for that kind, so the check that the value
        // changed would fail.
        QTest::addColumn<int>("kind");
        QTest::newRow("int") << int(Int);
        QTest::newRow("enum") << int(Enum);
        QTest::newRow("colour") << int(Color);
        QTest::newRow("font") << int(Font);
        QTest::newRow("string") << int(String);
    }
    void editorsOfOneRowFollowEachOther()
    {
        QFETCH(int, kind);
        Kit kit = make(Kind(kind));
        // Declared after the kit, so at the end of the test it is destroyed first and takes both
        // editors with it while the factory still exists.
        QWidget parent;
        QWidget* first = kit.factory->createEditor(kit.row, &parent);
        QWidget* second = kit.factory->createEditor(kit.row, &parent);
        const QString before = kit.row->valueText();
        edit(Kind(kind), first);
        // Without this, an edit that did nothing would leave both editors on the old value and the
        // final comparison would pass.
        QVERIFY(kit.row->valueText() != before);
        QString secondShows;
        switch (Kind(kind)) {
        case Int:
            secondShows = QString::number(qobject_cast<QSpinBox*>(second)->value());
            break;
        case Enum:
            secondShows = qobject_cast<QComboBox*>(second)->currentText();
            break;
        case Color:
            // Formatted by the helper to give text that can be compared with the row's; the font
            // case does the same.
            secondShows = colorValueText(qobject_cast<QtColorEditWidget*>(second)->value());
            break;
        case Font:
            secondShows = fontValueText(qobject_cast<QtFontEditWidget*>(second)->value());
            break;
        case String:
            secondShows = qobject_cast<QLineEdit*>(second)->text();
            break;
        case Settings:
            break;
        }
        QCOMPARE(secondShows, kit.row->valueText());
    }
};

// Supplies main() with the application object, which must exist before any QWidget is made. The
// moc include that follows is needed because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestEditorFactories)
#include "tst_editorfactories.moc"
