#ifndef KEL_MEMBERS_MEMBERPHOTOCOPIES_H
#define KEL_MEMBERS_MEMBERPHOTOCOPIES_H

#include <QCoreApplication>
#include <QString>

#include <memory>
#include <vector>

class QTemporaryDir;
class QWidget;

// Pictures on their way into the photo folder as JPEG files, many at once.
// Each is read, encoded and written through the checked writer (every
// write counted, the file synced and read back) on worker threads, into a
// hidden folder of its own inside the photo folder; nothing else of the
// photo folder changes until a copy is placed under its name there, on the
// window's thread, once the import takes it. Copies not placed go with the
// object, so a cancelled or failed import leaves the photo folder as it was.
class MemberPhotoCopies
{
    Q_DECLARE_TR_FUNCTIONS(MemberPhotoCopies)

public:
    enum class State { Waiting, Written, Unreadable, Unwritten, Placed };

    MemberPhotoCopies();
    ~MemberPhotoCopies();
    MemberPhotoCopies(const MemberPhotoCopies&) = delete;
    MemberPhotoCopies& operator=(const MemberPhotoCopies&) = delete;

    // A picture to copy; returns its number.
    int add(const QString& source);
    int count() const { return int(m_copies.size()); }

    // Copies every picture beside the window, with the progress dialog and
    // its Cancel (WorkProgress). False when cancelled: nothing is kept.
    bool run(QWidget* parent, const QString& title);

    State state(int copy) const { return m_copies.at(size_t(copy)).state; }
    // Why a copy is Unwritten: the system's reason.
    QString error(int copy) const { return m_copies.at(size_t(copy)).error; }

    // Gives a written copy its name in the photo folder through PhotoFolder:
    // base + ".jpg", or base + "(n).jpg" with the first free n (base gets
    // "(n)"). False (the copy Unwritten, with the reason) when the file could
    // not be put there.
    bool place(int copy, QString& base);
    // After the copies are placed: their names are synced to the disk once.
    void syncFolder() const;

    // What the progress dialog says of the steps after the copies: the
    // copies placed under their names, the members added or given their
    // photos, the seats shown anew.
    static QString namingLabel();
    static QString addingLabel();
    static QString seatingLabel();

    // Worker threads (at least 1); the default suits the machine.
    static int threads();
    static void setThreads(int count);

private:
    struct Copy
    {
        QString source;
        State state = State::Waiting;
        QString error;
    };

    bool makeStage();
    QString stagedPath(int copy) const;
    void copyOne(int copy);
    void dropWritten();

    std::vector<Copy> m_copies;
    std::unique_ptr<QTemporaryDir> m_pStage;
    QString m_strStageError;
};

#endif
