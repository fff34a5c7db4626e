#ifndef KEL_SCENE_CARRANGESEAT_H
#define KEL_SCENE_CARRANGESEAT_H

#include "scene/CArrangeItem.h"
#include "scene/SeatLabels.h"

#include <QPixmap>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class COneRenderTemp;

// One delegate seat: the place of one conference unit, identified by its seat
// id (the unit id of the host's reports). In scene layout it shows the unit
// picture; in the meeting modes the live state chosen by its display mode.
class CArrangeSeat : public CArrangeItem
{
    Q_OBJECT
public:
    // What the painter reads of the running meeting for one seat.
    struct State {
        int workMode = USER_PROJECT;
        int displayMode = SEAT_DISPLAY_MIC;
        bool hasTemplate = true;
        bool unitEnabled = true;
        bool micEnabled = true;
        bool signEnabled = true;
        bool voteEnabled = true;
        bool teaEnabled = true;
        int unitType = 0;
        int micState = 1;
        int teaState = 0;
        bool isSigned = false;
        int voteKey = 0;
        bool secretVote = false;
        int voteMode = 0;
        bool micOverlay = false;
        bool teaOverlay = false;
        bool showSeatIdInMeeting = false;
        double levelOfDetail = 1.0;
    };

    // What one paint draws; icon indexes are those of the seat icon theme,
    // -1 for none.
    struct Choice {
        bool closeUp = false;
        int icon = -1;
        int keyNumber = 0; // drawn over the icon when not 0
        bool micMark = false;
        bool teaMark = false;
        bool label = false;
    };

    // What the seat's member gives its tooltip; all empty for an empty seat.
    struct MemberTexts {
        QString name;
        QString career;
        QString other;
    };

    // Where the seats read what the running meeting reports of them. The
    // program fills it once its subsystems exist; until then (and in a
    // scene on its own) every seat shows scene layout's picture of a
    // unit not enabled, with no member and no theme.
    struct Feed {
        Feed();
        // The seat's state as the neighbouring tables report it now.
        std::function<State(const CArrangeSeat& seat)> state;
        // The seat icon theme in use; null for none.
        std::function<COneRenderTemp*()> theme;
        // The picture shown for the seat's member: the photo or the default one.
        std::function<QString(int seatId)> photoPath;
        // The name under the seat: the member's, else the unit's own.
        std::function<QString(int seatId)> name;
        std::function<MemberTexts(int seatId)> memberTexts;
        // Whether the names are drawn under the seats.
        std::function<bool()> showNames;
    };
    static void setFeed(const Feed& feed);
    static const Feed& feed();

    CArrangeSeat();
    ~CArrangeSeat() override;

    CArrangeItem* duplicate() override;
    void copyTo(CArrangeItem* target) override;
    CArrangeItem* clone() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void save(QSqlQuery* query) override;

    void updateToolTip();

    // The seat's state as the neighbouring tables report it now.
    State currentState() const;
    // Pure choice of what to draw for a state.
    static Choice choose(const State& state);
    static int microphoneIcon(const State& state);
    static int teaIcon(const State& state);
    static int signIcon(const State& state);
    static int voteIcon(const State& state, int* keyNumber = nullptr);

    // What every seat of one paint compares its kept picture against, read
    // once for a whole page rather than once per seat.
    struct PaintConditions {
        int hints = -1;
        qreal dpr = 1.0;
        int fontSerial = -1;
        bool hasTheme = false;
        quint64 theme = 0;
    };
    static PaintConditions paintConditions(QPainter* painter);
    // The conditions of a page's paint with this painter, read once for all
    // its seats; null when the paint is over.
    static void setPageConditions(const QPainter* painter, const PaintConditions* conditions);

    // The picture the last paint put down and its place in device pixels,
    // when a paint under this transform and these conditions would put down
    // exactly that picture and nothing else (no selection marks, no names:
    // the caller knows those); null when the seat must paint itself.
    const QPixmap* keptPicture(const QTransform& world, const PaintConditions& conditions, bool namesShown,
                               QPointF* at) const;

    // Hands the seat its id label as made ahead (entry index of ahead); the
    // first paint adopts it when it was made for what that paint draws.
    // A label owed (one the seat drew straight onto the page) is adopted by
    // the first paint after it is made; the paints before draw it again.
    void expectLabelAhead(std::shared_ptr<SeatLabelsAhead> ahead, int index, bool owed = false);

    // The seats that drew their id label straight onto the page during a
    // paint, with what their pictures are to be made for. A view collects
    // them while it paints, and has the pictures made after the paint: the
    // first paint of a page then lays no picture out.
    struct OwedLabels {
        std::vector<CArrangeSeat*> seats;
        std::vector<SeatLabelsAhead::Request> requests;
        int hints = 0;
    };
    // Null stops the collecting; seats then make their picture in the paint.
    static void collectOwedLabels(OwedLabels* owed);
    // How many id labels paints have drawn themselves rather than adopting
    // one made ahead, over the program's run.
    static int labelsDrawnByPaint();
    // The family of the id label font and the count of its changes, as the
    // labels made ahead must match them.
    static int labelFontSerial();
    static QString labelFontFamily();

    // The tooltip text, members' texts escaped.
    QString toolTipHtml() const;
    // The picture shown for the seat's member: the photo or the default one.
    QString photoPath() const;
    // The name under the seat and in the close-up.
    QString displayName() const;
    // Where the name under the seat goes (item coordinates) and the name as
    // it shows there, cut to the seat's width.
    static constexpr double kNameGap = 1;
    QRectF nameBox() const;
    QString shownName() const;

    int m_nSeatId;
    int m_nDisplayMode;
    bool m_bTeaOverlay;
    bool m_bMicOverlay;

protected:
    bool sceneEvent(QEvent* event) override;

private:
    // The id label as this seat last drew it: device pixels for one size,
    // ratio and font, so that a repaint of the page blits it without laying
    // out the text or looking anything up.
    struct LabelPixmap {
        QPixmap pixmap;
        QRect box;
        QSize pixels;
        qreal dpr = 0;
        int seatId = -1;
        int fontSerial = -1;
        int hints = -1;
        bool redrawn = false; // drawn anew by the last paint
    };

    // The icon with the id label over it as one picture of device pixels:
    // a page of seats then puts down one picture per seat.
    struct FacePixmap {
        QPixmap pixmap;
        QPoint offset; // from the icon's device place to the picture's
        qint64 iconKey = 0;
        qint64 labelKey = 0;
        QPoint labelOffset; // from the icon's device place to the label's
    };

    // Readies the merged picture of an icon and the kept label at their
    // device places (ratio 1); false when they are to be drawn one by one.
    bool prepareFace(const QPixmap& icon, const QPoint& iconAt, const QPoint& labelAt);
    void dropFace();
    void paintLabel(QPainter* painter);
    // Where the id label goes in device space and how it is put down there.
    struct LabelPlace {
        QPointF at;
        QSize pixels;
        bool direct = false; // drawn from the glyphs, its picture owed
    };
    // Readies the kept label picture for this painter, or leaves it owed;
    // false when the label is drawn under the seat's transform instead.
    bool prepareLabel(QPainter* painter, const QTransform& world, qreal dpr, LabelPlace* place);
    void drawOwedLabel(QPainter* painter, const QTransform& world, const LabelPlace& place) const;
    void paintName(QPainter* painter);
    void paintCloseUp(QPainter* painter);

    // What the last paint put down and the conditions it was made for: a
    // repaint under the same ones (the page only scrolled, or nothing of the
    // seat changed) puts the same picture down again at once.
    struct PaintMemo {
        QPixmap picture; // the face, or the icon alone
        QPoint offset; // from the icon's device place to the picture's
        int icon = -1;
        bool label = false;
        int seatId = 0;
        double w = 0;
        double h = 0;
        qreal m11 = 0;
        qreal m22 = 0;
        qreal dpr = 0;
        int hints = -1;
        int fontSerial = -1;
        quint64 theme = 0;
    };
    bool paintFromMemo(QPainter* painter, const QTransform& world, const Choice& choice,
                       const PaintConditions& conditions);
    bool memoFits(const Choice& choice, const QTransform& world, const PaintConditions& conditions) const;
    // Where the kept picture goes in device space, as the full paint places it.
    QPointF memoPlace(const QTransform& world, qreal dpr) const;
    void keepMemo(QPainter* painter, const QTransform& world, const Choice& choice, const QPixmap& picture,
                  const QPoint& offset);

    LabelPixmap m_label;
    std::shared_ptr<SeatLabelsAhead> m_ahead;
    int m_nAheadIndex = -1;
    bool m_bAheadOwed = false;
    FacePixmap m_face;
    PaintMemo m_memo;
};

#endif
