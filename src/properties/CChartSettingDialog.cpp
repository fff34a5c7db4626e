/*
 * Common base for dialogs that edit a table of colour names and captions. The constructor only
 * sets up the window; a subclass calls buildTable, which creates the model, before it loads rows
 * with appendRow, and reads them back through rowCells. m_nRowCount is kept in step with the model
 * by each method that adds or removes a row, and doubles as the index of the next new row.
 */
#include "properties/CChartSettingDialog.h"

#include "properties/CComboxDelegate.h"
#include "scene/CFindData.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

CChartSettingDialog::CChartSettingDialog(QWidget* parent)
    : QDialog(parent)
    , m_pOkButton(nullptr)
    , m_pCancelButton(nullptr)
    , m_pInsertButton(nullptr)
    , m_pDeleteButton(nullptr)
    , m_pMainLayout(nullptr)
    , m_pTableRow(nullptr)
    , m_pButtonRow(nullptr)
    , m_pTopRow(nullptr)
    , m_pTable(nullptr)
    , m_pModel(nullptr)
    , m_nRowCount(0)
{
    resize(350, 350);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
}

int CChartSettingDialog::captionIndex(const QString& caption)
{
    // The match is exact, including case. A result of 0 can mean the first caption or an unknown
    // one, so callers cannot tell the two apart.
    const int i = g_dynamicTypeNames.indexOf(caption);
    return i < 0 ? 0 : i;
}

void CChartSettingDialog::buildTable(const QList<QWidget*>& topRowExtras)
{
    m_pTable = new QTableView(this);
    // A cell opens for editing as soon as it becomes the current one, without a double click.
    m_pTable->setEditTriggers(QAbstractItemView::CurrentChanged);
    m_pModel = new QStandardItemModel(0, 2, this);
    m_pModel->setHorizontalHeaderItem(0, new QStandardItem(tr("Color")));
    m_pModel->setHorizontalHeaderItem(1, new QStandardItem(tr("Dynamic Text Type")));
    m_pTable->setModel(m_pModel);
    m_pTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    m_pOkButton = new QPushButton(this);
    m_pOkButton->setFixedWidth(60);
    m_pCancelButton = new QPushButton(this);
    m_pCancelButton->setFixedWidth(60);
    m_pInsertButton = new QPushButton(this);
    m_pInsertButton->setFixedWidth(80);
    m_pDeleteButton = new QPushButton(this);
    m_pDeleteButton->setFixedWidth(80);
    connect(m_pInsertButton, &QPushButton::pressed, this, &CChartSettingDialog::sl_addRow);
    connect(m_pDeleteButton, &QPushButton::pressed, this, &CChartSettingDialog::sl_deleteRow);
    connect(m_pOkButton, &QPushButton::clicked, this, &CChartSettingDialog::sl_okBtn);
    connect(m_pCancelButton, &QPushButton::clicked, this, &QWidget::close);

    // The view does not take ownership of a delegate, so the table is made its parent to have it
    // deleted.
    m_pTable->setItemDelegate(new CComboxDelegate(m_pTable));

    m_pMainLayout = new QVBoxLayout(this);
    m_pTopRow = new QHBoxLayout;
    m_pTopRow->addWidget(m_pInsertButton);
    m_pTopRow->addWidget(m_pDeleteButton);
    m_pTopRow->addStretch();
    for (QWidget* w : topRowExtras)
        m_pTopRow->addWidget(w);
    m_pTableRow = new QHBoxLayout;
    m_pTableRow->addWidget(m_pTable);
    m_pButtonRow = new QHBoxLayout;
    m_pButtonRow->addStretch();
    m_pButtonRow->addWidget(m_pOkButton);
    m_pButtonRow->addWidget(m_pCancelButton);
    m_pMainLayout->addLayout(m_pTopRow);
    m_pMainLayout->addLayout(m_pTableRow);
    m_pMainLayout->addLayout(m_pButtonRow);

    m_pInsertButton->setText(tr("Insert Row"));
    m_pDeleteButton->setText(tr("Delete Row"));
    m_pOkButton->setText(tr("OK"));
    m_pCancelButton->setText(tr("Cancel"));
}

namespace {
// Extra roles on the caption cell hold the kind and caption as loaded. They stay apart from the
// displayed text, so the original can still be compared after an edit.
constexpr int kLoadedTypeRole = Qt::UserRole + 1;
constexpr int kLoadedCaptionRole = Qt::UserRole + 2;
}

void CChartSettingDialog::appendRow(const QColor& color, const QString& colorName, int type, const QString& typeName)
{
    auto* colorCell = new QStandardItem(colorName);
    colorCell->setData(color, Qt::BackgroundRole);
    auto* typeCell = new QStandardItem(typeName);
    typeCell->setData(type, kLoadedTypeRole);
    typeCell->setData(typeName, kLoadedCaptionRole);
    // Setting an item just past the last row makes the model grow by that row.
    m_pModel->setItem(m_nRowCount, 0, colorCell);
    m_pModel->setItem(m_nRowCount, 1, typeCell);
    ++m_nRowCount;
}

void CChartSettingDialog::rowCells(int row, QString& colorName, QColor& color, QString& typeName, int& type) const
{
    colorName = m_pModel->data(m_pModel->index(row, 0), Qt::DisplayRole).toString();
    // The colour is worked out from the name text, not from the cell's background, so an edited
    // name counts. A text that Qt cannot read as a colour gives an invalid QColor.
    color = QColor::fromString(colorName);
    const QModelIndex typeIndex = m_pModel->index(row, 1);
    typeName = m_pModel->data(typeIndex, Qt::DisplayRole).toString();
    const QVariant loadedType = m_pModel->data(typeIndex, kLoadedTypeRole);
    // A row loaded with kind 4 keeps 4 while its caption is unchanged, even if the caption list
    // has no such text. Changed to the caption at position 2 it gives 2, and changed back it gives
    // 4 again.
    if (loadedType.isValid() && m_pModel->data(typeIndex, kLoadedCaptionRole).toString() == typeName)
        type = loadedType.toInt();
    else
        type = captionIndex(typeName);
}

void CChartSettingDialog::sl_addRow()
{
    // New rows carry no loaded kind, so rowCells goes by their caption alone.
    m_pModel->setItem(m_nRowCount, 0, new QStandardItem);
    m_pModel->setItem(m_nRowCount, 1, new QStandardItem);
    ++m_nRowCount;
}

void CChartSettingDialog::sl_deleteRow()
{
    if (m_nRowCount < 1)
        return;
    const QModelIndex current = m_pTable->currentIndex();
    // Takes the current row, or the last one when no cell is current: with three rows and no
    // current cell, row 2 goes. Later rows move up, so the indexes stay without gaps.
    const int row = current.isValid() && current.row() < m_nRowCount ? current.row() : m_nRowCount - 1;
    m_pModel->removeRow(row);
    --m_nRowCount;
}
