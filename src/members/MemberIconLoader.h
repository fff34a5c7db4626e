#ifndef KEL_MEMBERS_MEMBERICONLOADER_H
#define KEL_MEMBERS_MEMBERICONLOADER_H

#include "members/CMember.h"

#include <QHash>
#include <QIcon>
#include <QIdentityProxyModel>
#include <QImage>
#include <QList>
#include <QThreadPool>
#include <QTimer>

#include <functional>

class MemberListModel;
class QListView;

// The member list as one view of the member dialogs shows it, with each
// member's photo as its icon: a member shows a placeholder until its row
// comes into view (or near it), then its photo is decoded at icon size off
// the GUI thread and shown when ready. The view is handed this model over
// the one member list model; a hall of members opens at once, and scrolling
// never waits for a decode. Only a few hundred icons keep their photo:
// beyond that, those farthest from the view go back to the placeholder and
// wait again, so scrolling through a hall holds a screenful's worth of
// photos, not the hall's. Photos follow their members, not rows.
class MemberIconLoader : public QIdentityProxyModel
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

    // Shows the members in the view: the view's model from now on.
    MemberIconLoader(MemberListModel* members, QListView* view);
    // Waits for the decode running (at most one photo per thread); nothing
    // reaches the view after that.
    ~MemberIconLoader() override;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    MemberListModel* members() const { return m_pMembers; }
    // The icon the row shows now: the photo, the placeholder, or none for a
    // member without a photo file.
    QIcon iconAt(int row) const;
    static QIcon placeholder();

    // What turns a path into the icon's picture, run on the pool's threads
    // (tests slow it down or hold it).
    void setDecoder(std::function<QImage(const QString&)> decode) { m_decode = std::move(decode); }

    // Decodes started so far, and whether none is waiting or running.
    int decodesStarted() const { return m_nStarted; }
    bool isIdle() const { return m_nInFlight == 0 && !m_schedule.isActive(); }
    // Members still waiting for their photo, in view or not.
    int waitingItems() const;
    // Members showing their photo now.
    int iconsHeld() const { return int(m_held.size()); }
    // How many icons keep their photo (tests make it small).
    void setMaxIcons(int count) { m_nMaxIcons = qMax(1, count); }

Q_SIGNALS:
    // Photos were put on rows (for those who wait for a screen to fill).
    void si_iconsSet();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class State { Waiting, InFlight, Held };
    struct Photo
    {
        QString path;
        State state = State::Waiting;
        QIcon icon;
    };

    void watchRows(int first, int last);
    void forgetRows(int first, int last);
    void rewatchAll();
    void schedule();
    void startInView();
    void deliver(MemberKey key, const QString& path, const QImage& image);
    // Puts the photos farthest from the view back to waiting until no more
    // than three quarters of the icons allowed keep theirs; those in view
    // or near it stay.
    void dropFarthest(const QRect& ahead);
    QRect aheadOfView() const;
    void showRowOf(MemberKey key);

    MemberListModel* m_pMembers;
    QListView* m_pView;
    std::function<QImage(const QString&)> m_decode;
    QThreadPool m_pool;
    QTimer m_schedule;
    QHash<MemberKey, Photo> m_photos;
    QList<MemberKey> m_held;
    int m_nMaxIcons = kMaxIcons;
    int m_nInFlight = 0;
    int m_nStarted = 0;
};

#endif
