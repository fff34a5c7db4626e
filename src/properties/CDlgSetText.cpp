/*
 * Lets the operator edit text in a QTextEdit under a hand-built toolbar, then writes the result to
 * the selected CArrangeStaticText items. Font, size and style flow from the toolbar through
 * sl_setCurrentFormat into m_format and on to the editor. Colour takes a separate path through
 * sl_setCustomColor into m_chosenColor. The constructor builds the widgets and then calls
 * loadFromSelection, which runs the same two slots on the values of a loaded item. sl_OK reads the
 * editor, m_format and the colour, and hands the old and new texts to one CAction_StaticTex.
 */
#include "properties/CDlgSetText.h"

#include "properties/ItemDialogSupport.h"
#include "scene/CArrangeStaticText.h"
#include "scene/SceneGlobals.h"
#include "tools/CAction_StaticTex.h"

#include <QAction>
#include <QButtonGroup>
#include <QColorDialog>
#include <QComboBox>
#include <QFontComboBox>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

CDlgSetText::CDlgSetText(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Set Text"));
    setFixedSize(600, 400);
    setUpItemDialog(this);
    // Set before createUi, which compares the menu colours with it and paints the colour button's
    // icon in it.
    m_defaultColor = QColor(Qt::red);

    // The toolbar must exist before the editor: createEditor ends in sl_setCurrentFormat, which
    // reads the font box, the size box and the style buttons.
    createUi();
    createEditor();
    m_pOkButton = new QPushButton(tr("OK"), this);
    connect(m_pOkButton, &QPushButton::clicked, this, &CDlgSetText::sl_OK);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pToolBar);
    layout->addWidget(m_pEditor);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(m_pOkButton);
    layout->addLayout(row);

    applyStyleSheets();
    // Comes last because it writes to the toolbar widgets and the editor alike.
    loadFromSelection();
}

CDlgSetText* CDlgSetText::openForSelection(QWidget* parent)
{
    auto* dlg = new CDlgSetText(parent);
    dlg->show();
    return dlg;
}

// Composes an 80 x 80 picture: the top left 42 x 42 pixels of the source are stretched over rows 0
// to 58, row 59 stays transparent, and the colour fills the strip from row 60 down. A picture that
// fails to load leaves the upper part transparent, and the strip is drawn all the same.
QPixmap CDlgSetText::colorButtonIcon(const QString& picture, const QColor& color)
{
    QPixmap pm(80, 80);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    const QPixmap source(picture);
    if (!source.isNull())
        p.drawPixmap(QRect(0, 0, 80, 59), source, QRect(0, 0, 42, 42));
    // The rectangle is 80 high from row 60, so it is cut to the pixmap, which leaves a strip 80 x
    // 20.
    p.fillRect(QRect(0, 60, 80, 80).intersected(pm.rect()), color);
    return pm;
}

void CDlgSetText::createUi()
{
    m_pFontBox = new QFontComboBox(this);
    m_pFontBox->setFixedSize(200, 26);
    m_pFontBox->setEditable(false);
    m_pSizeBox = new QComboBox(this);
    m_pSizeBox->setFixedSize(50, 26);
    m_pSizeBox->setEditable(false);
    // Even sizes from 6 to 72, 34 entries in all. A size outside this list, such as 13, has to go
    // through m_nKeptPointSize.
    for (int size = 6; size <= 72; size += 2)
        m_pSizeBox->addItem(QString::number(size));
    // 22 sits at index 8, since (22 - 6) / 2 = 8. It is selected before the signals are connected,
    // because sl_setCurrentFormat uses an editor that does not exist yet.
    m_pSizeBox->setCurrentIndex(m_pSizeBox->findText(QStringLiteral("22")));

    auto checkable = [this](const QString& tip) {
        auto* b = new QToolButton(this);
        b->setCheckable(true);
        b->setToolTip(tip);
        return b;
    };
    m_pBold = checkable(tr("Bold"));
    m_pItalic = checkable(tr("Italic"));
    m_pUnderline = checkable(tr("Underline"));

    m_pColorButton = new QToolButton(this);
    // This mode splits the button: the arrow opens the colour menu, while a click on the main part
    // emits clicked and runs sl_clickedColorSetting.
    m_pColorButton->setPopupMode(QToolButton::MenuButtonPopup);
    m_pColorButton->setFixedWidth(52);
    createColorMenu();
    m_pColorButton->setMenu(m_pColorMenu);
    m_pColorButton->setIcon(QIcon(colorButtonIcon(QStringLiteral(":/images/skin/textpointer.png"), m_defaultColor)));

    m_pAlignLeft = checkable(tr("Align Left"));
    m_pAlignRight = checkable(tr("Align Right"));
    m_pAlignCenter = checkable(tr("Align Center"));
    m_pAlignJustify = checkable(tr("Align Justify"));
    m_pAlignGroup = new QButtonGroup(this);
    // Checking one alignment button unchecks the others. The group holds just the button states;
    // the slots connected below do the aligning.
    m_pAlignGroup->setExclusive(true);
    for (QToolButton* b : {m_pAlignLeft, m_pAlignRight, m_pAlignCenter, m_pAlignJustify})
        m_pAlignGroup->addButton(b);

    m_pToolBar = new QToolBar(this);
    m_pToolBar->setFixedHeight(30);
    m_pToolBar->setMovable(false);
    m_pToolBar->addWidget(m_pFontBox);
    m_pToolBar->addWidget(m_pSizeBox);
    m_pToolBar->addWidget(m_pBold);
    m_pToolBar->addWidget(m_pItalic);
    m_pToolBar->addWidget(m_pUnderline);
    m_pToolBar->addWidget(m_pColorButton);
    m_pToolBar->addSeparator();
    for (QToolButton* b : {m_pAlignLeft, m_pAlignRight, m_pAlignCenter, m_pAlignJustify})
        m_pToolBar->addWidget(b);

    // The connections come after the widgets have their first values, since the slots use
    // m_pEditor and that is made after createUi returns.
    connect(m_pFontBox, &QFontComboBox::currentFontChanged, this, &CDlgSetText::sl_setCurrentFormat);
    connect(m_pSizeBox, &QComboBox::currentTextChanged, this, [this]() {
        // A size the operator picks replaces a kept one.
        m_nKeptPointSize = 0;
        sl_setCurrentFormat();
    });
    // clicked, unlike toggled, is not emitted by setChecked, so loadFromSelection can set these
    // buttons without starting a format update halfway through loading.
    for (QToolButton* b : {m_pBold, m_pItalic, m_pUnderline})
        connect(b, &QToolButton::clicked, this, &CDlgSetText::sl_setCurrentFormat);
    connect(m_pColorButton, &QToolButton::clicked, this, &CDlgSetText::sl_clickedColorSetting);
    connect(m_pAlignLeft, &QToolButton::clicked, this, &CDlgSetText::sl_setAlignLeft);
    connect(m_pAlignRight, &QToolButton::clicked, this, &CDlgSetText::sl_setAlignRight);
    connect(m_pAlignCenter, &QToolButton::clicked, this, &CDlgSetText::sl_setAlignCenter);
    connect(m_pAlignJustify, &QToolButton::clicked, this, &CDlgSetText::sl_setAlignJustify);
}

// Builds one entry per fixed colour plus a free choice. A fixed entry carries its colour as action
// data, which lets one slot serve all nine.
void CDlgSetText::createColorMenu()
{
    m_pColorMenu = new QMenu(this);
    const std::pair<QString, QColor> colors[] = {
        {tr("black"), Qt::black}, {tr("white"), Qt::white}, {tr("red"), Qt::red},
        {tr("green"), Qt::green}, {tr("blue"), Qt::blue}, {tr("cyan"), Qt::cyan},
        {tr("magenta"), Qt::magenta}, {tr("yellow"), Qt::yellow}, {tr("gray"), Qt::gray}};
    for (const auto& c : colors) {
        auto* action = new QAction(c.first, this);
        // sl_clickedMenuCommonAction reads this value back as a QColor; without it the slot would
        // set an invalid colour.
        action->setData(c.second);
        QPixmap swatch(20, 20);
        swatch.fill(c.second);
        action->setIcon(QIcon(swatch));
        connect(action, &QAction::triggered, this, &CDlgSetText::sl_clickedMenuCommonAction);
        m_pColorMenu->addAction(action);
        if (c.second == m_defaultColor)
            m_pColorMenu->setActiveAction(action);
    }
    m_pColorMenu->addSeparator();
    // This entry holds no colour of its own, so it has a separate slot that opens a colour dialog.
    QAction* custom = m_pColorMenu->addAction(tr("Customize"));
    connect(custom, &QAction::triggered, this, &CDlgSetText::sl_clickedMenuCustomAction);
}

// Needs the toolbar widgets. The fresh m_format has no foreground set, so merging it in
// sl_setCurrentFormat leaves the text colour given here in place.
void CDlgSetText::createEditor()
{
    m_format = QTextCharFormat();
    m_pEditor = new QTextEdit(this);
    m_pEditor->setTextColor(m_defaultColor);
    sl_setCurrentFormat();
}

void CDlgSetText::applyStyleSheets()
{
    m_pToolBar->setStyleSheet(QStringLiteral("QToolBar{background-color:rgba(230,230,230,255);")
                              + QStringLiteral("background-color:qlineargradient(x1:0, y1:0, x2:1, y2:1,stop:0 rgba(230,230,230,255),stop:0.4 white, stop:1 rgba(230,230,230,255));")
                              + QStringLiteral("border-color:rgba(200,200,200,255)}"));
    m_pFontBox->setStyleSheet(QStringLiteral("QComboBox{background-color:white;}"));
    m_pSizeBox->setStyleSheet(QStringLiteral("QComboBox{background-color:white;}"));
    m_pBold->setStyleSheet(tr("QToolButton{image:url(':/images/skin/textbold.png');}"));
    m_pItalic->setStyleSheet(tr("QToolButton{image:url(':/images/skin/textitalic.png')}"));
    m_pUnderline->setStyleSheet(tr("QToolButton{image:url(':/images/skin/textunder.png')}"));
    m_pAlignLeft->setStyleSheet(tr("QToolButton{image:url(':/images/skin/textleft.png')}"));
    m_pAlignRight->setStyleSheet(tr("QToolButton{image:url(':/images/skin/textright.png')}"));
    m_pAlignCenter->setStyleSheet(tr("QToolButton{image:url(':/images/skin/textcenter.png')}"));
    m_pAlignJustify->setStyleSheet(tr("QToolButton{image:url(':/images/skin/textjustify.png')}"));
}

// Rebuilds the font part of m_format from the toolbar and pushes it to the editor. It is the slot
// of the font box and the style buttons, is called by the size box's handler, and finishes both
// createEditor and loadFromSelection.
void CDlgSetText::sl_setCurrentFormat()
{
    // Must come first: setFont overwrites size, weight, italic and underline with those of the
    // font box's font, and the lines below put the toolbar's choices back on top.
    m_format.setFont(m_pFontBox->currentFont());
    // A kept size wins over the box. With a loaded size of 13 the box is blank and its text
    // converts to 0, so the kept 13 is used. When both are 0 the size that came with the font
    // stays.
    const int size = m_nKeptPointSize > 0 ? m_nKeptPointSize : m_pSizeBox->currentText().toInt();
    if (size > 0)
        m_format.setFontPointSize(size);
    m_format.setFontWeight(m_pBold->isChecked() ? QFont::Bold : QFont::Normal);
    m_format.setFontItalic(m_pItalic->isChecked());
    m_format.setUnderlineStyle(m_pUnderline->isChecked() ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline);
    // The merge reaches the selected text or, with nothing selected, what is typed next.
    // Properties that m_format does not hold are left as they are.
    m_pEditor->mergeCurrentCharFormat(m_format);
    // Sets the editor's base font as well, so text without a font of its own follows the toolbar.
    m_pEditor->setFont(m_format.font());
    // Gives the keyboard back to the editor after a click in the toolbar, so that typing can go
    // on.
    m_pEditor->setFocus();
}

// Both the menu's colours and the colour of a loaded item end up here. m_chosenColor starts out
// invalid, which sl_OK and sl_clickedColorSetting take as "none chosen" and answer with the
// default.
void CDlgSetText::sl_setCustomColor(QColor color)
{
    m_chosenColor = color;
    m_pEditor->setTextColor(color);
    m_pColorButton->setIcon(QIcon(colorButtonIcon(QStringLiteral(":/images/skin/textpointer.png"), color)));
}

void CDlgSetText::sl_clickedMenuCustomAction()
{
    auto* dlg = new QColorDialog(this);
    dlg->setOption(QColorDialog::ShowAlphaChannel);
    // colorSelected is emitted when the colour dialog is accepted, so cancelling it leaves the
    // colour, the icon and the text untouched.
    connect(dlg, &QColorDialog::colorSelected, this, &CDlgSetText::sl_setCustomColor);
    dlg->show();
}

void CDlgSetText::sl_clickedMenuCommonAction()
{
    // sender() names the triggered action only while a signal is being delivered; on a direct call
    // it is null and the slot does nothing.
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    sl_setCustomColor(action->data().value<QColor>());
}

// Applies the current colour again, to the selected text or to what is typed next, without opening
// the menu.
void CDlgSetText::sl_clickedColorSetting()
{
    m_pEditor->setTextColor(m_chosenColor.isValid() ? m_chosenColor : m_defaultColor);
}

// Alignment acts on the editor's paragraphs. sl_OK takes plain text and a character format, and
// neither carries alignment to the items.
void CDlgSetText::sl_setAlignLeft()
{
    // AlignAbsolute keeps left on the left-hand side in a right-to-left layout, where plain
    // AlignLeft would be mirrored.
    m_pEditor->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
}

void CDlgSetText::sl_setAlignRight()
{
    m_pEditor->setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
}

void CDlgSetText::sl_setAlignCenter()
{
    m_pEditor->setAlignment(Qt::AlignCenter);
}

void CDlgSetText::sl_setAlignJustify()
{
    m_pEditor->setAlignment(Qt::AlignJustify);
}

// Fills the editor and the toolbar from the item that soleSelected returns. Without one, the
// dialog keeps the empty text and the defaults set by createUi and createEditor.
void CDlgSetText::loadFromSelection()
{
    auto* item = soleSelected<CArrangeStaticText>(currentScene());
    if (!item)
        return;
    // Stored text that looks like markup is shown as formatted text instead of with its tags.
    // sl_OK writes back the plain text in either case.
    if (Qt::mightBeRichText(item->m_strText))
        m_pEditor->setHtml(item->m_strText);
    else
        m_pEditor->setPlainText(item->m_strText);
    // With everything selected, the colour and the format set below reach the whole loaded text
    // and not just the next typed character.
    m_pEditor->selectAll();
    m_format = item->m_charFormat;
    // Makes the item's colour the chosen one, so pressing OK without touching the colour writes
    // the same colour back.
    sl_setCustomColor(item->m_fillColor);
    const int loadedSize = int(m_format.fontPointSize());
    // Gives -1 for a size the list lacks. Size 22 gives index 8 and no kept size, while 13 gives
    // -1 and is kept below.
    const int sizeIndex = m_pSizeBox->findText(QString::number(loadedSize), Qt::MatchExactly);
    m_pItalic->setChecked(m_format.fontItalic());
    m_pUnderline->setChecked(m_format.fontUnderline());
    m_pBold->setChecked(m_format.fontWeight() == QFont::Bold);
    m_pEditor->setFont(m_format.font());
    m_pEditor->setFocus();
    // A size the list does not hold is kept rather than lost.
    m_nKeptPointSize = sizeIndex < 0 ? loadedSize : 0;
    {
        // Without the blocker the new font would run sl_setCurrentFormat at once, while the size
        // box still shows the earlier size.
        const QSignalBlocker blocker(m_pFontBox);
        m_pFontBox->setCurrentFont(m_format.font());
    }
    {
        // Without the blocker the changed text would reach the size box's handler, which clears
        // m_nKeptPointSize and so loses the size just kept. Index -1 leaves the box blank.
        const QSignalBlocker blocker(m_pSizeBox);
        m_pSizeBox->setCurrentIndex(sizeIndex);
    }
    // Runs once, now that font, size and styles agree, in place of the signals held back above.
    sl_setCurrentFormat();
}

// Works on the selection as it is now, not as it was when the dialog opened. Without a current
// scene it returns early and the dialog stays open.
void CDlgSetText::sl_OK()
{
    m_strPlainText = m_pEditor->document()->toPlainText();
    QGraphicsScene* scene = currentScene();
    if (!scene)
        return;
    // With no colour chosen the items take the red the dialog shows.
    const QColor color = m_chosenColor.isValid() ? m_chosenColor : m_defaultColor;
    QMap<QGraphicsItem*, QString> oldTexts, newTexts;
    for (QGraphicsItem* gi : scene->selectedItems()) {
        auto* item = dynamic_cast<CArrangeStaticText*>(gi);
        if (!item)
            continue;
        // The old text has to be read before the item is overwritten below, or both maps would
        // hold the new one.
        oldTexts[gi] = item->m_strText;
        newTexts[gi] = m_strPlainText;
        item->m_font = m_format.font();
        item->m_fillColor = color;
        item->m_charFormat = m_format;
        item->m_strText = m_strPlainText;
        item->update();
    }
    // One step for all the items: with one per item a larger selection
    // would push the older steps out of the history.
    if (!newTexts.isEmpty())
        new CAction_StaticTex(oldTexts, newTexts);
    scene->update(QRectF());
    // Emitted before accept(), so a listener gets the text before the dialog finishes. It is sent
    // even when no text item was selected.
    Q_EMIT si_setText(m_strPlainText);
    accept();
}
