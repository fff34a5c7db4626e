/*
 * Offers two languages and switches the running program when OK is pressed. Clicks on the radio
 * buttons just record a number in m_nChoice; nothing outside the dialog changes until
 * sl_clickedBtnOk compares it with the shared g_nLanguage. That slot then renews folders,
 * translator and font before it asks the main window to set its texts again.
 */
#include "app/CDlgLanguage.h"

#include "app/CIni_LanguageSetting.h"
#include "app/Globals.h"
#include "app/MainWindow.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

CDlgLanguage::CDlgLanguage(QWidget* parent)
    : QDialog(parent)
{
    m_nChoice = -1;
    // The order matters: retranslateUi writes to the widgets createUi makes, and the focus choice
    // below reads the check mark retranslateUi sets.
    createUi();
    retranslateUi();
    createConnections();
    // The keyboard starts on the language in use: an arrow key picks the
    // other one and Return confirms it.
    (m_pRadioBtnEnglish->isChecked() ? m_pRadioBtnEnglish : m_pRadioBtnChinese)->setFocus();
}

CDlgLanguage::~CDlgLanguage()
{
    // This also deletes the nested button layout, while the widgets stay with their parents. The
    // radio buttons' layout belongs to the group box and is not touched.
    delete m_pMainLayout;
    m_pMainLayout = nullptr;
}

void CDlgLanguage::createUi()
{
    setFixedSize(320, 160);
    m_pGroupBox = new QGroupBox(this);
    m_pRadioBtnChinese = new QRadioButton(m_pGroupBox);
    m_pRadioBtnEnglish = new QRadioButton(m_pGroupBox);
    m_pRadioLayout = new QHBoxLayout;
    m_pRadioLayout->addWidget(m_pRadioBtnChinese);
    m_pRadioLayout->addWidget(m_pRadioBtnEnglish);
    m_pGroupBox->setLayout(m_pRadioLayout);

    m_pBtnOk = new QPushButton(this);
    m_pBtnCancel = new QPushButton(this);
    m_pBtnOk->setFixedWidth(80);
    m_pBtnCancel->setFixedWidth(80);
    m_pBtnOk->setDefault(true);
    m_pBtnLayout = new QHBoxLayout;
    m_pBtnLayout->addWidget(m_pBtnOk);
    m_pBtnLayout->addWidget(m_pBtnCancel);

    m_pMainLayout = new QVBoxLayout;
    m_pMainLayout->addWidget(m_pGroupBox);
    m_pMainLayout->addLayout(m_pBtnLayout);
    setLayout(m_pMainLayout);
}

void CDlgLanguage::retranslateUi()
{
    // Checked in code, so the choice stays "nothing clicked".
    if (g_nLanguage == 1)
        m_pRadioBtnEnglish->setChecked(true);
    else
        m_pRadioBtnChinese->setChecked(true);
    m_pGroupBox->setTitle(tr("Language"));
    m_pRadioBtnChinese->setText(tr("Chinese"));
    m_pRadioBtnEnglish->setText(tr("English"));
    m_pBtnOk->setText(tr("OK"));
    m_pBtnCancel->setText(tr("Cancel"));
}

void CDlgLanguage::createConnections()
{
    connect(m_pBtnOk, &QPushButton::clicked, this, &CDlgLanguage::sl_clickedBtnOk);
    connect(m_pBtnCancel, &QPushButton::clicked, this, &CDlgLanguage::sl_clickedBtnCancel);
    // Uses clicked because toggled would also fire for the button that loses its check, and its
    // slot would record the wrong language.
    connect(m_pRadioBtnChinese, &QRadioButton::clicked, this, &CDlgLanguage::sl_clickedRadioBtnChinese);
    connect(m_pRadioBtnEnglish, &QRadioButton::clicked, this, &CDlgLanguage::sl_clickedRaidoBtnEnglish);
}

void CDlgLanguage::sl_clickedRadioBtnChinese()
{
    m_nChoice = 0;
}

void CDlgLanguage::sl_clickedRaidoBtnEnglish()
{
    m_nChoice = 1;
}

void CDlgLanguage::sl_clickedBtnCancel()
{
    close();
}

void CDlgLanguage::sl_clickedBtnOk()
{
    // Nothing is reloaded when no button was clicked or the user came back to the language in use:
    // with 0 active, clicking English and then Chinese leaves 0, and the dialog just closes.
    if (m_nChoice != -1 && m_nChoice != g_nLanguage) {
        g_nLanguage = m_nChoice;
        // The folders follow the new language even when its file is missing.
        applyLanguageFolders(g_nLanguage);
        loadTranslator(g_nLanguage);
        applyLanguageFont(g_nLanguage);
        // Without the global window the dialog's parent is tried; the cast gives null for a
        // missing parent or another class, and the texts are then not renewed here.
        MainWindow* window = g_pMainWindow ? g_pMainWindow : qobject_cast<MainWindow*>(parentWidget());
        if (window)
            window->retranslateUi();
    }
    close();
}
