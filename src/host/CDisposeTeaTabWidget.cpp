/*
 * Keeps one table row per seat with an open request, with m_seats holding the same seats in the
 * same order, so an index in one is the row in the other. Seats are added at the end and leave
 * either through removeSeat() or when the operator picks "done", which sends a reply for each
 * selected row. Each change must touch the table, m_seats and m_nRows together, or later lookups
 * hit the wrong row.
 */
#include "host/CDisposeTeaTabWidget.h"

#include "host/CHost.h"
#include "host/CTeaOpt.h"
#include "host/HostGlobals.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QMenu>
#include <QSet>

#include <algorithm>

CDisposeTeaTabWidget::CDisposeTeaTabWidget(QWidget* parent)
    : QTableWidget(parent)
{
    buildHeader();
}

void CDisposeTeaTabWidget::buildHeader()
{
    setColumnCount(2);
    setHorizontalHeaderLabels({tr("Seat ID"), tr("Apply")});
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
}

void CDisposeTeaTabWidget::addSeat(int seatId)
{
    if (m_seats.contains(seatId))
        return;
    m_seats.append(seatId);
    // m_nRows equals the row count here, so the new row lands at the end, just as append() does in
    // m_seats.
    insertRow(m_nRows);
    setItem(m_nRows, 0, new QTableWidgetItem(tr("%1").arg(seatId)));
    setItem(m_nRows, 1, new QTableWidgetItem(tr("Apply Tea")));
    ++m_nRows;
}

void CDisposeTeaTabWidget::retranslate()
{
    setHorizontalHeaderLabels({tr("Seat ID"), tr("Apply")});
    for (int row = 0; row < rowCount(); ++row)
        if (QTableWidgetItem* caption = item(row, 1))
            caption->setText(tr("Apply Tea"));
}

void CDisposeTeaTabWidget::removeSeat(int seatId)
{
    const int row = int(m_seats.indexOf(seatId));
    if (row < 0)
        return;
    --m_nRows;
    m_seats.removeAt(row);
    removeRow(row);
}

void CDisposeTeaTabWidget::contextMenuEvent(QContextMenuEvent* event)
{
    if (!currentItem())
        return;
    QMenu menu;
    connect(menu.addAction(tr("done")), &QAction::triggered, this, &CDisposeTeaTabWidget::sl_DealTea);
    menu.exec(QCursor::pos());
    QTableWidget::contextMenuEvent(event);
}

void CDisposeTeaTabWidget::sl_DealTea()
{
    if (!currentItem())
        return;
    // selectedItems() gives one entry per cell, so a selected row turns up once for each of its
    // two columns; the set keeps it from being answered twice.
    QSet<int> unique;
    for (const QTableWidgetItem* item : selectedItems())
        unique.insert(item->row());
    QList<int> rows(unique.begin(), unique.end());
    std::sort(rows.begin(), rows.end());
    // Highest first, so removing a row does not move those still to come.
    for (int i = int(rows.size()) - 1; i >= 0; --i) {
        const int row = rows[i];
        if (row < 0 || row >= m_seats.size())
            continue;
        --m_nRows;
        // The seat is read before the row goes, as both the reply and the tea mark still need it.
        const int seatId = item(row, 0) ? item(row, 0)->text().toInt() : m_seats[row];
        if (g_pHost)
            g_pHost->sendTeaReply(seatId, TEA_NONE);
        m_seats.removeAt(row);
        removeRow(row);
        // The answered seat is no longer marked as asking for tea.
        if (g_pTeaOpt)
            g_pTeaOpt->sl_addOneTea(seatId, TEA_NONE);
    }
}
