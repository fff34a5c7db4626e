#include "members/CDlgBindSeatPerson.h"

#include "members/CTwtPersonInfo.h"
#include "members/MemberPrompts.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

CDlgBindSeatPerson::CDlgBindSeatPerson(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    buildUi();
    connect(m_pBtnBind, &QPushButton::clicked, this, &CDlgBindSeatPerson::sl_BindPerson);
    connect(m_pBtnImport, &QPushButton::clicked, this, &CDlgBindSeatPerson::sl_ImportExecl);
    connect(m_pBtnExport, &QPushButton::clicked, this, &CDlgBindSeatPerson::sl_ExportExecl);
}

void CDlgBindSeatPerson::buildUi()
{
    setFixedSize(800, 520);
    m_pTable = new CTwtPersonInfo(this);
    m_pTable->setFixedSize(790, 460);
    m_pBtnImport = new QPushButton(this);
    m_pBtnExport = new QPushButton(this);
    m_pBtnBind = new QPushButton(this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_pBtnExport);
    buttons->addStretch();
    buttons->addWidget(m_pBtnImport);
    buttons->addWidget(m_pBtnBind);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pTable);
    layout->addLayout(buttons);
    setWindowTitle(tr("Bind Seat Person"));
    m_pBtnImport->setText(tr("Import Excel"));
    m_pBtnExport->setText(tr("Export Excel"));
    m_pBtnBind->setText(tr("Bind Person"));
}

void CDlgBindSeatPerson::retranslate()
{
    setWindowTitle(tr("Bind Seat Person"));
    m_pBtnImport->setText(tr("Import Excel"));
    m_pBtnExport->setText(tr("Export Excel"));
    m_pBtnBind->setText(tr("Bind Person"));
    m_pTable->retranslate();
}

void CDlgBindSeatPerson::sl_BindPerson()
{
    const bool bound = m_pTable->bindAll();
    MemberPrompts::message(this, MemberPrompts::Icon::Information, tr("Prompt Dialog"),
                           bound ? tr("Bind seat success!") : tr("Bind seat failed,please try again!"));
}

void CDlgBindSeatPerson::sl_ImportExecl()
{
}

void CDlgBindSeatPerson::sl_ExportExecl()
{
}
