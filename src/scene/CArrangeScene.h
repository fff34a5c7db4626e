#ifndef KEL_SCENE_CARRANGESCENE_H
#define KEL_SCENE_CARRANGESCENE_H

#include "scene/CActionHistory.h"

#include <QGraphicsScene>
#include <QList>
#include <QPointer>
#include <QProcess>
#include <QProgressDialog>
#include <QString>

class CArrangeHostItem;
class CArrangeItem;
class CArrangePDF;
class CArrangePixmap;
class CArrangeSeat;
class CArrangeRect;
class CArrangeEllipse;
class CArrangeStaticText;
class CArrangeDynamicText;
class CArrangeColumn;
class CArrangePrjPie;
class CArrangeText;
class CArrangeView;
class QSqlQuery;

class CArrangeScene : public QGraphicsScene
{
    Q_OBJECT
public:
    static constexpr int kSeatTableSize = 4000;

    explicit CArrangeScene(QObject* parent = nullptr);
    ~CArrangeScene() override;

    // Seat table
    void setSeatId(int id, CArrangeSeat* seat);
    CArrangeSeat* seatById(int id) const;
    void updateSeat(int id);
    void updateSeatToolTip(int id);

    // Add operations: each item is placed centred on the point.
    CArrangeSeat* addSeat(const QPointF& pt);
    CArrangeRect* addRect(const QPointF& pt);
    CArrangeEllipse* addEllipse(const QPointF& pt);
    CArrangeStaticText* addStaticText(const QPointF& pt);
    // The live items are also registered for live repaints.
    CArrangeDynamicText* addDynamicText(const QPointF& pt);
    CArrangeColumn* addColumn(const QPointF& pt);
    CArrangePrjPie* addPrjPie(const QPointF& pt);
    CArrangeHostItem* addHostItem(const QPointF& pt);
    CArrangePixmap* addPixmap(const QPointF& pt);
    CArrangePDF* addPDF(const QPointF& pt);
    CArrangeText* addText(const QPointF& pt);

    // Live items
    void addLiveItem(CArrangeItem* item);
    void updateLiveItems();
    // The listed items that still exist.
    QList<CArrangeItem*> liveItems() const;

    void displayAllSeatsMic();
    void displayAllSeatsSign();
    void displayAllSeatsVote();

    void saveScene(QSqlQuery* query);
    void saveItems(QSqlQuery* query);
    void saveSeatMemberInfo(QSqlQuery* query);

    void copyFrom(CArrangeScene* source);

    // The scene point under the middle of the view, as stored in SCENE_X/Y.
    static QPointF viewMiddle(const CArrangeView* view);

public Q_SLOTS:
    void sl_displaySeatMic();
    void sl_displaySeatTea();
    void sl_displaySeatSign();
    void sl_displaySeatVote();
    void sl_procFin(int exitCode, QProcess::ExitStatus status);

public:
    template <class T>
    T* placeCentred(T* item, const QPointF& pt)
    {
        addItem(item);
        item->setPos(pt.x() - item->width() / 2, pt.y() - item->height() / 2);
        return item;
    }

    void setDisplayMode(const QList<QGraphicsItem*>& items, int mode);

    CActionHistory m_history;
    int m_nSceneId;
    QString m_strName;
    CArrangeView* m_pView;
    CArrangeSeat* m_seats[kSeatTableSize];
    // Guarded: a deleted item's command may free a listed item, and the list
    // is never trimmed by edits.
    QList<QPointer<CArrangeItem>> m_liveItems;
    QProcess m_pdfProcess;
    QProgressDialog m_pdfProgress;
    int m_nPageKind;

    // Device keypads, each added centred on the scene point.
    class CArrangeKBCamera* addKBCamera(const QPointF& pt);
    class CArrangeKBProjection* addKBProjection(const QPointF& pt);
    class CArrangeKBDvd* addKBDvd(const QPointF& pt);
};

#endif
