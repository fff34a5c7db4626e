/*
 * Edits the text and font of one name plate while a preview follows the changes. Loading copies
 * the selected plate's fields into the controls and the preview, and the slots carry later edits
 * to the preview. OK writes the controls back to the plate and records an undoable action. Upload
 * leaves the plate's stored settings alone: it renders the controls' present text into one wide
 * image and queues one packet per cabinet. Loading, OK and Upload each look the plate up in the
 * current selection anew, so none of them relies on a kept pointer.
 */
#include "devices/CArrangeEtextDialog.h"

#include "devices/CAction_Text.h"
#include "devices/CEtextBitmap.h"
#include "devices/CEtextHost.h"
#include "devices/CEtextPacket.h"
#include "devices/CWidgetDlg.h"
#include "devices/DeviceGlobals.h"
#include "platform/prompts/Prompts.h"
#include "platform/widgets/TextFit.h"
#include "scene/CArrangeText.h"
#include "scene/SceneGlobals.h"

#include <QAction>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

#include <climits>
#include <cmath>

CArrangeEtextDialog::CArrangeEtextDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint)
    , m_bFamilyLoaded(false)
    , m_bFamilyPicked(false)
{
    setWindowTitle(tr("Conference Information Display System Settigs"));
    // The dialog must therefore be created with new, and a pointer to it is good only until it
    // closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setFixedSize(864, 500);

    // Made without a parent; adding it to the layout below makes it a child of the dialog, which
    // then owns it.
    m_pPreview = new CWidgetDlg(nullptr);
    m_pPreview->setFixedSize(CWidgetDlg::kAreaWidth, CWidgetDlg::kAreaHeight);

    m_pToolBar = new QToolBar(this);
    m_pFontBox = new QFontComboBox(m_pToolBar);
    setFixedWidthForText(m_pFontBox, 60);
    m_pToolBar->addWidget(m_pFontBox);

    m_pSizeBox = new QComboBox(m_pToolBar);
    m_pSizeBox->setEditable(true);
    m_pSizeBox->setStyleSheet(QStringLiteral(
        "QComboBox{border:1px solid rgb(180, 180, 180);}"
        "QComboBox QAbstractItemView::item{height:30px;}"
        "QComboBox::down-arrow{image:url(:/images/skin/ComboBox-D.png);}"
        "QComboBox::drop-down{width:20px; border-left:1px solid rgb(180, 180, 180);}"));
    const QList<int> sizes = QFontDatabase::standardSizes();
    for (int size : sizes)
        m_pSizeBox->addItem(QString::number(size));
    // This sets only the shown text. chosenPointSize reads that text and not the list index, so a
    // size missing from the list can be typed.
    m_pSizeBox->setEditText(QStringLiteral("9"));
    m_pToolBar->addWidget(m_pSizeBox);

    m_pItalicAction = new QAction(QIcon::fromTheme(QStringLiteral("format-text-italic"),
                                                   QIcon(QStringLiteral(":/images/00114.png"))),
                                  tr("&Italic"), this);
    m_pItalicAction->setCheckable(true);
    m_pToolBar->addAction(m_pItalicAction);
    m_pBoldAction = new QAction(QIcon::fromTheme(QStringLiteral("format-text-bold"),
                                                 QIcon(QStringLiteral(":/images/00113.png"))),
                                tr("&Bold"), this);
    m_pBoldAction->setCheckable(true);
    m_pToolBar->addAction(m_pBoldAction);

    m_pTextEdit = new QTextEdit(this);

    m_pOkButton = new QPushButton(tr("OK"), this);
    m_pCancelButton = new QPushButton(tr("Cancel"), this);
    m_pUploadButton = new QPushButton(tr("Upload"), this);
    // Enter confirms the size typed into the size box; it must not press a
    // button that closes the dialog or sends to the plate.
    for (QPushButton* button : {m_pOkButton, m_pCancelButton, m_pUploadButton})
        button->setAutoDefault(false);

    m_pMainLayout = new QVBoxLayout(this);
    m_pMainLayout->addWidget(new QLabel(tr("Preview Area"), this));
    m_pMainLayout->addWidget(m_pPreview);
    m_pMainLayout->addWidget(new QLabel(tr("Edit Area"), this));
    m_pMainLayout->addWidget(m_pToolBar);
    m_pMainLayout->addWidget(m_pTextEdit);
    m_pMainLayout->addWidget(new QLabel(tr("Control Area"), this));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_pUploadButton);
    buttons->addStretch();
    buttons->addWidget(m_pOkButton);
    buttons->addWidget(m_pCancelButton);
    m_pMainLayout->addLayout(buttons);

    connect(m_pOkButton, &QPushButton::clicked, this, &CArrangeEtextDialog::sl_OK);
    connect(m_pCancelButton, &QPushButton::clicked, this, &CArrangeEtextDialog::sl_close);
    connect(m_pUploadButton, &QPushButton::clicked, this, &CArrangeEtextDialog::sl_upLoading);
    // textActivated and triggered report only what the operator does, not setCurrentFont,
    // setEditText or setChecked. Loading a plate therefore never counts as picking a family.
    connect(m_pFontBox, &QComboBox::textActivated, this, &CArrangeEtextDialog::sl_textFamily);
    connect(m_pSizeBox, &QComboBox::textActivated, this, &CArrangeEtextDialog::sl_textSize);
    connect(m_pItalicAction, &QAction::triggered, this, &CArrangeEtextDialog::sl_textItalic);
    connect(m_pBoldAction, &QAction::triggered, this, &CArrangeEtextDialog::sl_textBold);
    connect(m_pTextEdit, &QTextEdit::textChanged, this, &CArrangeEtextDialog::sl_textchange);
    // The text is what the operator came to write; typing must not land in
    // the font box.
    m_pTextEdit->setFocus(Qt::OtherFocusReason);
}

CArrangeEtextDialog* CArrangeEtextDialog::openFromSelection(QWidget* parent)
{
    auto* dialog = new CArrangeEtextDialog(parent);
    dialog->loadFromSelection();
    dialog->show();
    return dialog;
}

CArrangeText* CArrangeEtextDialog::selectedPlate(bool* tooMany) const
{
    // Cleared before the first return, so it ends up true only for two or more selected items.
    // sl_OK needs this to tell such a selection from one without a plate, as both give null.
    if (tooMany)
        *tooMany = false;
    QGraphicsScene* scene = currentScene();
    if (!scene)
        return nullptr;
    const QList<QGraphicsItem*> selected = scene->selectedItems();
    if (selected.size() >= 2) {
        if (tooMany)
            *tooMany = true;
        return nullptr;
    }
    // A single selected item of another kind also gives null, through the cast.
    return selected.isEmpty() ? nullptr : dynamic_cast<CArrangeText*>(selected.first());
}

void CArrangeEtextDialog::loadFromSelection()
{
    CArrangeText* plate = selectedPlate();
    if (!plate)
        return;
    // This already runs sl_textchange and so updates the preview's text. The other controls stay
    // silent when set from code, which is why the preview's fields are filled in one by one below.
    m_pTextEdit->setPlainText(plate->m_strText);
    m_pBoldAction->setChecked(plate->m_bBold);
    m_pItalicAction->setChecked(plate->m_bItalic);
    m_pSizeBox->setEditText(QString::number(plate->m_nPointSize));
    m_pFontBox->setCurrentFont(QFont(plate->m_strFamily));
    m_strLoadedFamily = plate->m_strFamily;
    m_bFamilyLoaded = true;
    // A family picked before this load no longer counts, so chosenFamily falls back to the plate's
    // own.
    m_bFamilyPicked = false;

    m_pPreview->setText(plate->m_strText);
    m_pPreview->family = plate->m_strFamily;
    m_pPreview->setTextSize(plate->m_nPointSize);
    m_pPreview->bold = plate->m_bBold;
    m_pPreview->italic = plate->m_bItalic;
    // Set only here: the dialog has no control for the number of cabinets.
    m_pPreview->cabinetCount = plate->m_nBoxCount;
    m_pPreview->update();
}

QString CArrangeEtextDialog::chosenFamily() const
{
    // The box keeps the requested font as its current one when it shows a
    // substitute, so picking the shown entry would not change it: the
    // picked entry's text is the family.
    if (m_bFamilyPicked)
        return m_strPickedFamily;
    if (m_bFamilyLoaded)
        return m_strLoadedFamily;
    return m_pFontBox->currentFont().family();
}

int CArrangeEtextDialog::chosenPointSize() const
{
    bool ok = false;
    const int size = m_pSizeBox->currentText().toInt(&ok, 10);
    return ok ? size : 0;
}

void CArrangeEtextDialog::applyCharFormat(const QTextCharFormat& format)
{
    // Without a selection the word under the cursor takes the format. The second merge sets the
    // format for what is typed next. Merging changes only the properties set in the format, so
    // turning on bold keeps the italic and the family.
    QTextCursor cursor = m_pTextEdit->textCursor();
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    cursor.mergeCharFormat(format);
    m_pTextEdit->mergeCurrentCharFormat(format);
}

void CArrangeEtextDialog::sl_textFamily(const QString& family)
{
    m_bFamilyPicked = true;
    m_strPickedFamily = family;
    m_pPreview->family = family;
    m_pPreview->update();
    QTextCharFormat format;
    format.setFontFamilies(QStringList{family});
    applyCharFormat(format);
}

void CArrangeEtextDialog::sl_textSize(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    int size = 0;
    // Converting a double beyond the range of int is undefined, so the value is bounded first:
    // 10.9 gives 10 and 1e12 gives INT_MAX. Text that is no number, or is infinite, leaves 0.
    if (ok && std::isfinite(value))
        size = int(qBound(double(INT_MIN), std::trunc(value), double(INT_MAX)));
    m_pPreview->setTextSize(size);
    m_pPreview->update();
    // The preview is told of a zero or negative size too, but a character format needs a positive
    // one; the edit field then keeps the size it had.
    if (size > 0) {
        QTextCharFormat format;
        format.setFontPointSize(size);
        applyCharFormat(format);
    }
}

void CArrangeEtextDialog::sl_textItalic()
{
    // A checkable action has already switched when triggered arrives, so this is the new state.
    // sl_textBold relies on the same.
    const bool on = m_pItalicAction->isChecked();
    m_pPreview->italic = on;
    m_pPreview->update();
    QTextCharFormat format;
    format.setFontItalic(on);
    applyCharFormat(format);
}

void CArrangeEtextDialog::sl_textBold()
{
    const bool on = m_pBoldAction->isChecked();
    m_pPreview->bold = on;
    m_pPreview->update();
    QTextCharFormat format;
    format.setFontWeight(on ? QFont::Bold : QFont::Normal);
    applyCharFormat(format);
}

void CArrangeEtextDialog::sl_textchange()
{
    m_pPreview->setText(m_pTextEdit->toPlainText());
    m_pPreview->update();
}

void CArrangeEtextDialog::renderText(QImage& image) const
{
    // One font built from the controls covers the whole text. The formats that applyCharFormat
    // gives to single words show in the edit field only, since just the plain text is taken from
    // it.
    const QFont font = CEtextBitmap::plateFont(chosenPointSize(), m_pBoldAction->isChecked(),
                                               m_pItalicAction->isChecked(), chosenFamily());
    CEtextBitmap::render(image, m_pTextEdit->toPlainText(), font);
}

void CArrangeEtextDialog::packCabinetBitmap(const QImage& image, int cabinet, unsigned char* out)
{
    CEtextBitmap::packCabinet(image, cabinet, out);
}

void CArrangeEtextDialog::sl_upLoading()
{
    CArrangeText* plate = selectedPlate();
    if (!plate || !g_pEtextHost)
        return;
    const int cabinets = plate->m_nBoxCount;
    // Without cabinets the image below would have no pixels and there would be no packet to send.
    if (cabinets <= 0)
        return;
    // A blank text darkens every cabinet of the plate: only on purpose.
    if (m_pTextEdit->toPlainText().trimmed().isEmpty()
        && !Prompts::askYesNo(this, tr("Upload"),
                     tr("The text is empty: the plate will show nothing. Upload blank cabinets anyway?"),
                     tr("Upload"), tr("Cancel"), false))
        return;
    // All cabinets share one strip that is rendered once, so the text can run on from one cabinet
    // to the next. Three cabinets give an image three sides wide and one side high, from which the
    // loop packs cabinets 0, 1 and 2.
    QImage image(CEtextBitmap::kCabinetSide * cabinets, CEtextBitmap::kCabinetSide, QImage::Format_RGB32);
    renderText(image);
    for (int i = 0; i < cabinets; ++i) {
        CEtextPacket packet;
        packet.m_nIndex = i;
        packCabinetBitmap(image, i, packet.m_bitmap);
        packet.m_nLength = CEtextPacket::kBitmapSize;
        g_pEtextHost->queuePacket(plate->m_strIP, packet);
    }
    // Started only after the loop, when the packets of all cabinets are queued. The queue and the
    // start must name the same plate address.
    g_pEtextHost->startSending(plate->m_strIP);
}

void CArrangeEtextDialog::sl_OK()
{
    CEtextTextInfo chosen;
    chosen.m_strText = m_pTextEdit->toPlainText();
    chosen.m_bBold = m_pBoldAction->isChecked();
    chosen.m_bItalic = m_pItalicAction->isChecked();
    chosen.m_strFamily = chosenFamily();
    chosen.m_nPointSize = chosenPointSize();

    bool tooMany = false;
    // Without a current scene, or with several items selected, OK stores nothing and the dialog
    // stays open. With no plate selected it stores nothing either, but closes.
    if (!currentScene())
        return;
    CArrangeText* plate = selectedPlate(&tooMany);
    if (tooMany)
        return;

    m_oldSettings.clear();
    m_newSettings.clear();
    if (plate) {
        // The old values have to be read before the assignments below overwrite them, or undo
        // would have nothing to go back to.
        CEtextTextInfo old;
        old.m_strText = plate->m_strText;
        old.m_nPointSize = plate->m_nPointSize;
        old.m_strFamily = plate->m_strFamily;
        old.m_bBold = plate->m_bBold;
        old.m_bItalic = plate->m_bItalic;
        m_oldSettings.insert(plate, old);

        plate->m_strText = chosen.m_strText;
        plate->m_bBold = chosen.m_bBold;
        plate->m_bItalic = chosen.m_bItalic;
        plate->m_strFamily = chosen.m_strFamily;
        plate->m_nPointSize = chosen.m_nPointSize;
        plate->update();
        m_newSettings.insert(plate, chosen);
        // Records itself in the current scene's history.
        new CAction_Text(m_oldSettings, m_newSettings);
    }
    close();
}

void CArrangeEtextDialog::sl_close()
{
    close();
}
