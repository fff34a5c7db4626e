/*
 * Edits the name, position and seat info of the seats selected in the current scene. The
 * constructor builds the form and fills it through loadSeatInfo when exactly one seat is selected;
 * OK then writes the three texts to each selected seat. A seat's texts can live in two places, the
 * member bound to it and the unit data, so OK updates both, after noting the old texts for the
 * undo actions. The scene is looked up again on OK, so the selection at that moment counts.
 */
#include "members/CDlgEditVfd.h"

#include "host/CHost.h"
#include "host/CUnitDataOpt.h"
#include "host/HostGlobals.h"
#include "host/SelectedSeats.h"
#include "members/CAction_EditVDF.h"
#include "members/CAction_MemberInfo.h"
#include "members/CMember.h"
#include "members/CMemberInfo.h"
#include "members/CMemberMgr.h"
#include "members/MemberGlobals.h"
#include "scene/CArrangeSeat.h"
#include "scene/SceneGlobals.h"

#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMap>
#include <QPushButton>
#include <QCoreApplication>
#include <QVBoxLayout>

Q_DECLARE_LOGGING_CATEGORY(lcHost)

CDlgEditVfd::CDlgEditVfd(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QCoreApplication::translate("CDlgEditVfd", "Edit Card Display"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);

    // The widgets are made without a parent; the layouts hand them to the dialog, which then
    // deletes them.
    m_pNameLabel = new QLabel(QCoreApplication::translate("CDlgEditVfd", "Name:"));
    m_pPositionLabel = new QLabel(QCoreApplication::translate("CDlgEditVfd", "Position:"));
    m_pSeatInfoLabel = new QLabel(QCoreApplication::translate("CDlgEditVfd", "Seat Info:"));
    m_pName = new QLineEdit;
    m_pName->setFixedWidth(133);
    m_pPosition = new QLineEdit;
    m_pPosition->setFixedWidth(133);
    m_pSeatInfo = new QLineEdit;
    m_pOk = new QPushButton(QCoreApplication::translate("CDlgEditVfd", "OK"));
    m_pCancel = new QPushButton(QCoreApplication::translate("CDlgEditVfd", "Cancel"));

    auto* nameRow = new QHBoxLayout;
    nameRow->addStretch();
    nameRow->addWidget(m_pNameLabel);
    nameRow->addWidget(m_pName);
    auto* positionRow = new QHBoxLayout;
    positionRow->addStretch();
    positionRow->addWidget(m_pPositionLabel);
    positionRow->addWidget(m_pPosition);
    auto* infoRow = new QHBoxLayout;
    infoRow->addWidget(m_pSeatInfoLabel);
    infoRow->addWidget(m_pSeatInfo);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(m_pOk);
    buttonRow->addWidget(m_pCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(nameRow);
    layout->addLayout(positionRow);
    layout->addLayout(infoRow);
    layout->addLayout(buttonRow);

    connect(m_pOk, &QPushButton::clicked, this, &CDlgEditVfd::sl_ok);
    connect(m_pCancel, &QPushButton::clicked, this, &CDlgEditVfd::sl_close);
    // This has to come last, because it writes into the line edits created above.
    loadSeatInfo();
}

void CDlgEditVfd::loadSeatInfo()
{
    QGraphicsScene* scene = currentScene();
    if (!scene)
        return;
    const QList<QGraphicsItem*> selected = scene->selectedItems();
    // OK writes the fields as they stand to each selected seat, so with several seats a field left
    // empty clears that text on them all.
    if (selected.size() != 1)
        return; // several seats start from empty texts
    // The selection can hold scene items that are not seats; the cast gives null for those and the
    // fields stay empty.
    auto* seat = dynamic_cast<CArrangeSeat*>(selected.first());
    if (!seat)
        return;
    const int id = seat->m_nSeatId;
    // A bound member's texts take precedence; the unit data is the source only for a seat without
    // a member.
    if (CMember* member = g_pMemberMgr ? g_pMemberMgr->memberBySeat(id) : nullptr) {
        m_pName->setText(member->m_strName);
        m_pPosition->setText(member->m_strCareer);
        m_pSeatInfo->setText(member->m_strOther);
    } else if (g_pUnitDataOpt) {
        m_pName->setText(g_pUnitDataOpt->name(id));
        m_pPosition->setText(g_pUnitDataOpt->career(id));
        m_pSeatInfo->setText(g_pUnitDataOpt->other(id));
    }
}

void CDlgEditVfd::sl_ok()
{
    const QString name = m_pName->text();
    const QString position = m_pPosition->text();
    const QString seatInfo = m_pSeatInfo->text();
    QGraphicsScene* scene = currentScene();
    // Returning before close() keeps the dialog open with the typed texts when there is no scene.
    if (!scene) {
        qCDebug(lcHost) << "Error:Get active Scene is Null";
        return;
    }
    // Each seat goes into one pair of maps. With seats 5 and 6 selected and a member only on 5,
    // the member maps get the member of 5 and the seat maps get seat 6.
    QMap<CMember*, CMemberInfo> oldMembers, newMembers;
    QMap<CArrangeSeat*, CMemberInfo> oldSeats, newSeats;
    for (CArrangeSeat* seat : selectedSeats(scene)) {
        const int id = seat->m_nSeatId;
        CMember* member = g_pMemberMgr ? g_pMemberMgr->memberBySeat(id) : nullptr;
        if (member) {
            // The old texts must be copied before the assignments below overwrite them.
            oldMembers.insert(member, CMemberInfo{member->m_strName, member->m_strCareer, QString()});
            member->m_strName = name;
            member->m_strCareer = position;
            member->m_strOther = seatInfo;
            newMembers.insert(member, CMemberInfo{member->m_strName, member->m_strCareer, QString()});
            // Announced after the fields are set, so that a reader of the member finds the new
            // texts.
            g_pMemberMgr->memberChanged(member);
            // Each step records every member changed so far.
            new CAction_MemberInfo(oldMembers, newMembers);
            seat->updateToolTip();
        } else if (g_pUnitDataOpt) {
            // Read before the setters below replace these values in the unit data.
            oldSeats.insert(seat, CMemberInfo{g_pUnitDataOpt->name(id), g_pUnitDataOpt->career(id),
                                              g_pUnitDataOpt->other(id)});
        }
        // Done for seats with a member too, which keeps the unit data in step with the member's
        // texts.
        if (g_pUnitDataOpt) {
            g_pUnitDataOpt->setName(id, name);
            g_pUnitDataOpt->setCareer(id, position);
            g_pUnitDataOpt->setOther(id, seatInfo);
        }
        if (!member)
            newSeats.insert(seat, CMemberInfo{name, position, seatInfo});
        // Only name and position are sent; the seat info stays on this side.
        if (g_pHost)
            g_pHost->sendMemberInfo(id, name, position);
    }
    new CAction_EditVDF(oldSeats, newSeats);
    close();
}

void CDlgEditVfd::sl_close()
{
    close();
}

