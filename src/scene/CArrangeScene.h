#ifndef KEL_SCENE_CARRANGESCENE_H
#define KEL_SCENE_CARRANGESCENE_H

#include "scene/CActionHistory.h"

#include <QGraphicsScene>
#include <QList>
#include <QPointer>
#include <QProcess>
#include <QProgressDialog>
#include <QString>

#include <memory>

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
    // Every seat shows the mode (ESeatDisplayMode) without an undo step: the
    // page following a run of the hall rather than an edit of the operator.
    void followRunOnAllSeats(int mode);

    void saveScene(QSqlQuery* query);
    void saveItems(QSqlQuery* query);
    void saveSeatMemberInfo(QSqlQuery* query);

    void copyFrom(CArrangeScene* source);

    // The scene point under the middle of the view, as stored in SCENE_X/Y.
    static QPointF viewMiddle(const CArrangeView* view);

    // Whether seats that would put down the same picture as at their last
    // paint have it put down here, one after the other under one transform
    // (the default); off, every seat paints itself as any other item does.
    void setSeatPictures(bool on) { m_bSeatPictures = on; }
    bool seatPictures() const { return m_bSeatPictures; }
    // How many seats the last draw put down as kept pictures.
    int seatPicturesDrawn() const { return m_nSeatPicturesDrawn; }

public Q_SLOTS:
    void sl_displaySeatMic();
    void sl_displaySeatTea();
    void sl_displaySeatSign();
    void sl_displaySeatVote();
    void sl_procFin(int exitCode, QProcess::ExitStatus status);

    // Settings dialogs of the selection's context menus. Each opens the
    // dialog of its subsystem, which reads the current selection itself and
    // records its change (CArrangeScene_PropSlots.cpp).
    void sl_prop_pos();
    void sl_prop_size();
    void sl_prop_border();
    void sl_prop_color();
    void sl_prop_textfont();
    void sl_prop_dynamicType();
    void sl_prop_column();
    void sl_prop_Prjpie();
    void sl_prop_seatID();
    void sl_prop_sortID();
    void sl_prop_sign();
    void sl_prop_vote();
    void sl_prop_hostbase();
    void sl_prop_hostdetail();
    void sl_prop_hostnet();
    void sl_prop_micMessage();
    void sl_prop_seatConfig();
    void sl_Prop_setVFD();
    void sl_prop_micDownloadData();
    void sl_prop_micLinkMember();
    void sl_prop_micLinkMembers();
    void sl_prop_elescreenIP();
    void sl_prop_elescreenText();
    void sl_prop_KBCamera();
    void sl_prop_KBDVD();
    void sl_prop_KBProjection();
    void sl_prop_buttonText();
    void sl_prop_buttonTextColor();
    void sl_prop_buttonFont();
    void sl_prop_buttonMacro();
    void sl_prop_settext();
    void sl_prop_staticText();

    // Commands for the selected seats (of the current scene) and name plates
    // (of this scene), sent in selection order.
    void sl_prop_micOpen();
    void sl_prop_micClose();
    void sl_Prop_sendTeaRequest();
    void sl_prop_setSignIn();
    void sl_prop_elescreenOpen();
    void sl_prop_elescreenClose();

    // Pictures and PDF documents for the selected items
    // (CArrangeScene_Import.cpp).
    void sl_prop_loadpix();
    void sl_prop_buttonPhoto();
    void sl_prop_importPDF();

public:
    // The selected items in the order they were selected; items selected
    // together (a rubber band) keep the scene's order among themselves.
    QList<QGraphicsItem*> selectedItemsInOrder() const;

    // Removes every file of the folder and of its sub-folders; the folders
    // stay.
    static void clearFolder(QString folder);
    static QString pictureSuffix(const QString& path);

    // The PDF converter program; tests point it at the one they built.
    static QString pdfConverter();
    static void setPdfConverter(const QString& program);

    // Switches a name plate's display on (1) or off (0); the name-plate
    // link fills this with CEtextHost::sendDisplaySwitch.
    static void etextDisplaySwitch(const QString& ip, int nOn);

protected:
    // Views with indirect painting, render() and printing all draw through
    // here, in stacking order.
    void drawItems(QPainter* painter, int numItems, QGraphicsItem* items[], const QStyleOptionGraphicsItem options[],
                   QWidget* widget = nullptr) override;

private Q_SLOTS:
    void trackSelectionOrder();
    void pdfProcessError(QProcess::ProcessError error);

private:
    // Copies the chosen picture into the image folder of the mode; empty
    // (reported) when it could not be copied or nothing was chosen.
    QString importPicture();
    void finishPdfImport(bool converted, const QString& failure);

    QList<QPointer<CArrangeItem>> m_selectionOrder;
    // The items and document of the conversion that runs.
    QList<QPointer<CArrangeItem>> m_pdfTargets;
    QString m_strPdfRunning;
    QString m_strPdfPageFolder;
    bool m_bSeatPictures = true;
    int m_nSeatPicturesDrawn = 0;

public:
    template <class T>
    T* placeCentred(T* item, const QPointF& pt)
    {
        addItem(item);
        item->setPos(pt.x() - item->width() / 2, pt.y() - item->height() / 2);
        return item;
    }

    // Sets the seats' mode; returns the modes before and after of each seat.
    void setDisplayMode(const QList<QGraphicsItem*>& items, int mode);
    void applyDisplayMode(const QList<QGraphicsItem*>& items, int mode, QMap<QGraphicsItem*, int>& oldModes,
                          QMap<QGraphicsItem*, int>& newModes);

    CActionHistory m_history;
    int m_nSceneId;
    QString m_strName;
    CArrangeView* m_pView;
    CArrangeSeat* m_seats[kSeatTableSize];
    // Guarded: a deleted item's command may free a listed item, and the list
    // is never trimmed by edits.
    QList<QPointer<CArrangeItem>> m_liveItems;
    QProcess m_pdfProcess;
    // The progress window of a PDF conversion, made by the first one: every
    // page making its own at once cost each page's opening a window layout.
    QProgressDialog& pdfProgress();
    std::unique_ptr<QProgressDialog> m_pdfProgress;
    int m_nPageKind;

    // Device keypads, each added centred on the scene point; null when the
    // devices have not registered the class.
    CArrangeItem* addKBCamera(const QPointF& pt);
    CArrangeItem* addKBProjection(const QPointF& pt);
    CArrangeItem* addKBDvd(const QPointF& pt);
};

#endif
