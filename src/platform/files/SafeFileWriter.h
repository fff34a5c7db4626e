#ifndef KEL_PLATFORM_FILES_SAFEFILEWRITER_H
#define KEL_PLATFORM_FILES_SAFEFILEWRITER_H

#include <QByteArray>
#include <QIODevice>
#include <QString>

// Writes a file that replaces another, so that the file is either replaced
// by a whole new one or left exactly as it was.
//
// The bytes go to a temporary file beside the target, without a name until
// it is whole where the file system allows, then under a hidden one. commit() calls
// the file done only after every write took all its bytes (the last, short
// ones included), the file is synced to the disk, its size on the disk is
// the size handed in and, for bytes given whole, it reads back as given;
// then it is renamed over the target and the folder is synced. Any failure
// removes the temporary file, leaves the target as it was and keeps the
// system's own reason ("No space left on device") as the error text.
//
// QSaveFile alone is not enough: Qt 6.4's commit() returns true when the
// final flush of its buffer is short, so a full disk leaves a cut file in
// place of the good one.
class SafeFileWriter : public QIODevice
{
    Q_OBJECT
public:
    explicit SafeFileWriter(const QString& target, QObject* parent = nullptr);
    // A file never committed is removed; the target stays as it was.
    ~SafeFileWriter() override;

    // Makes the temporary file; false with the reason when it cannot.
    bool open();
    bool open(OpenMode mode) override;
    // Calls the file done and puts it in place of the target (see above).
    bool commit();
    // Drops what was written; the target stays as it was.
    void discard();

    bool isSequential() const override { return true; }

    // Whether the target existed when the write began (and is still there,
    // as it was, after a failure).
    bool targetExisted() const { return m_targetExisted; }

    // What a writer killed between naming its whole file and putting it in
    // place leaves behind: that file under its hidden name beside the target
    // (".members.xlsx.kel-part-Ab3dE6fG"). These remove such files in the
    // folder, those of the target named or, without a name, all of them
    // (recursive: in its sub-folders too, never through a link), unless a
    // writer still holds the file. The targets stay as they are: the last
    // write that was put in place. Returns the files removed.
    static QStringList clearLeftovers(const QString& folder, const QString& targetName = QString(),
                                      bool recursive = false);
    // Whether a file name is one of the hidden names this writer gives
    // (of that target, when one is named).
    static bool isLeftoverName(const QString& fileName, const QString& targetName = QString());

    // A folder's entries (a file named, renamed or removed in it), or a
    // file's bytes, reach the disk. False, with errno set, when they could
    // not; a file system that keeps nothing to sync counts as done.
    static bool syncFolder(const QString& folder);
    static bool syncFile(const QString& path);

    // Writes the bytes as the target, checked against them once on the disk.
    // False with the reason in error when the target could not be replaced;
    // targetExisted then tells whether a file was kept.
    static bool writeFile(const QString& target, const QByteArray& bytes, QString* error = nullptr,
                          bool* targetExisted = nullptr);

    // For tests: makes one system call of every writer fail, as a full or
    // broken disk would, until cleared.
    struct Fault
    {
        enum Call {
            None,
            Write,       // the write that reaches atByte stops there; the next one fails
            Flush,       // the write of what is left in the buffer at commit
            Sync,        // fsync of the file
            Close,       // close of the file
            Rename,      // the rename over the target
            Dropped,     // writes report every byte taken, but none past atByte arrives
            Altered,     // the byte at atByte arrives changed
            Killed,      // the process ends (exit code error) where the rename would come
        };
        Call call = None;
        qint64 atByte = 0;
        int error = 0;
        // When set, only files below this folder are written with the fault.
        QString folder;
    };
    static void setFault(const Fault& fault);
    static void clearFault() { setFault(Fault()); }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool finish(const QByteArray* expected);
    bool fail(int error, const QString& text = QString());
    bool nameUnnamed();
    bool writeOut(const char* data, qint64 size, bool finalFlush);
    qint64 systemWrite(const char* data, qint64 size, bool finalFlush);
    bool flushBuffer(bool finalFlush);
    bool readsBackAs(const QByteArray& bytes);
    void removeTemporary();

    QString m_target;     // as given
    QString m_finalPath;  // what is replaced: the target, or the file a link names
    QString m_tempPath;
    // The folder an unnamed file was made in; it gets its name only once it
    // is whole.
    QString m_unnamedIn;
    int m_fd = -1;
    qint64 m_written = 0;    // handed in
    qint64 m_onDisk = 0;     // taken by the system
    QByteArray m_buffer;
    Fault m_fault;           // as set when the file was opened
    bool m_failed = false;
    bool m_targetExisted = false;
};

#endif
