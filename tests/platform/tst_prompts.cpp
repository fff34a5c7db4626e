/*
 * Exercises the prompts in two ways. With a handler or runner installed, no real box or chooser
 * has to be answered: the test records the request, returns a prepared answer and checks what the
 * caller gets. With none installed, real widgets open and a timer started beforehand presses a key
 * in them, because a modal call blocks until it is answered. Handlers, runner and the folder
 * memory file are shared by the whole process, so a test that sets one takes it out again, and
 * several tests first check that none was left behind.
 */
#include "platform/prompts/Prompts.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// The one family every prompt goes through: what a test's handler is asked
// and how its answer comes back, the handlers put back, and the real boxes
// answering Return and Escape with their default and escape buttons.
class TestPrompts : public QObject
{
    Q_OBJECT

    enum Call { Information, Warning, Critical, Question, Modeless, YesNo, OkCancel };

    // Presses key in the next modal widget to appear, within five seconds.
    static void pressInNextModal(int key)
    {
        // The timer has no parent and outlives this function; it deletes itself after the key
        // press or after giving up. The counter is shared because the lambda holds its captures as
        // constants.
        auto* timer = new QTimer;
        auto tries = std::make_shared<int>(0);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, tries, key]() {
            QWidget* modal = QApplication::activeModalWidget();
            // Counts only the ticks that find no modal widget. At 10 ms each, the 500th miss falls
            // through after about five seconds and ends the timer without pressing anything.
            if (!modal && ++*tries < 500)
                return;
            if (modal) {
                // Keys go to the widget with the focus, as they would from a keyboard; a modal
                // widget without one receives the key itself.
                QWidget* target = modal->focusWidget() ? modal->focusWidget() : modal;
                QTest::keyClick(target, Qt::Key(key));
            }
            // The timer is still inside its own timeout signal here, so it must not be deleted
            // directly.
            timer->deleteLater();
        });
        // Returns at once. The event loop of the prompt the caller opens next is what makes the
        // timer fire.
        timer->start(10);
    }

    // Three text buttons without standard values, so answers are positions: 0 is Yes, 1 is No, 2
    // is Cancel. The parent is left for the caller to set.
    static Prompts::Box customQuestion()
    {
        Prompts::Box box;
        box.icon = QMessageBox::Question;
        box.title = QStringLiteral("Save");
        box.text = QStringLiteral("Save the project?");
        box.informativeText = QStringLiteral("It was changed.");
        box.buttons = {{QStringLiteral("Yes(Y)"), QMessageBox::YesRole},
                       {QStringLiteral("No(N)"), QMessageBox::NoRole},
                       {QStringLiteral("Cancel"), QMessageBox::RejectRole}};
        // Escape would press the one rejecting button by itself: this one
        // answers No instead.
        box.defaultButton = 1;
        box.escapeButton = 1;
        return box;
    }

private slots:
    void boxesThroughHandler_data()
    {
        // The column answer is what the handler gives back, a position in buttons or -1 for none;
        // returned is what the call under test must make of it.
        QTest::addColumn<int>("call");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<int>("defaultButton");
        QTest::addColumn<int>("escapeButton");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("returned");

        // Standard buttons show as their enum value, text buttons as text.
        const QString ok = QString::number(QMessageBox::Ok);
        const QString yes = QString::number(QMessageBox::Yes);
        const QString no = QString::number(QMessageBox::No);
        const QString cancel = QString::number(QMessageBox::Cancel);
        QTest::newRow("information, OK the default") << int(Information) << int(QMessageBox::Information)
                                                   << QStringList{ok} << 0 << -1 << 0 << int(QMessageBox::Ok);
        // Position and value differ here: the default No is position 1 in the list, and answer 0
        // comes back as the enum value Yes.
        QTest::newRow("warning, Yes and No, No the default")
            << int(Warning) << int(QMessageBox::Warning) << QStringList{yes, no} << 1 << -1 << 0
            << int(QMessageBox::Yes);
        QTest::newRow("critical, OK and Cancel, OK the default")
            << int(Critical) << int(QMessageBox::Critical) << QStringList{ok, cancel} << 0 << -1 << 1
            << int(QMessageBox::Cancel);
        // Answer -1 names no button, and the standard calls turn it into NoButton.
        QTest::newRow("critical closed without a button")
            << int(Critical) << int(QMessageBox::Critical) << QStringList{ok, cancel} << 0 << -1 << -1
            << int(QMessageBox::NoButton);
        // A box with its own buttons returns the position unchanged: 2 in, 2 out.
        QTest::newRow("question with its own buttons")
            << int(Question) << int(QMessageBox::Question) << QStringList{"Yes(Y)", "No(N)", "Cancel"} << 1 << 1
            << 2 << 2;
        // The result: 1 for a box left open, -2 for one answered.
        QTest::newRow("modeless, left open") << int(Modeless) << int(QMessageBox::Question)
                                             << QStringList{"Yes(Y)", "No(N)", "Cancel"} << 1 << 1 << -1 << 1;
        QTest::newRow("modeless, answered") << int(Modeless) << int(QMessageBox::Question)
                                            << QStringList{"Yes(Y)", "No(N)", "Cancel"} << 1 << 1 << 0 << -2;
    }

    void boxesThroughHandler()
    {
        QFETCH(int, call);
        QFETCH(int, icon);
        QFETCH(QStringList, buttons);
        QFETCH(int, defaultButton);
        QFETCH(int, escapeButton);
        QFETCH(int, answer);
        QFETCH(int, returned);

        QList<Prompts::Box> asked;
        // Captures asked and answer by reference, so it may not stay installed once this function
        // has returned.
        const Prompts::BoxHandler ours = [&](const Prompts::Box& box) {
            asked.append(box);
            return answer;
        };
        // The value -7 marks this handler so that it can be recognised when it is handed back. An
        // empty previous handler shows that no earlier test left one installed.
        const Prompts::BoxHandler before = Prompts::setBoxHandler([](const Prompts::Box&) { return -7; });
        QVERIFY(!before);
        const Prompts::BoxHandler placeholder = Prompts::setBoxHandler(ours);
        // Calling what the setter returned proves it is the handler replaced, not merely some
        // non-empty one.
        QCOMPARE(placeholder(Prompts::Box()), -7);

        QWidget parent;
        const QString title = QStringLiteral("Title");
        const QString text = QStringLiteral("Text");
        int result = 0;
        switch (Call(call)) {
        case Information:
            result = Prompts::information(&parent, title, text);
            break;
        case Warning:
            // The buttons go in as flags and the default as a value; the handler must see them as
            // a list and a position, here 1 for No.
            result = Prompts::warning(&parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
            break;
        case Critical:
            // No default is passed, yet the box must arrive with position 0, OK, as its default.
            result = Prompts::critical(&parent, title, text, QMessageBox::Ok | QMessageBox::Cancel);
            break;
        case Question: {
            Prompts::Box box = customQuestion();
            box.parent = &parent;
            result = Prompts::ask(box);
            break;
        }
        case Modeless: {
            Prompts::Box box = customQuestion();
            box.parent = &parent;
            // The pointer is empty when the handler already answered, as with answer 0, and set
            // when answer -1 leaves the box open.
            QPointer<QMessageBox> shown = Prompts::showModeless(box);
            result = shown ? 1 : -2;
            if (shown) {
                QVERIFY(shown->isVisible());
                // Removes the open box now, so that it is not on screen during the remaining
                // checks.
                delete shown;
            }
            break;
        }
        // No row of this test uses these two; the key test below covers them.
        case YesNo:
        case OkCancel:
            QFAIL("answered by key only");
        }

        QCOMPARE(result, returned);
        // One call must ask exactly once; constFirst below also needs the list not to be empty.
        QCOMPARE(asked.size(), 1);
        const Prompts::Box& box = asked.constFirst();
        QCOMPARE(box.parent, &parent);
        QCOMPARE(int(box.icon), icon);
        // These two calls start from customQuestion and carry its texts; the others pass on the
        // title and text given as arguments.
        if (call == Question || call == Modeless) {
            QCOMPARE(box.title, QStringLiteral("Save"));
            QCOMPARE(box.text, QStringLiteral("Save the project?"));
            QCOMPARE(box.informativeText, QStringLiteral("It was changed."));
        } else {
            QCOMPARE(box.title, title);
            QCOMPARE(box.text, text);
        }
        QStringList shown;
        // NoButton in standard marks a text button, so a row can list both sorts as strings.
        for (const Prompts::Button& b : box.buttons)
            shown << (b.standard == QMessageBox::NoButton ? b.text : QString::number(b.standard));
        QCOMPARE(shown, buttons);
        QCOMPARE(box.defaultButton, defaultButton);
        QCOMPARE(box.escapeButton, escapeButton);
        QCOMPARE(box.modeless, call == Modeless);

        // Each setter hands back the handler it replaces: ours, then the
        // placeholder, then the empty one that was there first.
        QVERIFY(Prompts::setBoxHandler(placeholder));
        QCOMPARE(Prompts::setBoxHandler(before)(Prompts::Box()), -7);
        QVERIFY(!Prompts::setBoxHandler({}));
    }

    void filesThroughHandler_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("answer");
        QTest::addColumn<QStringList>("returned");

        const QStringList two{"/tmp/a.xls", "/tmp/b.xls"};
        // A single-file chooser takes only the first of the paths answered, so b.xls is dropped.
        QTest::newRow("open a file") << int(Prompts::FileKind::OpenFile) << two << QStringList{"/tmp/a.xls"};
        // Cancelling gives an empty path, which the test appends to its result: a list of one
        // empty string. The chooser for several files gives a list with no entries instead.
        QTest::newRow("open a file, cancelled") << int(Prompts::FileKind::OpenFile) << QStringList() << QStringList{""};
        QTest::newRow("open several") << int(Prompts::FileKind::OpenFiles) << two << two;
        QTest::newRow("open several, cancelled") << int(Prompts::FileKind::OpenFiles) << QStringList() << QStringList();
        QTest::newRow("save") << int(Prompts::FileKind::SaveFile) << QStringList{"/tmp/out.xlsx"}
                              << QStringList{"/tmp/out.xlsx"};
        QTest::newRow("folder") << int(Prompts::FileKind::Folder) << QStringList{"/tmp"} << QStringList{"/tmp"};
    }

    void filesThroughHandler()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, answer);
        QFETCH(QStringList, returned);

        QList<Prompts::FileQuestion> asked;
        QVERIFY(!Prompts::setFileHandler([&](const Prompts::FileQuestion& q) {
            asked.append(q);
            return answer;
        }));

        QWidget parent;
        const QString caption = QStringLiteral("Choose");
        const QString dir = QStringLiteral("/tmp");
        const QString filter = QStringLiteral("Excel (*.xls *.xlsx)");
        QStringList result;
        // These three hold what the handler is expected to see; the cases below change them where
        // a kind of chooser differs.
        QString filterAsked = filter;
        QFileDialog::Options options = QFileDialog::ReadOnly;
        QString suffix;
        switch (Prompts::FileKind(kind)) {
        case Prompts::FileKind::OpenFile:
            result << Prompts::openFile(&parent, caption, dir, filter, QFileDialog::ReadOnly);
            break;
        case Prompts::FileKind::OpenFiles:
            result = Prompts::openFiles(&parent, caption, dir, filter, QFileDialog::ReadOnly);
            break;
        case Prompts::FileKind::SaveFile:
            // Only the save chooser takes a suffix, so for the other kinds the question must carry
            // an empty one.
            suffix = QStringLiteral("xlsx");
            result << Prompts::saveFile(&parent, caption, dir, filter, QFileDialog::ReadOnly, suffix);
            break;
        case Prompts::FileKind::Folder:
            // A folder chooser takes no filter, and it must ask with ShowDirsOnly although the
            // call passes no options.
            filterAsked.clear();
            options = QFileDialog::ShowDirsOnly;
            result << Prompts::existingFolder(&parent, caption, dir);
            break;
        }

        QCOMPARE(result, returned);
        QCOMPARE(asked.size(), 1);
        const Prompts::FileQuestion& q = asked.constFirst();
        QCOMPARE(int(q.kind), kind);
        QCOMPARE(q.parent, &parent);
        QCOMPARE(q.caption, caption);
        QCOMPARE(q.dir, dir);
        QCOMPARE(q.filter, filterAsked);
        QCOMPARE(q.options, options);
        QCOMPARE(q.defaultSuffix, suffix);

        // The first call hands back this test's handler and the second an empty one, which proves
        // the handler is really out.
        QVERIFY(Prompts::setFileHandler({}));
        QVERIFY(!Prompts::setFileHandler({}));
    }

    // Each kind of chooser starts where the last one of its kind was
    // answered: the documents folder the first time, a folder gone since,
    // or after a cancelled chooser of a kind never answered; the folders
    // are kept in the settings file for the next start.
    void choosersStartInTheirKindsLastFolder()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // The same fallback the choosers are expected to use: the home folder stands in where the
        // documents folder is not set or does not exist.
        const QString first = !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
        const QString ini = dir.filePath(QStringLiteral("Folders.ini"));
        const QString books = dir.filePath(QStringLiteral("books"));
        const QString reports = dir.filePath(QStringLiteral("reports"));
        const QString gone = dir.filePath(QStringLiteral("stick"));
        for (const QString& folder : {books, reports, gone})
            QVERIFY(QDir().mkpath(folder));
        // The file does not exist yet in the fresh temporary folder, so every kind starts without
        // a remembered folder.
        Prompts::setFolderMemoryFile(ini);

        QStringList starts;
        QString answer;
        // Records where each chooser would start, including any proposed name, before answering.
        // An empty answer stands for cancelling.
        Prompts::setFileHandler([&](const Prompts::FileQuestion& q) {
            starts << q.dir;
            return answer.isEmpty() ? QStringList() : QStringList{answer};
        });
        // First time: the documents folder, the proposed name in it.
        answer = books + QStringLiteral("/members.xlsx");
        // The start is recorded before the answer is given, so this question still shows the
        // documents folder; books counts from the next one of this kind.
        Prompts::openFile(nullptr, QStringLiteral("Open"), Prompts::Place{QStringLiteral("workbook")}, QString());
        answer = reports + QStringLiteral("/vote.pdf");
        // Only the file name of the proposal is kept: /x/vote.pdf is expected as vote.pdf in the
        // starting folder, not in /x.
        Prompts::saveFile(nullptr, QStringLiteral("PDF"), Prompts::Place{QStringLiteral("pdf"), QStringLiteral("/x/vote.pdf")},
                          QString());
        QCOMPARE(starts, (QStringList{first, QDir(first).filePath(QStringLiteral("vote.pdf"))}));
        starts.clear();
        // Again: each where its own kind was answered; a cancelled one
        // leaves its kind's folder as it was.
        answer.clear();
        // The kind comes from the place, not from the chooser: saving a workbook starts in books
        // because opening one was answered there.
        Prompts::saveFile(nullptr, QStringLiteral("Save"), Prompts::Place{QStringLiteral("workbook"), QStringLiteral("seats.xls")},
                          QString());
        // Still books, although the chooser just before was cancelled.
        Prompts::openFile(nullptr, QStringLiteral("Open"), Prompts::Place{QStringLiteral("workbook")}, QString());
        Prompts::saveFile(nullptr, QStringLiteral("PDF"), Prompts::Place{QStringLiteral("pdf")}, QString());
        // No picture chooser has been answered, so the folders of the other kinds must not show
        // here.
        Prompts::openFile(nullptr, QStringLiteral("Open"), Prompts::Place{QStringLiteral("picture")}, QString());
        QCOMPARE(starts, (QStringList{books + QStringLiteral("/seats.xls"), books, reports, first}));
        starts.clear();
        // A folder chooser keeps the folder chosen itself.
        answer = gone;
        // For a file the folder containing it is kept, so books/members.xlsx gave books; here the
        // answer is itself the folder to remember.
        Prompts::existingFolder(nullptr, QStringLiteral("Folder"), Prompts::Place{QStringLiteral("photo")});
        answer.clear();
        starts.clear();

        // The next start reads them from the settings file; a folder gone
        // since gives the documents folder again.
        Prompts::setFolderMemoryFile(ini);
        // Removed only after the settings are read again, so the expected fallback shows that a
        // folder's existence is checked when the chooser is asked.
        QVERIFY(QDir(gone).removeRecursively());
        Prompts::openFile(nullptr, QStringLiteral("Open"), Prompts::Place{QStringLiteral("workbook")}, QString());
        Prompts::openFile(nullptr, QStringLiteral("Open"), Prompts::Place{QStringLiteral("pdf")}, QString());
        Prompts::existingFolder(nullptr, QStringLiteral("Folder"), Prompts::Place{QStringLiteral("photo")});
        QCOMPARE(starts, (QStringList{books, reports, first}));

        Prompts::setFileHandler({});
        // Points the memory away from ini, which is deleted together with dir when this function
        // ends.
        Prompts::setFolderMemoryFile(QString());
    }

    void dialogsThroughRunner()
    {
        QList<QDialog*> run;
        // The value 42 is neither Accepted nor Rejected, so getting it back shows that it came
        // from the runner and not from the dialog.
        QVERIFY(!Prompts::setDialogRunner([&](QDialog* d) {
            run.append(d);
            return 42;
        }));
        QDialog dialog;
        QCOMPARE(Prompts::runDialog(&dialog), 42);
        QCOMPARE(run, QList<QDialog*>{&dialog});

        // A dialog that could not be made is rejected without the runner.
        QCOMPARE(Prompts::runDialog(nullptr), int(QDialog::Rejected));
        // The count is still 1, so the null dialog never reached the runner.
        QCOMPARE(run.size(), 1);
        QVERIFY(Prompts::setDialogRunner({}));
    }

    // A box of several buttons that names no default or escape button takes
    // its first no-role or reject-role button for it, so Return and Escape
    // give the answer that changes nothing; named ones stay.
    void boxesGetTheSafeAnswer_data()
    {
        // The roles stand for the buttons in order; the In columns are what the caller names and
        // the last two what the box must end up with. A -1 means none is named.
        QTest::addColumn<QList<int>>("roles");
        QTest::addColumn<int>("defaultIn");
        QTest::addColumn<int>("escapeIn");
        QTest::addColumn<int>("defaultButton");
        QTest::addColumn<int>("escapeButton");
        const int yes = QMessageBox::YesRole;
        const int no = QMessageBox::NoRole;
        const int accept = QMessageBox::AcceptRole;
        const int reject = QMessageBox::RejectRole;
        const int action = QMessageBox::ActionRole;
        QTest::newRow("yes, no") << QList<int>{yes, no} << -1 << -1 << 1 << 1;
        QTest::newRow("OK, Cancel") << QList<int>{accept, reject} << -1 << -1 << 1 << 1;
        // The search goes by role, not position: accept, action and destructive are passed over
        // and reject at 3 is taken for both.
        QTest::newRow("save, export, drop, cancel") << QList<int>{accept, action, QMessageBox::DestructiveRole, reject}
                                                    << -1 << -1 << 3 << 3;
        // No at 1 comes before reject at 2, and the first of the two wins even for Escape.
        QTest::newRow("yes, no, cancel: the first") << QList<int>{yes, no, reject} << -1 << -1 << 1 << 1;
        // The two are filled in separately: the default stays at 0 while the missing escape button
        // becomes 1.
        QTest::newRow("a named default stays") << QList<int>{accept, reject} << 0 << -1 << 0 << 1;
        QTest::newRow("named both stay") << QList<int>{yes, no} << 0 << 0 << 0 << 0;
        QTest::newRow("one button: the box's own") << QList<int>{accept} << -1 << -1 << -1 << -1;
        // With neither a no role nor a reject role there is nothing to choose, so both stay at -1.
        QTest::newRow("no safe answer: the box's own") << QList<int>{accept, action} << -1 << -1 << -1 << -1;
    }

    void boxesGetTheSafeAnswer()
    {
        QFETCH(QList<int>, roles);
        QFETCH(int, defaultIn);
        QFETCH(int, escapeIn);
        QFETCH(int, defaultButton);
        QFETCH(int, escapeButton);
        Prompts::Box box;
        // The text takes the list's size before the append, so the buttons are b0, b1 and so on,
        // matching their positions.
        for (int role : roles)
            box.buttons.append({QStringLiteral("b%1").arg(box.buttons.size()), QMessageBox::ButtonRole(role)});
        box.defaultButton = defaultIn;
        box.escapeButton = escapeIn;
        // The function is checked directly here; the same box then goes through ask below, to show
        // that a prompt applies it too.
        const Prompts::Box shown = Prompts::withSafeAnswer(box);
        QCOMPARE(shown.defaultButton, defaultButton);
        QCOMPARE(shown.escapeButton, escapeButton);
        // A test's handler is asked the box as it is shown.
        int seenDefault = -2;
        const Prompts::BoxHandler previous = Prompts::setBoxHandler([&](const Prompts::Box& asked) {
            seenDefault = asked.defaultButton;
            return -1;
        });
        Prompts::ask(box);
        Prompts::setBoxHandler(previous);
        QCOMPARE(seenDefault, defaultButton);
    }

    void realBoxAnsweredByKey_data()
    {
        QTest::addColumn<int>("call");
        QTest::addColumn<int>("key");
        // The meaning follows the call: a position for a box with its own buttons, an enum value
        // for the standard calls, and 1 or 0 for a yes or no question.
        QTest::addColumn<int>("returned");

        // In customQuestion the default and escape buttons are both at 1, so Return and Escape
        // must give the same answer.
        QTest::newRow("question, Return: the default") << int(Question) << int(Qt::Key_Return) << 1;
        QTest::newRow("question, Escape: the escape button") << int(Question) << int(Qt::Key_Escape) << 1;
        QTest::newRow("warning, Return: its default No") << int(Warning) << int(Qt::Key_Return) << int(QMessageBox::No);
        QTest::newRow("warning, Escape: No") << int(Warning) << int(Qt::Key_Escape) << int(QMessageBox::No);
        QTest::newRow("information, Escape: OK") << int(Information) << int(Qt::Key_Escape) << int(QMessageBox::Ok);
        // OK answers although Cancel is there: this call names its first button as the default,
        // and a named default is not replaced by the safe one.
        QTest::newRow("critical, Return: OK") << int(Critical) << int(Qt::Key_Return) << int(QMessageBox::Ok);
        // A yes or no question names no default: Return answers no.
        QTest::newRow("yes or no, Return: no") << int(YesNo) << int(Qt::Key_Return) << 0;
        QTest::newRow("yes or no, Escape: no") << int(YesNo) << int(Qt::Key_Escape) << 0;
        // The label "&Yes" makes Y the button's mnemonic, and the key is pressed without Alt.
        QTest::newRow("yes or no, Y: yes") << int(YesNo) << int(Qt::Key_Y) << 1;
        QTest::newRow("OK or Cancel, Return: Cancel") << int(OkCancel) << int(Qt::Key_Return) << 1;
    }

    void realBoxAnsweredByKey()
    {
        QFETCH(int, call);
        QFETCH(int, key);
        QFETCH(int, returned);

        // Has to come before the prompt: the modal calls below do not return until something
        // answers them.
        pressInNextModal(key);
        // No row expects -5, so a case that sets no result cannot pass.
        int result = -5;
        switch (Call(call)) {
        case Question:
            result = Prompts::ask(customQuestion());
            break;
        case Warning:
            result = Prompts::warning(nullptr, "Title", "Text", QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
            break;
        case Information:
            result = Prompts::information(nullptr, "Title", "Text");
            break;
        case Critical:
            result = Prompts::critical(nullptr, "Title", "Text", QMessageBox::Ok | QMessageBox::Cancel);
            break;
        // A modeless box does not wait for a key, so it has a test of its own and no row here.
        case Modeless:
            break;
        case YesNo:
            result = Prompts::askYesNo(nullptr, "Title", "Text", "&Yes", "&No") ? 1 : 0;
            break;
        case OkCancel: {
            // Names neither a default nor an escape button, so Return must fall to the button with
            // the no role, at position 1.
            Prompts::Box box;
            box.informativeText = QStringLiteral("Text");
            box.buttons = {{QStringLiteral("OK"), QMessageBox::YesRole}, {QStringLiteral("Cancel"), QMessageBox::NoRole}};
            result = Prompts::ask(box);
            break;
        }
        }
        QCOMPARE(result, returned);
        // The box must be gone once the call returns, or the next key press could land in it.
        QVERIFY(!QApplication::activeModalWidget());
    }

    void realModelessBox()
    {
        // The guarded pointer turns null when the box is deleted, which the last check depends on.
        QPointer<QMessageBox> box = Prompts::showModeless(customQuestion());
        QVERIFY(box);
        QVERIFY(box->isVisible());
        QVERIFY(!box->isModal());
        QCOMPARE(box->windowTitle(), QStringLiteral("Save"));
        QCOMPARE(box->text(), QStringLiteral("Save the project?"));
        // Position 1 in the description has to become the real No button, for the default here and
        // for escape below.
        QCOMPARE(box->defaultButton()->text(), QStringLiteral("No(N)"));
        QCOMPARE(box->escapeButton()->text(), QStringLiteral("No(N)"));
        box->close();
        // Closing must also delete the box, but that may happen only once the event loop runs, so
        // the check is retried for a while.
        QTRY_VERIFY(!box);
    }

    void realDialogRunsModally()
    {
        QDialog dialog;
        // Started first because runDialog blocks; Escape then makes the plain dialog reject
        // itself.
        pressInNextModal(Qt::Key_Escape);
        QCOMPARE(Prompts::runDialog(&dialog), int(QDialog::Rejected));
    }
};

QTEST_MAIN(TestPrompts)
#include "tst_prompts.moc"
