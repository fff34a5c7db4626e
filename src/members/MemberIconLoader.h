#ifndef KEL_MEMBERS_MEMBERICONLOADER_H
#define KEL_MEMBERS_MEMBERICONLOADER_H

#include <QHash>
#include <QIcon>
#include <QImage>
#include <QObject>
#include <QPersistentModelIndex>
#include <QThreadPool>
#include <QTimer>

#include <functional>

class QListWidget;
class QListWidgetItem;

// Gives the photo icons of a member list their pictures while the operator
// looks at them: an item shows a placeholder until it comes into view (or
// near it), then its photo is decoded at icon size off the GUI thread and
// set when ready. A hall of members opens at once, and scrolling never
// waits for a decode.
class MemberIconLoader : public QObject
{
    Q_OBJECT
public:
    // Rows above and below the view, in view heights, decoded ahead.
    static constexpr double kMarginViews = 1.0;
    // Decodes queued or running at once; more wait on the GUI side, so a
    // quick scroll does not leave a queue of photos no longer in view.
    static constexpr int kMaxInFlight = 8;

    explicit MemberIconLoader(QListWidget* list);
    // Waits for the decode running (at most one photo per thread); nothing
    // reaches the list after that.
    ~MemberIconLoader() override;

    // The item shows the placeholder and gets the photo of the path when it
    // comes into view.
    void watch(QListWidgetItem* item, const QString& photoPath);
    static QIcon placeholder();

    // What turns a path into the icon's picture, run on the pool's threads
    // (tests slow it down or hold it).
    void setDecoder(std::function<QImage(const QString&)> decode) { m_decode = std::move(decode); }

    // Decodes started so far, and whether none is waiting or running.
    int decodesStarted() const { return m_nStarted; }
    bool isIdle() const { return m_nInFlight == 0 && !m_schedule.isActive(); }
    // Items still waiting for their photo, in view or not.
    int waitingItems() const { return m_nWaiting; }

Q_SIGNALS:
    // Photos were put on items (for those who wait for a screen to fill).
    void si_iconsSet();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void schedule();
    void startInView();
    void deliver(quint64 ticket, const QImage& image);

    QListWidget* m_pList;
    std::function<QImage(const QString&)> m_decode;
    QThreadPool m_pool;
    QTimer m_schedule;
    QHash<quint64, QPersistentModelIndex> m_inFlight;
    quint64 m_nNextTicket = 1;
    int m_nInFlight = 0;
    int m_nStarted = 0;
    int m_nWaiting = 0;
};

#endif
