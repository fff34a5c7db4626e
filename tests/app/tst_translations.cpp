// The translation files against the code: every text lupdate finds in the
// program has a finished translation in both shipped files, and the texts the
// code asks the translator for at run time are filed under the context it
// asks with, so a translation can reach them at all.

#include "support/KelTestSupport.h"

#include "host/CDlgNetSetting.h"
#include "meeting/CSignRecord.h"
#include "meeting/CVoteRecord.h"
#include "meeting/StatisticsExport.h"
#include "meeting/StatisticsReports.h"
#include "members/CDlgEditVfd.h"
#include "platform/workbook/Workbook.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Qt looks a translation up by context, source and comment together, so the same source under
// another context or comment is another message. Each part is compared exactly.
struct MessageKey {
    QString context;
    QString source;
    QString comment;
    bool operator==(const MessageKey& o) const
    {
        return context == o.context && source == o.source && comment == o.comment;
    }
    // One line for a failure list. A line break inside a source becomes the two characters \n, so
    // a joined list keeps one message per line. The comment is added only where there is one:
    // "Fixture | Same text | two" against "Fixture | Empty text".
    QString text() const
    {
        QString line = context + QStringLiteral(" | ") + QString(source).replace(QLatin1Char('\n'), QLatin1String("\\n"));
        return comment.isEmpty() ? line : line + QStringLiteral(" | ") + comment;
    }
};

// Hashes the same three fields that operator== compares, since equal keys must give equal hashes
// in QHash and QSet. It stays in the namespace of MessageKey so that the containers find it by
// argument-dependent lookup.
size_t qHash(const MessageKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.context, k.source, k.comment);
}

// The messages of a .ts file, each with whether its translation is finished
// (present, not marked unfinished or vanished, no empty form).
QHash<MessageKey, bool> readTs(const QString& path, QString* error)
{
    // A failure is told through *error alone; the messages read up to then are returned all the
    // same, so a caller has to test error before it uses the result.
    QHash<MessageKey, bool> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read ") + path;
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    MessageKey key;
    bool finished = false;
    bool numerus = false;
    // A plural message needs as many forms as its language has plurals:
    // Chinese one, English two (one and other); a form missing shows the
    // English source for some counts.
    int formsNeeded = 1;
    // The elements are taken flat, in document order. The context holds for the messages that
    // follow its name, while key, numerus and finished belong to one message and are set anew at
    // its start tag.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("TS")) {
                // TS is the root element, so the number of forms is known before the first
                // message. "en" or "en_US" asks for two forms, "zh_CN" for one, and a file that
                // names no language is treated like the latter.
                const QString language = xml.attributes().value(QLatin1String("language")).toString();
                formsNeeded = language.startsWith(QLatin1String("en")) ? 2 : 1;
            } else if (name == QLatin1String("context")) {
                // Without this a context that has no name element would file its messages under
                // the context before it.
                context.clear();
            } else if (name == QLatin1String("name")) {
                // readElementText also takes the end tag, so the loop goes on behind the element.
                // A child element inside the text is an error by default, which the hasError()
                // test at the end passes on.
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                key = MessageKey{context, QString(), QString()};
                numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
                // Stays false for a message that has no translation element at all.
                finished = false;
            } else if (name == QLatin1String("source")) {
                key.source = xml.readElementText();
            } else if (name == QLatin1String("comment")) {
                key.comment = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                const auto type = xml.attributes().value(QLatin1String("type"));
                // The mark outweighs the text: a translation that is filled in but still marked
                // counts as unfinished.
                const bool marked = type == QLatin1String("unfinished") || type == QLatin1String("vanished")
                    || type == QLatin1String("obsolete");
                if (numerus) {
                    // Starts true, so a translation without a single form would pass on this flag
                    // alone; the count of forms rules it out. One filled form is enough for
                    // Chinese (1 >= 1) but not for English (1 < 2).
                    bool allForms = true;
                    int forms = 0;
                    while (xml.readNextStartElement()) {
                        ++forms;
                        // Once a form was empty, the && leaves the text of the next form unread,
                        // and the loop ends at that form's end tag instead of the translation's.
                        // The result is the same, as the message is unfinished by then and the
                        // outer loop passes over the remaining elements.
                        allForms = allForms && !xml.readElementText().isEmpty();
                    }
                    finished = !marked && forms >= formsNeeded && allForms;
                } else {
                    // The text of a marked translation is not read here; the outer loop skips it
                    // as plain characters.
                    finished = !marked && !xml.readElementText().isEmpty();
                }
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            // Entered at the end tag, when source, comment and translation have been read in
            // whatever order they stand. If a key comes twice, the later message decides, as
            // insert() replaces the value.
            messages.insert(key, finished);
        }
    }
    // atEnd() also turns true on malformed XML, so a broken file leaves the loop like a complete
    // one and has to be told apart here.
    if (xml.hasError())
        *error = path + QStringLiteral(": ") + xml.errorString();
    return messages;
}

// Runs lupdate over a source folder into a fresh .ts file and reads it back.
QHash<MessageKey, bool> textsInCode(const QString& sourceDir, QString* error)
{
    // The folder is deleted with its content on return; by then readTs has the messages in memory.
    QTemporaryDir scratch;
    const QString ts = scratch.filePath(QStringLiteral("found.ts"));
    QProcess lupdate;
    // With both channels merged, readAll() below also holds what lupdate wrote to its error
    // output.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(KEL_LUPDATE), {QStringLiteral("-silent"), QStringLiteral("-no-obsolete"),
                                                QStringLiteral("-locations"), QStringLiteral("none"), sourceDir,
                                                QStringLiteral("-ts"), ts});
    // waitForFinished() is false when lupdate could not be started as well as when it runs longer
    // than 120000 ms, two minutes. The exit code is asked for only after it has ended in time.
    if (!lupdate.waitForFinished(120000) || lupdate.exitCode() != 0) {
        *error = QStringLiteral("lupdate failed: ") + QString::fromLocal8Bit(lupdate.readAll());
        return {};
    }
    // The file is new, so lupdate enters its messages as unfinished. The values of this hash
    // therefore say nothing, and callers use the keys alone.
    return readTs(ts, error);
}

// The texts of the code without a finished translation in the shipped file,
// one line each, sorted.
QStringList missingTranslations(const QString& sourceDir, const QString& shippedTs, QString* error)
{
    // The keys to look for come from the code, the verdict on each from the shipped file.
    const QHash<MessageKey, bool> found = textsInCode(sourceDir, error);
    // An empty list returned here does not mean that everything is translated, so callers test
    // error before the list. The error string must also be empty on entry, as old text in it would
    // end the function at this point.
    if (!error->isEmpty())
        return {};
    const QHash<MessageKey, bool> shipped = readTs(shippedTs, error);
    QStringList missing;
    for (auto it = found.cbegin(); it != found.cend(); ++it) {
        // The default false treats a text the shipped file does not hold like one it holds
        // unfinished.
        if (!shipped.value(it.key(), false))
            missing.append(it.key().text());
    }
    // QHash has no fixed order; sorted, the list can be compared with an expected one and reads
    // the same from run to run.
    missing.sort();
    return missing;
}

// A message of a .ts file as lupdate wrote it: whether it is a plural text
// and the forms of its translation.
struct TsMessage {
    // The forms stand in the order of the file, the singular first in English. For a text that is
    // not plural the list stays empty, as its translation is not kept.
    MessageKey key;
    bool numerus = false;
    QStringList forms;
};

// Walks the same elements as readTs but returns the messages in file order, a repeated key
// included, and gives the forms instead of a verdict. The type of the translation is not looked
// at, so forms of an unfinished message are returned like others.
QList<TsMessage> readTsMessages(const QString& path, QString* error)
{
    QList<TsMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read ") + path;
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    TsMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                message = TsMessage{MessageKey{context, QString(), QString()},
                                    xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes"), {}};
            } else if (name == QLatin1String("source")) {
                message.key.source = xml.readElementText();
            } else if (name == QLatin1String("comment")) {
                message.key.comment = xml.readElementText();
            } else if (name == QLatin1String("numerusform")) {
                // The loop does not handle the translation element itself, so the forms inside it
                // come up as start elements of their own. An empty form is appended too: the size
                // of the list counts the form elements, not the filled ones.
                message.forms.append(xml.readElementText());
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            messages.append(message);
        }
    }
    if (xml.hasError())
        *error = path + QStringLiteral(": ") + xml.errorString();
    return messages;
}

// The texts of the code that say "(s)" beside a placeholder, so that a count
// decides the word, but are no plural texts: the count is pasted in with
// arg() and every language shows the "(s)".
QStringList countsWithoutPlural(const QString& sourceDir, QString* error)
{
    // The same run of lupdate as in textsInCode, but read with readTsMessages, because the
    // decision below needs the numerus flag and readTs does not hand it out.
    QTemporaryDir scratch;
    const QString ts = scratch.filePath(QStringLiteral("found.ts"));
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(KEL_LUPDATE), {QStringLiteral("-silent"), QStringLiteral("-no-obsolete"),
                                                QStringLiteral("-locations"), QStringLiteral("none"), sourceDir,
                                                QStringLiteral("-ts"), ts});
    if (!lupdate.waitForFinished(120000) || lupdate.exitCode() != 0) {
        *error = QStringLiteral("lupdate failed: ") + QString::fromLocal8Bit(lupdate.readAll());
        return {};
    }
    // Matches %1 to %9, the localised %L1 and also %n. A place such as %12 is found by its first
    // digit.
    static const QRegularExpression placeholder(QStringLiteral("%L?[1-9n]"));
    QStringList found;
    // The "(s)" and the placeholder may stand anywhere in the source, not only side by side. "%1
    // of the %2 row(s) read" is reported; "Choose the picture(s)" has no placeholder and is left
    // out.
    for (const TsMessage& m : readTsMessages(ts, error))
        if (!m.numerus && m.key.source.contains(QLatin1String("(s)")) && m.key.source.contains(placeholder))
            found.append(m.key.text());
    found.sort();
    return found;
}

// Notes every (context, source) the program asks for; translates nothing.
class RecordingTranslator : public QTranslator
{
public:
    // Mutable because QTranslator declares translate() const. As a set it counts a text once,
    // however often it is asked for.
    mutable QSet<MessageKey> asked;

    // Qt goes on to the next translator when one answers with a null string, and in the end to the
    // source text. Returning QString() therefore records the request without changing what the
    // program shows.
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int) const override
    {
        // A call without a disambiguation passes null, which becomes a null QString. That equals
        // the empty comment readTs gives a message without a comment element, so such keys match.
        asked.insert(MessageKey{QString::fromUtf8(context), QString::fromUtf8(sourceText),
                                QString::fromUtf8(disambiguation)});
        return QString();
    }
    // The base class calls itself empty as long as no file is loaded, and installTranslator()
    // reports an empty translator as a failure.
    bool isEmpty() const override { return false; }
};

} // namespace

// QtTest runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot named before the suffix. The tests that load .qm files need the translations built into
// KEL_BIN_DIR first; those that compare with the code need lupdate at KEL_LUPDATE.
class TestTranslations : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        KelTest::initGlobals(m_dir);
    }

    // Every text lupdate finds under src/ is translated in both shipped
    // files; a text added without a translation is listed here by context.
    void everyTextIsTranslated_data()
    {
        // shippedFilesHoldNoUnfinishedMessage takes the same rows, so a language added here is
        // covered by both tests.
        QTest::addColumn<QString>("file");
        QTest::newRow("Chinese") << "Kel_zh_CN.ts";
        QTest::newRow("English") << "Kel_zh_EN.ts";
    }

    void everyTextIsTranslated()
    {
        QFETCH(QString, file);
        QString error;
        const QStringList missing = missingTranslations(QStringLiteral(KEL_SOURCE_DIR "/src"),
                                                        QStringLiteral(KEL_SOURCE_DIR "/resources/translations/") + file,
                                                        &error);
        // Tested before the list, because a failed lupdate also gives an empty list, which would
        // pass below.
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // The texts are appended after the arg() calls; otherwise a %1 inside a listed source
        // would be taken for a place to fill.
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 text(s) without a finished translation in %2:\n")
                                                   .arg(missing.size())
                                                   .arg(file)
                                               + missing.join(QLatin1Char('\n'))));
    }

    // Every message the shipped files hold is finished, a plural one with
    // each form of its language filled, whether or not lupdate still finds
    // its text in the code: an unfinished message ships as the English
    // source, and a stale one marks a text that left the code untranslated.
    void shippedFilesHoldNoUnfinishedMessage_data() { everyTextIsTranslated_data(); }

    void shippedFilesHoldNoUnfinishedMessage()
    {
        QFETCH(QString, file);
        QString error;
        const QHash<MessageKey, bool> shipped =
            readTs(QStringLiteral(KEL_SOURCE_DIR "/resources/translations/") + file, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // A file that reads without an error but yields hardly any messages would leave the loop
        // below with nothing to report.
        QVERIFY(shipped.size() > 100);
        QStringList unfinished;
        for (auto it = shipped.cbegin(); it != shipped.cend(); ++it) {
            if (!it.value())
                unfinished.append(it.key().text());
        }
        unfinished.sort();
        QVERIFY2(unfinished.isEmpty(), qPrintable(QStringLiteral("%1 unfinished message(s) in %2:\n")
                                                      .arg(unfinished.size())
                                                      .arg(file)
                                                  + unfinished.join(QLatin1Char('\n'))));
    }

    // The check itself on a small fixture: only the text translated under its
    // own context and comment passes.
    void reportsTextsWithoutTranslation()
    {
        QTemporaryDir src;
        QFile code(src.filePath(QStringLiteral("fixture.cpp")));
        QVERIFY(code.open(QIODevice::WriteOnly));
        // Besides the good case there is one call for each way to fail: not in the file, marked
        // unfinished, translated as empty, filed under another comment, filed under another
        // context. The fixture is only scanned by lupdate and never compiled; its class gives tr()
        // the context "Fixture".
        code.write("#include <QObject>\n"
                   "class Fixture : public QObject\n"
                   "{\n"
                   "    Q_OBJECT\n"
                   "public:\n"
                   "    void texts()\n"
                   "    {\n"
                   "        tr(\"Translated text\");\n"
                   "        tr(\"Untranslated text\");\n"
                   "        tr(\"Unfinished text\");\n"
                   "        tr(\"Empty text\");\n"
                   "        tr(\"Same text\", \"two\");\n"
                   "        tr(\"Moved text\");\n"
                   "    }\n"
                   "};\n");
        // lupdate is another process, so the text has to be out of the file buffer and on disk
        // before it runs.
        code.close();
        QTemporaryDir tsDir;
        const QString ts = tsDir.filePath(QStringLiteral("shipped.ts"));
        QFile shipped(ts);
        QVERIFY(shipped.open(QIODevice::WriteOnly));
        // The escapes are the UTF-8 bytes of the translations. For the check it matters only that
        // they are not empty.
        shipped.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                      "<TS version=\"2.1\" language=\"zh_CN\">\n"
                      "<context><name>Fixture</name>\n"
                      "<message><source>Translated text</source><translation>\xe5\xb7\xb2\xe8\xaf\x91</translation></message>\n"
                      "<message><source>Unfinished text</source>"
                      "<translation type=\"unfinished\">\xe8\x8d\x89\xe7\xa8\xbf</translation></message>\n"
                      "<message><source>Empty text</source><translation></translation></message>\n"
                      "<message><source>Same text</source><comment>one</comment>"
                      "<translation>\xe4\xb8\x80</translation></message>\n"
                      "</context>\n"
                      "<context><name>Other</name>\n"
                      "<message><source>Moved text</source><translation>\xe6\x90\xac</translation></message>\n"
                      "</context>\n"
                      "</TS>\n");
        shipped.close();

        QString error;
        const QStringList missing = missingTranslations(src.path(), ts, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // In sorted order, as missingTranslations returns it. "Same text" is shipped for the
        // comment "one", which does not serve "two", and "Moved text" is shipped for the context
        // "Other" only.
        QCOMPARE(missing, (QStringList{"Fixture | Empty text", "Fixture | Moved text", "Fixture | Same text | two",
                                       "Fixture | Unfinished text", "Fixture | Untranslated text"}));
    }

    // Plural messages on a small fixture: finished only with a form for
    // each plural of the file's language, every form filled.
    void reportsUnfinishedPlurals_data()
    {
        QTest::addColumn<QString>("language");
        // The forms go as they are between the translation tags, so the row with an empty string
        // makes a translation with no form in it.
        QTest::addColumn<QString>("forms");
        QTest::addColumn<bool>("finished");
        QTest::newRow("Chinese, one form") << "zh_CN" << "<numerusform>\xe8\xb7\xb3\xe8\xbf\x87 %n</numerusform>" << true;
        QTest::newRow("Chinese, empty form") << "zh_CN" << "<numerusform></numerusform>" << false;
        QTest::newRow("Chinese, no form") << "zh_CN" << "" << false;
        QTest::newRow("English, two forms")
            << "en" << "<numerusform>%n entry skipped</numerusform><numerusform>%n entries skipped</numerusform>" << true;
        QTest::newRow("English, one form") << "en" << "<numerusform>%n entries skipped</numerusform>" << false;
        QTest::newRow("English, second form empty")
            << "en" << "<numerusform>%n entry skipped</numerusform><numerusform></numerusform>" << false;
    }

    void reportsUnfinishedPlurals()
    {
        QFETCH(QString, language);
        QFETCH(QString, forms);
        QFETCH(bool, finished);
        QTemporaryDir src;
        QFile code(src.filePath(QStringLiteral("fixture.cpp")));
        QVERIFY(code.open(QIODevice::WriteOnly));
        // This source has to equal the one in the shipped fixture below letter for letter, as the
        // lookup goes by the whole key.
        code.write("#include <QObject>\n"
                   "class Fixture : public QObject\n"
                   "{\n"
                   "    Q_OBJECT\n"
                   "public:\n"
                   "    void texts(int n) { tr(\"%n entries skipped\", nullptr, n); }\n"
                   "};\n");
        code.close();
        QTemporaryDir tsDir;
        const QString ts = tsDir.filePath(QStringLiteral("shipped.ts"));
        QFile shipped(ts);
        QVERIFY(shipped.open(QIODevice::WriteOnly));
        // arg() with two strings fills %1 and %2 in one pass and leaves %n alone, so the %n in the
        // source and in the forms reaches the file unchanged.
        shipped.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                                     "<TS version=\"2.1\" language=\"%1\">\n"
                                     "<context><name>Fixture</name>\n"
                                     "<message numerus=\"yes\"><source>%n entries skipped</source>"
                                     "<translation>%2</translation></message>\n"
                                     "</context>\n</TS>\n")
                          .arg(language, forms)
                          .toUtf8());
        shipped.close();
        QString error;
        const QStringList missing = missingTranslations(src.path(), ts, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // The fixture has a single text, so the list is either empty or holds just that one.
        QCOMPARE(missing.isEmpty(), finished);
    }

    // English says one member and two members: each plural text of the
    // English file has a singular and a plural form of its own, and the
    // built file gives them for 1 and for other counts.
    void englishPluralsHaveBothForms()
    {
        QString error;
        const QList<TsMessage> messages =
            readTsMessages(QStringLiteral(KEL_SOURCE_DIR "/resources/translations/Kel_zh_EN.ts"), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QTranslator english;
        // The expected forms come from the .ts file and the actual ones from the compiled .qm. A
        // .ts file changed without building the translations again therefore fails here.
        QVERIFY(english.load(QStringLiteral("Kel_zh_EN.qm"), QStringLiteral(KEL_BIN_DIR "/Language")));
        QStringList alike;
        int plurals = 0;
        for (const TsMessage& m : messages) {
            if (!m.numerus)
                continue;
            ++plurals;
            // Kept in variables because the lambda passes pointers into these arrays, which have
            // to live as long as it is called.
            const QByteArray context = m.key.context.toUtf8();
            const QByteArray source = m.key.source.toUtf8();
            const QByteArray comment = m.key.comment.toUtf8();
            // Asks the translator itself, without installing it. The answer still contains %n,
            // which only QCoreApplication::translate() replaces by the number, so it can be
            // compared with the form in the .ts file directly.
            auto built = [&](int n) {
                return english.translate(context.constData(), source.constData(),
                                         comment.isEmpty() ? nullptr : comment.constData(), n);
            };
            // The size is tested first, as at(0) and at(1) need two forms. After that the built
            // file must give the first form for 1 and the second for 2 and for 0, since English
            // says "0 members".
            if (m.forms.size() != 2 || m.forms.at(0) == m.forms.at(1) || m.forms.join(QString()).contains("(s)")
                || built(1) != m.forms.at(0) || built(2) != m.forms.at(1) || built(0) != m.forms.at(1))
                alike.append(m.key.text());
        }
        // If the numerus flag were no longer read, the loop would skip every message and the list
        // would be empty for want of input.
        QVERIFY(plurals > 40);
        QVERIFY2(alike.isEmpty(), qPrintable(QStringLiteral("%1 English plural(s) without a singular and a plural "
                                                            "form of their own:\n")
                                                 .arg(alike.size())
                                             + alike.join(QLatin1Char('\n'))));
    }

    // No text of the program pastes a count beside a "(s)".
    void countedTextsArePlurals()
    {
        QString error;
        const QStringList found = countsWithoutPlural(QStringLiteral(KEL_SOURCE_DIR "/src"), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    // The check itself on small fixtures.
    void reportsCountsWithoutPlural_data()
    {
        // Each call is pasted as a statement into the fixture's method, whose int parameter n it
        // uses.
        QTest::addColumn<QByteArray>("call");
        QTest::addColumn<bool>("reported");
        QTest::newRow("count pasted in") << QByteArray("tr(\"Names sent to %1 unit(s).\").arg(n)") << true;
        QTest::newRow("count first") << QByteArray("tr(\"%1 of the %2 row(s) read\").arg(n).arg(n)") << true;
        QTest::newRow("localised count") << QByteArray("tr(\"%L1 row(s)\").arg(n)") << true;
        QTest::newRow("plural text") << QByteArray("tr(\"Names sent to %n unit(s).\", nullptr, n)") << false;
        // Holds both a "(s)" and a %1 and is still not reported: the n passed to tr() makes
        // lupdate mark the message as plural, which settles it.
        QTest::newRow("plural, count elsewhere") << QByteArray("tr(\"Sent to unit(s) %1.\", nullptr, n).arg(n)")
                                                 << false;
        QTest::newRow("no count") << QByteArray("tr(\"Choose the picture(s)\")") << false;
        QTest::newRow("count, no (s)") << QByteArray("tr(\"Seat %1\").arg(n)") << false;
    }

    void reportsCountsWithoutPlural()
    {
        QFETCH(QByteArray, call);
        QFETCH(bool, reported);
        QTemporaryDir src;
        QFile code(src.filePath(QStringLiteral("fixture.cpp")));
        QVERIFY(code.open(QIODevice::WriteOnly));
        code.write("#include <QObject>\n"
                   "class Fixture : public QObject\n"
                   "{\n"
                   "    Q_OBJECT\n"
                   "public:\n"
                   "    void texts(int n) { " + call + "; }\n"
                   "};\n");
        code.close();
        QString error;
        const QStringList found = countsWithoutPlural(src.path(), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Each row has one tr() call, so one report is the most there can be.
        QCOMPARE(found.size(), reported ? 1 : 0);
    }

    // The built translations answer every plural message for any count: a
    // form the compiled file lacks would show the English source.
    void pluralsTranslateForEveryCount()
    {
        QString error;
        // Starts from the texts in the code and not from the .ts file, so a plural added to the
        // code but not to the built translation is found too.
        const QHash<MessageKey, bool> found = textsInCode(QStringLiteral(KEL_SOURCE_DIR "/src"), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QTranslator chinese;
        QVERIFY(chinese.load(QStringLiteral("Kel_zh_CN.qm"), QStringLiteral(KEL_BIN_DIR "/Language")));
        QStringList untranslated;
        int plurals = 0;
        for (auto it = found.cbegin(); it != found.cend(); ++it) {
            // textsInCode returns no plural flag, so a %n in the source is taken as the sign of a
            // plural text.
            if (!it.key().source.contains(QLatin1String("%n")))
                continue;
            ++plurals;
            const QByteArray context = it.key().context.toUtf8();
            const QByteArray source = it.key().source.toUtf8();
            const QByteArray comment = it.key().comment.toUtf8();
            for (int n : {0, 1, 2, 7}) {
                const QString text =
                    chinese.translate(context.constData(), source.constData(),
                                      comment.isEmpty() ? nullptr : comment.constData(), n);
                // QTranslator::translate() gives an empty string when it has no answer. The
                // fallback to the source text belongs to QCoreApplication::translate(), which
                // would hide the gap.
                if (text.isEmpty())
                    untranslated.append(QStringLiteral("%1 (n = %2)").arg(it.key().text(), QString::number(n)));
            }
        }
        QVERIFY(plurals > 0);
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
    }

    // Qt names standard buttons itself; the shipped files carry those names
    // too, so a Chinese message box or button box does not say "OK".
    void standardButtonsSpeakTheLanguage_data()
    {
        // QMessageBox and QDialogButtonBox use the same value for the same standard button, so one
        // int per row serves both.
        QTest::addColumn<int>("button");
        QTest::newRow("OK") << int(QMessageBox::Ok);
        QTest::newRow("Cancel") << int(QMessageBox::Cancel);
        QTest::newRow("Yes") << int(QMessageBox::Yes);
        QTest::newRow("No") << int(QMessageBox::No);
        QTest::newRow("Close") << int(QMessageBox::Close);
        QTest::newRow("Save") << int(QMessageBox::Save);
    }

    void standardButtonsSpeakTheLanguage()
    {
        QFETCH(int, button);
        const auto which = QMessageBox::StandardButton(button);
        // Builds both boxes anew on each call, because a button gets its text when it is made; a
        // box made earlier could keep the text of another language.
        const auto shown = [which] {
            QMessageBox box;
            box.setStandardButtons(which);
            QDialogButtonBox buttons{QDialogButtonBox::StandardButtons(int(which))};
            const QString text = box.button(which)->text();
            // QVERIFY ends in a plain return, which a lambda returning a string cannot contain, so
            // a difference is handed back as part of the text.
            if (buttons.button(QDialogButtonBox::StandardButton(int(which)))->text() != text)
                return QStringLiteral("button box and message box differ: ") + text;
            return text;
        };
        // Taken before either translator is installed; the English file has to give exactly this
        // text.
        const QString plain = shown();
        for (const char* file : {"Kel_zh_CN.qm", "Kel_zh_EN.qm"}) {
            QTranslator translator;
            QVERIFY(translator.load(QStringLiteral(KEL_BIN_DIR "/Language/") + QLatin1String(file)));
            QCoreApplication::installTranslator(&translator);
            const QString text = shown();
            // Removed before the checks, as a failing check returns at once, and so that the next
            // round starts without it.
            QCoreApplication::removeTranslator(&translator);
            if (QLatin1String(file) == QLatin1String("Kel_zh_EN.qm")) {
                QCOMPARE(text, plain);
            } else {
                // The range 0x4e00 to 0x9fff is Unicode's main block of Chinese characters. One of
                // them is enough, as the text may also hold a Latin shortcut letter.
                bool chinese = false;
                for (QChar c : text)
                    chinese = chinese || (c.unicode() >= 0x4e00 && c.unicode() <= 0x9fff);
                QVERIFY2(chinese, qPrintable(text));
            }
        }
    }

    // Code that translates through a helper of its own (statistics reports
    // and sheets, workbook errors, dialogs without their own meta-object)
    // asks for texts under the context lupdate files them in.
    void runtimeContextsAreTheFilesContexts()
    {
        RecordingTranslator recorder;
        QCoreApplication::installTranslator(&recorder);

        // The records only give the reports something to work on. The calls below are made for the
        // texts they ask for, and their results are dropped.
        CSignRecord sign(QStringLiteral("Morning"), QStringLiteral("09:00"), 3);
        CVoteRecord vote(QStringLiteral("Motion"), QStringLiteral("09:30"), 0, false, 3);
        StatisticsReports::signReport(sign, QStringLiteral("09:00"));
        StatisticsExport::signLayout(sign, QStringLiteral("09:00"));
        // Goes through the modes 0, 1 and 2, so that a text asked for in only one of them is
        // recorded as well.
        for (int mode = 0; mode < 3; ++mode) {
            StatisticsReports::voteReport(vote, QStringLiteral("09:30"), mode);
            StatisticsExport::voteLayout(vote, QStringLiteral("09:30"), mode, false);
        }
        QString ignored;
        // The path names no workbook, so that opening it asks for an error text; the message
        // itself is not looked at.
        Workbook::open(m_dir.filePath(QStringLiteral("none.xlsx")), &ignored);
        {
            // Built for the texts their constructors ask for, and destroyed at the closing brace
            // while the recorder is still installed.
            CDlgEditVfd vfd;
            CDlgNetSetting net;
        }
        QCoreApplication::removeTranslator(&recorder);

        QString error;
        const QHash<MessageKey, bool> found = textsInCode(QStringLiteral(KEL_SOURCE_DIR "/src"), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QSet<QString> contexts;
        QSet<QString> sources;
        for (auto it = found.cbegin(); it != found.cend(); ++it) {
            contexts.insert(it.key().context);
            sources.insert(it.key().source);
        }
        QStringList unknown;
        for (const MessageKey& key : qAsConst(recorder.asked)) {
            // Qt's own widgets ask for their own texts, which are not ours.
            const bool ours = contexts.contains(key.context) || sources.contains(key.source);
            if (ours && !found.contains(key))
                unknown.append(key.text());
        }
        unknown.sort();
        // With next to nothing recorded the list of unknown texts would be empty without having
        // checked anything.
        QVERIFY(recorder.asked.size() > 20);
        QVERIFY2(unknown.isEmpty(), qPrintable(QStringLiteral("asked for under a context lupdate does not know:\n")
                                               + unknown.join(QLatin1Char('\n'))));
    }
};

// This main creates a QApplication, which the dialogs and message boxes in the tests need. The
// .moc include below is required because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
