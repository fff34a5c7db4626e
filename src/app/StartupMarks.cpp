#include "app/StartupMarks.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace {

void writeMark(const char* moment)
{
    const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    std::printf("kel-mark %s %lld\n", moment, static_cast<long long>(now.count()));
    std::fflush(stdout);
}

class PaintMark : public QObject
{
public:
    explicit PaintMark(QWidget* page)
        : QObject(page)
    {
        page->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // The paint event comes before the widget paints; the line comes
            // once the whole window has been painted and shown.
            QTimer::singleShot(0, [] { writeMark("painted"); });
            deleteLater();
        }
        return false;
    }
};

} // namespace

namespace StartupMarks {

bool wanted()
{
    static const bool marks = qEnvironmentVariableIsSet("KEL_STARTUP_MARKS");
    return marks;
}

void watchFirstPaint(QWidget* page)
{
    if (wanted() && page)
        new PaintMark(page);
}

void answering()
{
    if (wanted())
        QTimer::singleShot(0, [] { writeMark("answering"); });
}

}
