#ifndef KEL_APP_CACTION_LOADTEMPLATE_H
#define KEL_APP_CACTION_LOADTEMPLATE_H

#include "members/CMemberAction.h"
#include "members/MemberStore.h"

#include <QBrush>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

class CArrangeItem;
class CArrangeScene;
class CArrangeSeat;
class CArrangeView;
class CMember;

// "Load Template": the scene layout carried into the meeting's main seat
// page, and the members and the units' name-card texts of the old meeting
// emptied, as one step. Undo brings back the page as it was (items, seat
// table, background, zoom, name, its entry in the page tree), the members on
// their seats and the texts; redo carries the layout in again. The items it
// holds stay alive while it can put them back; the members it holds as
// records.
class CAction_LoadTemplate : public CMemberAction
{
public:
    // What a page shows. Taken items are off the scene and owned here.
    struct PageContent
    {
        QList<QPointer<CArrangeItem>> items;
        QMap<int, QPointer<CArrangeSeat>> seats;
        QList<QPointer<CArrangeItem>> liveItems;
        QBrush background;
        int zoom = 150;
        QPointF centre;
        QString backgroundPicture;
        bool showSeatId = false;
        QString name;
        // The page tree's "Template" entry: its text and the page it opens.
        QString treeText;
        QPointer<CArrangeView> treeView;
    };

    // The meeting's members and the units' texts.
    struct People
    {
        bool taken = false;
        // Each member with its place, its seat number and whether the seat
        // table gave it the seat (a number it merely carries binds nobody on
        // undo).
        QList<MemberRecord> members;
        QStringList names;
        QStringList careers;
        QStringList others;
    };

    // Takes every item off the page, keeping them alive, and clears its seat
    // table and live items; the page's history goes first, as its commands
    // name those items.
    static PageContent takePage(CArrangeScene* scene);
    // Takes the members out of the list and off their seats, and empties the
    // units' texts. Member steps of other pages are dropped, as emptying the
    // member list does.
    static People takePeople();

    // The change is made; page is the main seat page that took the layout
    // (null when none did).
    CAction_LoadTemplate(CArrangeScene* page, const PageContent& before, const People& people);
    ~CAction_LoadTemplate() override;

    void redo() override;
    void undo() override;

private:
    static void putPage(CArrangeScene* scene, const PageContent& content);
    void swapPage();
    void swapTexts();
    void bringPeopleBack();
    void takePeopleAgain();

    QPointer<CArrangeScene> m_pPage;
    // The page content that is not on the page now.
    PageContent m_page;
    People m_people;
};

#endif
