#ifndef KEL_MEMBERS_MEMBERICONLOADER_H
#define KEL_MEMBERS_MEMBERICONLOADER_H

#include <QHash>
#include <QIcon>
#include <QImage>
#include <QList>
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
// waits for a decode. Only a few hundred icons keep their photo: beyond
// that, those farthest from the view go back to the placeholder and wait
// again, so scrolling through a hall holds a screenful's worth of photos,
// not the hall's.
class MemberIconLoader : public QObject
{
    Q_OBJECT
public:
    // Rows above and below the view, in view heights, decoded ahead.
    static constexpr double kMarginViews = 1.0;
    // Decodes queued or running at once; more wait on the GUI side, so a
    // quick scroll does not leave a queue of photos no longer in view.
    static constexpr int kMaxInFlight = 8;
    // Icons that keep their photo at once (about 13 MB of 90 x 120 pictures).
    static constexpr int kMaxIcons = 300;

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
    // Items showing their photo now.
    int iconsHeld() const { return int(m_held.size()); }
    // How many icons keep their photo (tests make it small).
    void setMaxIcons(int count) { m_nMaxIcons = qMax(1, count); }

Q_SIGNALS:
    // Photos were put on items (for those who wait for a screen to fill).
    void si_iconsSet();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void schedule();
    void startInView();
    void deliver(quint64 ticket, const QImage& image);
    // Puts the photos farthest from the view back to waiting until no more
    // than three quarters of the icons allowed keep theirs; those in view
    // or near it stay.
    void dropFarthest(const QRect& ahead);
    QRect aheadOfView() const;

    QListWidget* m_pList;
    std::function<QImage(const QString&)> m_decode;
    QThreadPool m_pool;
    QTimer m_schedule;
    QHash<quint64, QPersistentModelIndex> m_inFlight;
    QList<QPersistentModelIndex> m_held;
    int m_nMaxIcons = kMaxIcons;
    quint64 m_nNextTicket = 1;
    int m_nInFlight = 0;
    int m_nStarted = 0;
    int m_nWaiting = 0;
};

#endif
