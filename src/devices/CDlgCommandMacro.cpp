/*
 * Edits a button macro as a table of seconds and commands, and can play it before it is stored.
 * Loading copies the macro of the selected button into the table; Test and OK both read the table
 * back through readRows and parseRows, so they see the same entries. Test hands the list to a
 * thread that this dialog owns, and OK writes it to the selected buttons. Replacing a run, closing
 * the window and destroying the dialog all go through stopTest.
 */
#include "devices/CDlgCommandMacro.h"

#include "devices/CAction_CommandMacro.h"
#include "devices/CArrangeDesignButton.h"
#include "devices/CMsg_ProessThread.h"
#include "devices/SelectedItemEdit.h"
#include "scene/SceneGlobals.h"

#include <QCloseEvent>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// The table is filled up to this many rows when a macro is loaded, to leave room for typing.
constexpr int kMinRows = 15;
}

CDlgCommandMacro::CDlgCommandMacro(QWidget* parent)
    : QDialog(parent)
    , m_nRowCount(kMinRows)
    , m_pTestThread(nullptr)
{
    setWindowTitle(tr("Commandline Setting"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    resize(350, 350);

    // The dialog is the parent because a view does not take ownership of its model.
    m_pModel = new QStandardItemModel(kMinRows, 2, this);
    m_pModel->setHorizontalHeaderLabels({tr("Second"), tr("Command")});
    m_pTable = new QTableView;
    m_pTable->setModel(m_pModel);
    m_pTable->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::DoubleClicked
                              | QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed
                              | QAbstractItemView::AnyKeyPressed);
    m_pTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    m_pTable->setColumnWidth(0, 80);
    m_pTable->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);

    m_pInsert = new QPushButton(tr("Insert Row"));
    m_pInsert->setFixedWidth(80);
    m_pDelete = new QPushButton(tr("Delete Row"));
    m_pDelete->setFixedWidth(80);
    m_pTest = new QPushButton(tr("Test"));
    m_pOk = new QPushButton(tr("OK"));
    m_pOk->setFixedWidth(60);
    m_pCancel = new QPushButton(tr("Cancel"));
    m_pCancel->setFixedWidth(60);

    m_pLayout = new QVBoxLayout;
    auto* top = new QHBoxLayout;
    top->addWidget(m_pInsert);
    top->addWidget(m_pDelete);
    top->addStretch();
    top->addWidget(m_pTest);
    m_pLayout->addLayout(top);
    m_pLayout->addWidget(m_pTable);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(m_pOk);
    bottom->addWidget(m_pCancel);
    m_pLayout->addLayout(bottom);
    setLayout(m_pLayout);
    m_pTable->setFocus();

    connect(m_pOk, &QPushButton::pressed, this, &CDlgCommandMacro::sl_ok);
    connect(m_pCancel, &QPushButton::pressed, this, &QDialog::close);
    connect(m_pInsert, &QPushButton::pressed, this, &CDlgCommandMacro::sl_addRow);
    connect(m_pDelete, &QPushButton::pressed, this, &CDlgCommandMacro::sl_deleteRow);
    connect(m_pTest, &QPushButton::clicked, this, &CDlgCommandMacro::sl_TextBtnClicked);
}

CDlgCommandMacro::~CDlgCommandMacro()
{
    // Covers a dialog that is deleted without having been closed. After a normal close the pointer
    // is already null and this does nothing.
    stopTest();
}

void CDlgCommandMacro::closeEvent(QCloseEvent* event)
{
    // A Test still playing ends with the window, not when it is freed later.
    stopTest();
    QDialog::closeEvent(event);
}

void CDlgCommandMacro::stopTest()
{
    if (!m_pTestThread)
        return;
    CMsg_ProessThread* run = m_pTestThread;
    // Cleared first, so a further call returns at once and the thread is not deleted twice.
    m_pTestThread = nullptr;
    // A QThread must not be deleted while it runs, so the delete relies on stop having ended it.
    run->stop();
    delete run;
}

void CDlgCommandMacro::loadFromSelection()
{
    auto* button = soleSelected<CArrangeDesignButton>(currentScene());
    if (!button)
        return;
    m_listMacro = button->m_listMacro;
    // Three entries give 15 rows, 12 of them blank; twenty entries give 20 rows.
    const int rows = qMax(int(m_listMacro.size()), kMinRows);
    m_pModel->setRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        // setRowCount keeps the cells that remain, so old contents are blanked before the macro is
        // filled in.
        m_pModel->setData(m_pModel->index(r, 0), QString());
        m_pModel->setData(m_pModel->index(r, 1), QString());
    }
    for (int j = 0; j < m_listMacro.size(); ++j) {
        m_pModel->setData(m_pModel->index(j, 0), QString::number(m_listMacro.at(j).m_nDelay));
        m_pModel->setData(m_pModel->index(j, 1), m_listMacro.at(j).m_strCommand);
    }
    m_nRowCount = rows;
}

// A row with both cells empty is skipped, so gaps in the table do not become entries. A row with
// one cell filled counts: "5" with no command stays as an entry with delay 5 and an empty text.
QList<CCmdMacroItem> CDlgCommandMacro::parseRows(const QList<QPair<QString, QString>>& rows)
{
    QList<CCmdMacroItem> macro;
    for (const auto& row : rows) {
        if (row.first.isEmpty() && row.second.isEmpty())
            continue;
        CCmdMacroItem entry;
        bool ok = false;
        const int seconds = row.first.toInt(&ok, 10);
        // Text that is no whole number, or too large for an int, gives 0: "2.5" with a command
        // keeps the command and has no delay. A negative number is kept as typed.
        entry.m_nDelay = ok ? seconds : 0;
        entry.m_strCommand = row.second;
        macro.append(entry);
    }
    return macro;
}

void CDlgCommandMacro::readRows()
{
    QList<QPair<QString, QString>> rows;
    // Reads m_nRowCount rows, so each change in the number of rows has to update that count or the
    // last rows are lost.
    for (int r = 0; r < m_nRowCount; ++r)
        rows.append({m_pModel->index(r, 0).data().toString(), m_pModel->index(r, 1).data().toString()});
    m_listMacro = parseRows(rows);
}

void CDlgCommandMacro::sl_addRow()
{
    // With row 4 current the new row becomes row 5; with no current row it goes to the end.
    const QModelIndex current = m_pTable->currentIndex();
    if (current.isValid())
        m_pModel->insertRow(current.row() + 1);
    else
        m_pModel->insertRow(m_pModel->rowCount());
    m_nRowCount = m_pModel->rowCount();
}

void CDlgCommandMacro::sl_deleteRow()
{
    // An empty table has no last row, and the index below would be -1.
    if (m_nRowCount < 1)
        return;
    const QModelIndex current = m_pTable->currentIndex();
    // Removes the current row, or the last one if none is current. The table may shrink below its
    // starting size this way.
    m_pModel->removeRow(current.isValid() ? current.row() : m_pModel->rowCount() - 1);
    m_nRowCount = m_pModel->rowCount();
}

void CDlgCommandMacro::sl_TextBtnClicked()
{
    // An earlier run is ended first, as its pointer is about to be replaced and two runs would
    // send their commands side by side.
    stopTest();
    readRows();
    m_pTestThread = new CMsg_ProessThread(nullptr);
    // Set before start, since the thread may begin work at once. The buttons are not changed by a
    // test.
    m_pTestThread->m_listMacro = m_listMacro;
    m_pTestThread->start(QThread::InheritPriority);
}

void CDlgCommandMacro::sl_ok()
{
    QGraphicsScene* scene = currentScene();
    if (!scene)
        return;
    // Takes the table as it stands now, whether or not Test was used. A table without filled rows
    // gives an empty macro, which clears that of the selected buttons.
    readRows();
    const auto change = changeSelectedItems<CArrangeDesignButton>(
        *scene, [](CArrangeDesignButton* button) { return button->m_listMacro; },
        [this](CArrangeDesignButton* button) { button->m_listMacro = m_listMacro; });
    new CAction_CommandMacro(change.before, change.after);
    // Goes through closeEvent, so a test still playing ends here too.
    close();
}
