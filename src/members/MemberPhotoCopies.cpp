#include "members/MemberPhotoCopies.h"

#include "scene/SceneGlobals.h"
#include "members/PhotoFolder.h"
#include "platform/files/SafeFileWriter.h"
#include "platform/widgets/WorkProgress.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

Q_DECLARE_LOGGING_CATEGORY(lcPhotos)

namespace {

int g_threads = 0;

QString systemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}


}

MemberPhotoCopies::MemberPhotoCopies() = default;

MemberPhotoCopies::~MemberPhotoCopies() = default;

int MemberPhotoCopies::threads()
{
    if (g_threads > 0)
        return g_threads;
    // Decoding and encoding keep the cores busy; each file's sync waits on
    // the disk, and syncs made together cost the disk about one.
    return qBound(2, QThread::idealThreadCount(), 8);
}

void MemberPhotoCopies::setThreads(int count)
{
    g_threads = qMax(0, count);
}

int MemberPhotoCopies::add(const QString& source)
{
    m_copies.push_back({source, State::Waiting, QString()});
    return int(m_copies.size()) - 1;
}

bool MemberPhotoCopies::makeStage()
{
    if (m_pStage)
        return m_pStage->isValid();
    // Inside the photo folder, so that placing a copy is a rename; hidden,
    // so that no listing of the folder (nor a package of it) takes it for
    // a photo should the program end before the copies are placed.
    m_pStage = std::make_unique<QTemporaryDir>(g_strPhotoDir + QStringLiteral(".kel-new-XXXXXX"));
    if (!m_pStage->isValid()) {
        m_strStageError = m_pStage->errorString();
        qCWarning(lcPhotos) << "no folder to write new photos in:" << m_strStageError;
        return false;
    }
    return true;
}

QString MemberPhotoCopies::stagedPath(int copy) const
{
    return m_pStage->path() + QStringLiteral("/%1.jpg").arg(copy);
}

void MemberPhotoCopies::copyOne(int copy)
{
    Copy& c = m_copies[size_t(copy)];
    QImageReader reader(c.source);
    reader.setDecideFormatFromContent(true);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        c.state = State::Unreadable;
        return;
    }
    // Encoded in memory and written through the checked writer: a disk that
    // fills up leaves no cut photo behind a member.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "JPG");
        if (!writer.write(picture)) {
            c.state = State::Unwritten;
            c.error = writer.errorString();
            return;
        }
    }
    QString error;
    if (!SafeFileWriter::writeFile(stagedPath(copy), bytes, &error)) {
        c.state = State::Unwritten;
        c.error = error;
        return;
    }
    c.state = State::Written;
}

bool MemberPhotoCopies::run(QWidget* parent, const QString& title)
{
    int waiting = 0;
    for (const Copy& c : m_copies)
        if (c.state == State::Waiting)
            ++waiting;
    if (waiting == 0)
        return true;
    if (!makeStage()) {
        for (Copy& c : m_copies)
            if (c.state == State::Waiting)
                c = {c.source, State::Unwritten, m_strStageError};
        return true;
    }
    std::vector<int> todo;
    todo.reserve(size_t(waiting));
    for (int i = 0; i < count(); ++i)
        if (m_copies[size_t(i)].state == State::Waiting)
            todo.push_back(i);
    const bool done = WorkProgress::run(
        parent, title, tr("Copying the pictures into the photo folder"), waiting,
        [this, &todo](WorkProgress::Control& control) {
            std::atomic_int next{0};
            QThreadPool pool;
            const int workers = qMin(threads(), int(todo.size()));
            pool.setMaxThreadCount(workers);
            for (int w = 0; w < workers; ++w) {
                pool.start([this, &todo, &next, &control] {
                    for (;;) {
                        if (control.cancelled())
                            return;
                        const int at = next.fetch_add(1);
                        if (at >= int(todo.size()))
                            return;
                        copyOne(todo[size_t(at)]);
                        control.advance();
                    }
                });
            }
            pool.waitForDone();
            // Writers side by side share the last room of a disk that fills
            // up, and may all fail where one after the other some would
            // have fitted: those that failed are tried again alone.
            for (int i : todo) {
                if (control.cancelled())
                    return;
                if (m_copies[size_t(i)].state == State::Unwritten)
                    copyOne(i);
            }
        });
    if (!done) {
        dropWritten();
        return false;
    }
    return true;
}

void MemberPhotoCopies::dropWritten()
{
    // The hidden folder goes with every copy in it.
    m_pStage.reset();
    for (Copy& c : m_copies)
        c = {c.source, State::Waiting, QString()};
}

bool MemberPhotoCopies::place(int copy, QString& base)
{
    Copy& c = m_copies[size_t(copy)];
    if (c.state != State::Written || !m_pStage)
        return false;
    int error = 0;
    QString name;
    if (!PhotoFolder::instance().placeNew(stagedPath(copy), base, &name, &error)) {
        c.state = State::Unwritten;
        c.error = systemText(error);
        qCWarning(lcPhotos) << "a new photo could not be placed for" << base << c.error;
        return false;
    }
    c.state = State::Placed;
    return true;
}

void MemberPhotoCopies::syncFolder() const
{
    // Each copy was synced where it was written; its new name must survive
    // a power cut too, and the journal that names it.
    PhotoFolder::instance().syncFolder();
}

QString MemberPhotoCopies::namingLabel()
{
    return tr("Naming the photos in the photo folder");
}

QString MemberPhotoCopies::addingLabel()
{
    return tr("Adding the members");
}

QString MemberPhotoCopies::seatingLabel()
{
    return tr("Showing the members on their seats");
}
