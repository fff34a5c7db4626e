/*
 * Runs the converter as a separate process and judges it by what can be seen from outside: exit
 * code, exit status, standard error and the picture files left in the output folder. The input
 * PDFs are written to a temporary folder for each run, and an encrypted one is assembled here byte
 * by byte. A good input must give exit code 0 and one numbered file per page; a refused input must
 * still end normally, with a nonzero code and a message. The tests share no state, so they can run
 * in any order.
 */
#include "support/TestPdf.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct RunResult
{
    // These defaults stand when the process never starts: -1 is not the 0 of a success, and
    // CrashExit fails the checks for a normal exit, so such a run passes neither as a conversion
    // nor as a refusal.
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QString stdErr;
};

RunResult runConverter(const QStringList& args)
{
    QProcess process;
    process.start(KelTest::converterProgram(), args);
    RunResult r;
    if (!process.waitForStarted(10000))
        return r;
    process.waitForFinished(60000);
    r.exitCode = process.exitCode();
    r.status = process.exitStatus();
    r.stdErr = QString::fromLocal8Bit(process.readAllStandardError());
    return r;
}

QStringList pageFiles(const QString& folder)
{
    // Sorting by name puts the zero-padded names in page order, so the result compares directly
    // with a literal list. A folder that does not exist gives an empty list.
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// RC4 encrypts and decrypts with the same operation, and the output is as long as the data. The
// key must not be empty, because its size is used as a divisor.
QByteArray rc4(const QByteArray& key, const QByteArray& data)
{
    unsigned char s[256];
    for (int i = 0; i < 256; ++i)
        s[i] = static_cast<unsigned char>(i);
    // Key setup: the key repeats over the 256 steps, so with a 5-byte key step 7 uses key[2].
    // Masking with 0xFF keeps j inside the table.
    for (int i = 0, j = 0; i < 256; ++i) {
        j = (j + s[i] + static_cast<unsigned char>(key[i % key.size()])) & 0xFF;
        std::swap(s[i], s[j]);
    }
    QByteArray out(data.size(), '\0');
    for (int n = 0, i = 0, j = 0; n < data.size(); ++n) {
        i = (i + 1) & 0xFF;
        j = (j + s[i]) & 0xFF;
        std::swap(s[i], s[j]);
        out[n] = char(static_cast<unsigned char>(data[n]) ^ s[(s[i] + s[j]) & 0xFF]);
    }
    return out;
}

// A one-page PDF under the standard security handler (40-bit RC4) that opens
// only with the user password "secret".
QByteArray encryptedPdf()
{
    const QByteArray pad = QByteArray::fromHex("28BF4E5E4E758A4164004E56FFFA01082E2E00B6D0683E802F0CA9FE6453697A");
    // Brings a password to exactly 32 bytes: "secret" keeps its 6 and is followed by the first 26
    // of pad.
    auto padded = [&pad](const QByteArray& pw) { return (pw + pad).left(32); };
    const QByteArray id = QByteArray::fromHex("0123456789abcdef0123456789abcdef");
    const qint32 permissions = -4;
    const QByteArray ownerKey = QCryptographicHash::hash(padded("owner"), QCryptographicHash::Md5).left(5);
    // The owner entry has to exist before the file key, which hashes it.
    const QByteArray o = rc4(ownerKey, padded("secret"));
    // The permissions go into the hash low byte first: -4 is 0xFFFFFFFC, which gives FC FF FF FF.
    QByteArray p(4, '\0');
    for (int i = 0; i < 4; ++i)
        p[i] = char((quint32(permissions) >> (8 * i)) & 0xFF);
    // A reader repeats this hash from the password and the entries in the file, so the order of
    // the parts is fixed and o, permissions and id must equal what is written below.
    const QByteArray fileKey = QCryptographicHash::hash(padded("secret") + o + p + id, QCryptographicHash::Md5).left(5);
    const QByteArray u = rc4(fileKey, pad);

    // An object's number is its position plus one; the trailer relies on that when it names 1 as
    // the catalog and 4 as the encryption dictionary.
    QList<QByteArray> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] >>",
        "<< /Filter /Standard /V 1 /R 2 /O <" + o.toHex() + "> /U <" + u.toHex() + "> /P "
            + QByteArray::number(permissions) + " >>",
    };
    QByteArray pdf = "%PDF-1.4\n";
    QList<int> offsets;
    for (int i = 0; i < objects.size(); ++i) {
        // Taken before the object is appended, so it points at the object's number. The first is
        // 9, the length of the header line.
        offsets.append(pdf.size());
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects.at(i) + "\nendobj\n";
    }
    const int xref = pdf.size();
    // The count includes the free entry 0, so four objects give 5. Each entry must be exactly 20
    // bytes, which is why a space precedes the newline.
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (int off : offsets)
        pdf += QByteArray::number(off).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R /Encrypt 4 0 R /ID [<"
        + id.toHex() + "> <" + id.toHex() + ">] >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

}

class TestPdfConverter : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // A failure here makes Qt Test skip the remaining tests, so a missing program is reported
        // once.
        QVERIFY2(QFile::exists(KelTest::converterProgram()), "the converter is built beside the program");
    }

    void writesOnePicturePerPage()
    {
        QTemporaryDir dir;
        // The space in the name checks that the path reaches the converter as one argument.
        const QString pdf = dir.filePath("two pages.pdf");
        QVERIFY(KelTest::writeTestPdf(pdf, 2));
        const QString cfg = dir.filePath("bmpRc");
        const QString out = dir.filePath("17");
        QVERIFY(QDir().mkpath(out));

        const RunResult r = runConverter({"-r", "180", "-cfg", cfg, pdf, out});
        QCOMPARE(r.status, QProcess::NormalExit);
        QVERIFY2(r.exitCode == 0, qPrintable(r.stdErr));
        QCOMPARE(pageFiles(out), QStringList({"0001.ppm", "0002.ppm"}));

        for (int page = 1; page <= 2; ++page) {
            QImage image(QDir(out).filePath(QString::asprintf("%04d.ppm", page)), "PPM");
            QVERIFY(!image.isNull());
            // A4 at 180 dots per inch.
            QVERIFY(qAbs(image.width() - 1488) <= 2);
            // At 180/72 pixels per point, 842 points make 2105 pixels and 595 make 1487.5; the
            // tolerance of 2 absorbs the rounding.
            QVERIFY(qAbs(image.height() - 2105) <= 2);
            // Each page carries its own mark, so the order of the files is
            // the order of the pages.
            for (int mark = 1; mark <= 2; ++mark) {
                // The mark's rectangle is in fractions of the page, so it is scaled by the
                // picture's real size.
                const QRectF m = KelTest::testPdfMarkRect(mark);
                const QPoint centre(int((m.x() + m.width() / 2) * image.width()),
                                    int((m.y() + m.height() / 2) * image.height()));
                const bool dark = qGray(image.pixel(centre)) < 64;
                // Both marks are probed on both pages: page 1 must be dark at mark 1 and light at
                // mark 2, so swapped or repeated pages fail.
                QCOMPARE(dark, mark == page);
            }
        }
    }

    void createsAMissingOutputFolder()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("one.pdf");
        QVERIFY(KelTest::writeTestPdf(pdf, 1));
        // Two levels are missing here, so creating only the last one would not be enough.
        const QString out = dir.filePath("pdf/23");
        const RunResult r = runConverter({"-r", "180", "-cfg", dir.filePath("bmpRc"), pdf, out});
        QVERIFY2(r.exitCode == 0, qPrintable(r.stdErr));
        QCOMPARE(pageFiles(out), QStringList({"0001.ppm"}));
    }

    void refusesWhatItCannotConvert_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("message");
        QTest::newRow("broken file") << QByteArray("%PDF-1.4\nthis is not a document\n%%EOF\n") << true
                                     << "not a readable PDF";
        // Every row is stored under the same .pdf name, so the refusal has to come from the
        // content.
        QTest::newRow("picture named .pdf") << QByteArray::fromHex("89504E470D0A1A0A0000") << true
                                            << "not a readable PDF";
        QTest::newRow("empty file") << QByteArray() << true << "not a readable PDF";
        // The content is the same as in the row above; only the exists flag tells a missing file
        // from an empty one, and the expected message differs.
        QTest::newRow("missing file") << QByteArray() << false << "cannot read";
        QTest::newRow("encrypted") << encryptedPdf() << true << "encrypted";
    }

    void refusesWhatItCannotConvert()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString pdf = dir.filePath("input.pdf");
        // The file object ends with this block, which flushes and closes the file before the
        // converter reads it.
        if (exists) {
            QFile f(pdf);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        const QString out = dir.filePath("out");
        QVERIFY(QDir().mkpath(out));
        const RunResult r = runConverter({"-r", "180", "-cfg", dir.filePath("bmpRc"), pdf, out});
        // Tells a deliberate refusal from a crash, which could also leave a nonzero code.
        QCOMPARE(r.status, QProcess::NormalExit);
        QVERIFY(r.exitCode != 0);
        QVERIFY2(r.stdErr.contains(message), qPrintable(r.stdErr));
        QVERIFY(pageFiles(out).isEmpty());
    }

    void rejectsABadCommandLine_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("nothing") << QStringList();
        QTest::newRow("no output folder") << QStringList({"-r", "180", "a.pdf"});
        // Both paths are present, and -r comes last with nothing after it to take as its value.
        QTest::newRow("resolution missing") << QStringList({"a.pdf", "out", "-r"});
        QTest::newRow("resolution not a number") << QStringList({"-r", "many", "a.pdf", "out"});
    }

    void rejectsABadCommandLine()
    {
        QFETCH(QStringList, args);
        const RunResult r = runConverter(args);
        QCOMPARE(r.status, QProcess::NormalExit);
        QVERIFY(r.exitCode != 0);
        QVERIFY(!r.stdErr.isEmpty());
    }
};

QTEST_MAIN(TestPdfConverter)
#include "tst_pdfconverter.moc"
