// The bare program the opening of kel is measured against: Qt Widgets only,
// a QMainWindow with an empty central widget shown maximised. It writes the
// same lines as kel does with KEL_STARTUP_MARKS set, by the same means: once
// its page (the central widget) has been painted, and on the next turn of the
// event loop, when it would answer the operator; then it ends.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>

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
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, [] {
                writeMark("painted");
                QTimer::singleShot(0, [] {
                    writeMark("answering");
                    std::_Exit(0);
                });
            });
        }
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    auto* page = new QWidget;
    window.setCentralWidget(page);
    PaintMark mark;
    page->installEventFilter(&mark);
    window.showMaximized();
    return app.exec();
}
