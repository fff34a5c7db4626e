/*
 * Builds the whole box in its constructor: a group box with the picture beside the two text lines,
 * and the button row below it. The widgets are children of the dialog or of the group box and are
 * destroyed with them.
 */
#include "app/CDlgAbout.h"

#include "platform/Version.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

CDlgAbout::CDlgAbout(QWidget* parent)
    : QDialog(parent)
{
    setFixedSize(300, 160);
    setWindowTitle(tr("About KEL"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);

    m_pGroupBox = new QGroupBox(tr("About"), this);

    // Made without a parent; the row takes ownership when addLayout receives it below.
    m_pTextLayout = new QVBoxLayout;
    m_pNameLabel = new QLabel(tr("Kel Conference System"), m_pGroupBox);
    m_pVersionLabel = new QLabel(kelVersionText(), m_pGroupBox);
    m_pTextLayout->addWidget(m_pNameLabel);
    m_pTextLayout->addWidget(m_pVersionLabel);

    // The picture fills the label at whatever size the layout gives it.
    m_pPictureLabel = new QLabel(m_pGroupBox);
    m_pPictureLabel->setStyleSheet(QStringLiteral("QLabel {border-image:url(:images/about.png);}"));

    auto* row = new QHBoxLayout;
    row->addWidget(m_pPictureLabel);
    row->addLayout(m_pTextLayout);
    m_pGroupBox->setLayout(row);

    m_pMainLayout = new QHBoxLayout;
    m_pMainLayout->addWidget(m_pGroupBox);
    auto* column = new QVBoxLayout(this);
    column->addLayout(m_pMainLayout);
    m_pCloseButtons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    m_pCloseButtons->button(QDialogButtonBox::Close)->setText(tr("Close"));
    // A Close button has the reject role, so pressing it arrives here as rejected.
    connect(m_pCloseButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(m_pCloseButtons);
    // The box keeps its width; it grows only as high as the button needs.
    setFixedSize(QSize(300, 160).expandedTo(sizeHint()));
}

CDlgAbout::~CDlgAbout()
{
    // Deleting a layout leaves its widgets alive; the group box still goes with the dialog, its
    // parent.
    delete m_pMainLayout;
    m_pMainLayout = nullptr;
}
