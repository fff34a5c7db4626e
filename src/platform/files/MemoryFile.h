#ifndef KEL_PLATFORM_FILES_MEMORYFILE_H
#define KEL_PLATFORM_FILES_MEMORYFILE_H

#include <QByteArray>
#include <QString>

// An anonymous file in memory with a name, for writers that take only a
// file name (the PDF printer): they write there, and the bytes are then
// checked and written to the disk through SafeFileWriter. Nothing is left
// behind however the program ends, and a full disk cannot cut what the
// writer made without telling.
class MemoryFile
{
public:
    MemoryFile();
    ~MemoryFile();
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    bool isValid() const { return m_fd >= 0; }
    // The system's reason when it is not valid.
    QString errorString() const { return m_error; }
    // A name that opens this file.
    QString path() const;
    // What was written to it so far.
    QByteArray bytes() const;

private:
    int m_fd = -1;
    QString m_error;
};

#endif
