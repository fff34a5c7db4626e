#ifndef KEL_PLATFORM_WORKBOOK_WORKBOOKOPENING_H
#define KEL_PLATFORM_WORKBOOK_WORKBOOKOPENING_H

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <memory>

class Workbook;
class QWidget;

// Opens a workbook a person brought on a thread of its own, so the window
// keeps painting and answering the host while a large file is read. The
// call returns when the read is over; meanwhile the window takes no clicks
// or keys, and after a short delay a progress dialog shows whose Cancel
// gives up the read (null, cancelled set, nothing kept of it).
class WorkbookOpening
{
    Q_DECLARE_TR_FUNCTIONS(WorkbookOpening)

public:
    static std::unique_ptr<Workbook> open(QWidget* parent, const QString& path, QString* error,
                                          bool* cancelled = nullptr);

    // How long a read runs before its progress dialog shows (ms).
    static int showDelay();
    static void setShowDelay(int ms);
    // Runs on the reading thread just before the read: a test holds the
    // read there to see the window answer and to cancel it.
    using ReadHook = std::function<void()>;
    static ReadHook setReadHook(ReadHook hook);
    // Runs on the reading thread once the read is over, with its error
    // (empty when the workbook was read): a test sees there that a cancel
    // reached the read itself.
    using ReadEndHook = std::function<void(const QString& error)>;
    static ReadEndHook setReadEndHook(ReadEndHook hook);
};

#endif
