// The 97-2003 workbook reader over any bytes: it never reads outside them,
// and what it gives stays inside the bounds of a workbook read in.

#include "FuzzSupport.h"

#include "platform/workbook/Workbook.h"

#include <QByteArray>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Not a copy: a read past the input is a read past the fuzzer's buffer.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QList<Workbook::Sheet> sheets;
    QString error;
    // The document's property streams are read too.
    Workbook::Properties properties;
    const bool ok = WorkbookFormats::readXlsBytes(bytes, &sheets, &error, &properties);
    if (!ok && error.isEmpty())
        std::abort(); // a failure the operator would not be told about
    qint64 cells = 0;
    for (const Workbook::Sheet& s : sheets) {
        cells += s.cells.size();
        for (auto it = s.cells.cbegin(); it != s.cells.cend(); ++it) {
            if (it.key().first < 0 || it.key().first >= Workbook::kMaxRows || it.key().second < 0
                || it.key().second >= Workbook::kMaxColumns || it->text.size() > Workbook::kMaxTextLength)
                std::abort();
        }
    }
    if (cells > WorkbookFormats::kMaxCells)
        std::abort();
    return 0;
}
