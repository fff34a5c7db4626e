// Every dialog and popup of the program, opened in English and in Chinese at
// the default font: each text it shows must fit its widget (labels, buttons,
// check and radio boxes, group box titles, spin and combo boxes, headers),
// be no lower than its font's line, lie inside its parent and overlap no
// sibling. Message boxes of the prompt seam are looked at the same way.

#include "support/KelTestSupport.h"
#include "support/ViewDriver.h"

#include "app/CDlgAbout.h"
#include "app/CDlgAddTab.h"
#include "app/CDlgLanguage.h"
#include "app/CDlgNewPrj.h"
#include "app/CIni_LanguageSetting.h"
#include "app/CTree_ProjectReName.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "devices/CArrangeEtextDialog.h"
#include "devices/CDlgButtonFont.h"
#include "devices/CDlgButtonText.h"
#include "devices/CDlgButtonTextColor.h"
#include "devices/CDlgCommandMacro.h"
#include "devices/CDlgEtextIP.h"
#include "devices/CDlgKBCamera.h"
#include "devices/CDlgKBDvd.h"
#include "devices/CDlgKBProjection.h"
#include "host/CDlgDisposeTea.h"
#include "host/CDlgHostDataLoad.h"
#include "host/CDlgHostDetSetting.h"
#include "host/CDlgHostSetting.h"
#include "host/CDlgNetSetting.h"
#include "host/CDlgSendMsg.h"
#include "host/CDlgSetSeatFunciton.h"
#include "host/MyAddrEdit.h"
#include "meeting/CDlgSignSetting.h"
#include "meeting/CDlgSignStatistics.h"
#include "meeting/CDlgVoteSetting.h"
#include "meeting/CDlgVoteStatistics.h"
#include "members/CDlgAlterMember.h"
#include "members/CDlgBindSeatPerson.h"
#include "members/CDlgBrowsePhoto.h"
#include "members/CDlgEditVfd.h"
#include "members/CDlgExcelIn.h"
#include "members/CDlgExcelOut.h"
#include "members/CDlgLinkMember.h"
#include "platform/widgets/TextFit.h"
#include "platform/workbook/Workbook.h"
#include "properties/CArrangeResizeDilog.h"
#include "properties/CColorDialog.h"
#include "properties/CDlgColumnSetting.h"
#include "properties/CDlgDynamicText.h"
#include "properties/CDlgInstallRect.h"
#include "properties/CDlgJumpView.h"
#include "properties/CDlgPieSetting.h"
#include "properties/CDlgRename.h"
#include "properties/CDlgSetSeatId.h"
#include "properties/CDlgSetText.h"
#include "properties/CFontDialog.h"
#include "properties/CPosDialog.h"
#include "scene/CArrangeScene.h"
#include "scene/CFindData.h"
#include "support/PromptAnswers.h"
#include "tools/CDlgLoadScene.h"
#include "tools/CDlgSeatSort.h"
#include "tools/CDlgStaticTextChange.h"
#include "tools/CHistoryStepWnd.h"
#include "tools/CToolBtnWndAligning.h"
#include "tools/CToolBtnWndArc.h"
#include "tools/CToolBtnWndKB.h"
#include "tools/CToolBtnWndSeat.h"
#include "tools/CToolBtnWndSpacing.h"
#include "tools/CToolCustomBtnWnd.h"
#include "tools/CToolRedoWnd.h"
#include "tools/CToolUndoWnd.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <functional>
#include <memory>

using namespace KelTest;

namespace {

// Gives the text as it is drawn, so that widths and captions are compared without mnemonic marks:
// "Save && &Load" becomes "Save & Load".
QString plain(QString text)
{
    // A mnemonic's ampersand takes no room; a doubled one shows as one.
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    // The doubled ampersands must already be parked as \x01 here. Removing single ones first would
    // take both halves of "&&", and the drawn ampersand would be missing from the width.
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// The widest line of a text.
int textWidth(const QFontMetrics& fm, const QString& text)
{
    // Lines are measured one at a time because horizontalAdvance does not break at a newline: it
    // would add up the lines instead of taking the longest. An empty text gives 0.
    int width = 0;
    for (const QString& line : plain(text).split(QLatin1Char('\n')))
        width = qMax(width, fm.horizontalAdvance(line));
    return width;
}

// An empty text still counts as one line, so an empty input field is held to one line of its font.
// "A\nB" gives 2, and a trailing newline adds a line too.
int lineCount(const QString& text)
{
    return int(text.count(QLatin1Char('\n'))) + 1;
}

// Builds the label a widget carries in the fault messages: class, then object name, then shown
// text, leaving out what is empty. A button reads like QPushButton#save "Save".
QString nameOf(const QWidget* w)
{
    QString text;
    if (auto* l = qobject_cast<const QLabel*>(w))
        text = l->text();
    else if (auto* b = qobject_cast<const QAbstractButton*>(w))
        text = b->text();
    else if (auto* g = qobject_cast<const QGroupBox*>(w))
        text = g->title();
    else if (auto* c = qobject_cast<const QComboBox*>(w))
        text = c->currentText();
    else if (auto* s = qobject_cast<const QAbstractSpinBox*>(w))
        text = s->text();
    else if (auto* e = qobject_cast<const QLineEdit*>(w))
        text = e->text();
    QString name = QLatin1String(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        name += QLatin1Char('#') + w->objectName();
    // The text is cut at 40 characters to keep a long label from flooding the report. It is the
    // raw text, with its ampersands and newlines still in it.
    if (!text.isEmpty())
        name += QLatin1String(" \"") + text.left(40) + QLatin1Char('"');
    return name;
}

QString rectText(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Widgets that are parts of another widget (the line edit of a spin box, the
// cells of a view, the tabs of a bar) are that widget's own business.
bool isInternal(const QWidget* w, const QWidget* top)
{
    // The walk begins at the parent and ends before top. A combo box placed directly in the dialog
    // is therefore not internal while its line edit is, and top's own class has no influence on
    // its children.
    for (const QWidget* p = w->parentWidget(); p && p != top; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p)
            || qobject_cast<const MyAddrEdit*>(p)
            || qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QTabBar*>(p)
            || qobject_cast<const QScrollBar*>(p))
            return true;
    }
    // Scroll bars and tab bars are left out themselves, not just what lies inside them, so they
    // are neither measured nor counted as overlapping a neighbour.
    return qobject_cast<const QScrollBar*>(w) || qobject_cast<const QTabBar*>(w);
}

// Decides which widgets get the size, parent and overlap checks. Labels, buttons and group boxes
// count only when they have text to draw; input fields and progress bars count even when empty,
// since they still need a line's height and their own place.
bool showsText(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w))
        return !l->text().isEmpty() && l->pixmap().isNull();
    // This must stand before the QAbstractButton test, as a QToolButton is one too. A tool button
    // with an icon in icon-only style keeps its text undrawn, so that text may be wider than the
    // button.
    if (auto* t = qobject_cast<const QToolButton*>(w))
        return !t->text().isEmpty() && (t->icon().isNull() || t->toolButtonStyle() != Qt::ToolButtonIconOnly);
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return !b->text().isEmpty();
    if (auto* g = qobject_cast<const QGroupBox*>(w))
        return !g->title().isEmpty();
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
        || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QProgressBar*>(w)
        || qobject_cast<const MyAddrEdit*>(w);
}

// How much narrower than its text the widget is (0 or less when it fits).
int widthShort(QWidget* w)
{
    // Each kind of widget is asked for the room its style leaves for text, not for its outer
    // width, because borders, indicators and arrows take part of it. Kinds with no branch here,
    // such as progress bars, end at the final 0 and are judged by height alone.
    QStyle* style = w->style();
    const QFontMetrics fm = w->fontMetrics();
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->wordWrap())
            return 0; // wraps: its height is what may fall short
        // The label's size hint already includes its margins and indent, and it copes with rich
        // text, whose tags must not be measured as characters.
        return l->sizeHint().width() - l->width();
    }
    if (auto* b = qobject_cast<QPushButton*>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        opt.icon = b->icon();
        opt.iconSize = b->iconSize();
        // The contents rectangle is the button less the style's borders. With a 60 px text and a
        // 16 px icon the need is 60 + 16 + 4 = 80, so contents 76 px wide are 4 px short.
        const QRect contents = style->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
        const int icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
        return textWidth(fm, b->text()) + icon - contents.width();
    }
    // For these two the contents rectangle starts beyond the box or circle, so only the space left
    // for the caption is compared. The sub-element differs by type, hence the check flag.
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        auto* b = static_cast<QAbstractButton*>(w);
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        const bool check = qobject_cast<QCheckBox*>(w);
        const QRect contents = style->subElementRect(
            check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &opt, b);
        const int icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
        return textWidth(fm, b->text()) + icon - contents.width();
    }
    if (auto* t = qobject_cast<QToolButton*>(w)) {
        // Tool buttons are compared by full width, with 4 px kept spare around the text. An icon
        // adds to the need only when it stands beside the text; above the text or absent, it takes
        // no width from it.
        int need = textWidth(fm, t->text()) + 4;
        if (!t->icon().isNull() && t->toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
            need += t->iconSize().width() + 4;
        return need - t->width();
    }
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        // The style works out the title's rectangle from these flags. A checkable box needs the
        // check box flag as well, because its indicator pushes the title to the right.
        opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        if (g->isCheckable())
            opt.subControls |= QStyle::SC_GroupBoxCheckBox;
        const QRect label = style->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
        // There are two ways to fail, and the worse one counts: the title runs past the box's
        // right edge, or its rectangle is narrower than the text. QRect::right() is the last pixel
        // inside, so a title at x 8, 100 wide, has right() 107 and needs a box of 108.
        return qMax(label.right() + 1 - g->width(), textWidth(fm, g->title()) - label.width());
    }
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        // Only the current entry is measured, not the others in the drop-down list.
        if (c->currentText().isEmpty())
            return 0;
        QStyleOptionComboBox opt;
        opt.initFrom(c);
        // The style may lay out the edit field differently for editable boxes, so this has to be
        // set before the field's rectangle is asked for.
        opt.editable = c->isEditable();
        opt.currentText = c->currentText();
        const QRect field = style->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
        const int icon = c->itemIcon(c->currentIndex()).isNull() ? 0 : c->iconSize().width() + 4;
        // Styled boxes draw the label a few pixels in from the field's left
        // edge: it needs that room on both sides to stay clear of the arrow.
        return textWidth(fm, c->currentText()) + icon + 8 - field.width();
    }
    if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) {
        // The text is drawn in the inner line edit, which is narrower than the spin box by its
        // arrow buttons, so that child's width is the limit. The text includes any prefix and
        // suffix.
        auto* edit = s->findChild<QLineEdit*>();
        if (!edit || s->text().isEmpty())
            return 0;
        const QMargins m = edit->textMargins();
        return textWidth(fm, s->text()) + 4 + m.left() + m.right() - edit->width();
    }
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        // What a line edit shows when the dialog opens (a header name, a
        // stored address) must show whole; typed text may scroll later.
        if (e->text().isEmpty() || e->echoMode() != QLineEdit::Normal)
            return 0;
        const QMargins m = e->textMargins();
        // The frame takes its width on both sides, so a 2 px frame adds 4 px to the need. A
        // frameless edit adds nothing.
        const int frame = e->hasFrame() ? 2 * e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) : 0;
        return textWidth(fm, e->text()) + 4 + m.left() + m.right() + frame - e->width();
    }
    return 0;
}

// How much lower than its text needs the widget is.
int heightShort(QWidget* w)
{
    // The result has the same sense as in widthShort: above 0 means that many pixels are missing.
    // A wrapping label, which widthShort lets pass, is caught here through the height it needs at
    // its present width.
    const QFontMetrics fm = w->fontMetrics();
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->wordWrap())
            return l->heightForWidth(l->width()) - l->height();
        // The smaller of the two needs is taken, so a label may lose its margins but not its text.
        // With a 16 px font and two lines the text needs 32; if the hint says 34, a label 30 high
        // is 2 px short.
        return qMin(l->sizeHint().height(), fm.height() * lineCount(l->text())) - l->height();
    }
    // Only the title line is required of a group box. What it contains is checked widget by
    // widget.
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return fm.height() - g->height();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return fm.height() * lineCount(b->text()) - b->height();
    return fm.height() - w->height();
}

// Headers are children of their view and so are skipped as internal by checkVisible; this is where
// their texts are measured. Vertical headers and headers without a model are passed over.
void checkHeaders(QAbstractItemView* view, const QString& where, QStringList& faults)
{
    auto* header = view->findChild<QHeaderView*>();
    const QList<QHeaderView*> headers = view->findChildren<QHeaderView*>();
    Q_UNUSED(header);
    for (QHeaderView* h : headers) {
        if (!h->isVisibleTo(view) || h->orientation() != Qt::Horizontal || !h->model())
            continue;
        const int margin = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
        for (int i = 0; i < h->count(); ++i) {
            // Hidden sections have size 0 and would be reported as too narrow for a text nobody
            // sees.
            if (h->isSectionHidden(i))
                continue;
            const QString text = h->model()->headerData(i, Qt::Horizontal).toString();
            // The style's margin is needed on both sides of the text: 50 px of text with a margin
            // of 4 needs a section of 58.
            const int need = textWidth(h->fontMetrics(), text) + 2 * margin;
            if (h->sectionSize(i) < need)
                faults << QStringLiteral("%1: header \"%2\" %3 wide, its text needs %4")
                              .arg(where, text)
                              .arg(h->sectionSize(i))
                              .arg(need);
        }
    }
}

// The rows of a popup's list must show whole, without scroll bars.
void checkList(QListView* list, const QString& where, QStringList& faults)
{
    // isVisible() is true only once the popup itself is on screen, so the caller must show it and
    // let its events run before this check means anything.
    if (list->horizontalScrollBar()->isVisible() || list->verticalScrollBar()->isVisible())
        faults << QStringLiteral("%1: the list shows scroll bars").arg(where);
    QAbstractItemModel* model = list->model();
    for (int row = 0; model && row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        const QRect shown = list->visualRect(index);
        // An index without a size gives an invalid hint of -1 by -1; expandedTo lifts it to 0 so
        // that the comparison and the message stay sensible.
        const QSize need = list->sizeHintForIndex(index).expandedTo(QSize(0, 0));
        // right() and bottom() name the last pixel inside, so in a viewport 100 wide a row may
        // reach 99 but not 100. The bottom test also catches rows that could be reached only by
        // scrolling.
        if (shown.right() >= list->viewport()->width() || shown.bottom() >= list->viewport()->height()
            || need.width() > list->viewport()->width())
            faults << QStringLiteral("%1: row \"%2\" needs %3 wide, the list shows %4")
                          .arg(where, index.data().toString())
                          .arg(need.width())
                          .arg(list->viewport()->width());
    }
}

// One pass over the widgets visible at this moment, adding a message for each problem. The checks
// are independent, so one widget can bring several messages. Pages behind the current tab are
// hidden and need a pass of their own, which fitFaults arranges.
void checkVisible(QWidget* top, QStringList& faults)
{
    const QString where = QLatin1String(top->metaObject()->className());
    const QList<QWidget*> all = top->findChildren<QWidget*>();
    for (QWidget* w : all) {
        // isVisibleTo(top) asks whether the widget would show together with top, which leaves out
        // hidden controls. Child windows have their own place on the screen, so their geometry
        // cannot be compared with the widgets here.
        if (w->isWindow() || !w->isVisibleTo(top) || isInternal(w, top))
            continue;
        if (auto* view = qobject_cast<QAbstractItemView*>(w))
            checkHeaders(view, where, faults);
        if (!showsText(w))
            continue;
        const QString name = where + QLatin1String(": ") + nameOf(w);
        if (const int shortBy = widthShort(w); shortBy > 0)
            faults << QStringLiteral("%1 is %2 px too narrow for its text (%3)")
                          .arg(name)
                          .arg(shortBy)
                          .arg(rectText(w->geometry()));
        if (const int shortBy = heightShort(w); shortBy > 0)
            faults << QStringLiteral("%1 is %2 px too low for its text (%3)")
                          .arg(name)
                          .arg(shortBy)
                          .arg(rectText(w->geometry()));
        QWidget* parent = w->parentWidget();
        // geometry() is in the parent's coordinates and rect() starts at 0,0, so the two compare
        // directly. In a parent 200 wide, a widget at x 190 and 20 wide reaches 210 and is
        // reported.
        if (!parent->rect().contains(w->geometry()))
            faults << QStringLiteral("%1 (%2) lies outside its parent %3 (%4)")
                          .arg(name, rectText(w->geometry()), nameOf(parent), rectText(parent->rect()));
        // Siblings share one coordinate system, so no mapping is needed. Those without text, such
        // as a view or an icon label, count as obstacles too; edges that merely touch do not
        // intersect.
        for (QObject* o : parent->children()) {
            auto* sibling = qobject_cast<QWidget*>(o);
            if (!sibling || sibling == w || sibling->isWindow() || !sibling->isVisibleTo(top)
                || isInternal(sibling, top))
                continue;
            // A pair is reported once, from the earlier of the two.
            if (showsText(sibling) && parent->children().indexOf(sibling) < parent->children().indexOf(w))
                continue;
            if (w->geometry().intersects(sibling->geometry()))
                faults << QStringLiteral("%1 (%2) overlaps %3 (%4)")
                              .arg(name, rectText(w->geometry()), nameOf(sibling), rectText(sibling->geometry()));
        }
    }
}

// Looks at every page of every tab widget in turn.
QStringList fitFaults(QWidget* top)
{
    // The first pass covers the dialog as it opens. After that each tab page not yet seen is
    // brought to the front and the whole dialog is checked again.
    QStringList faults;
    checkVisible(top, faults);
    for (QTabWidget* tabs : top->findChildren<QTabWidget*>()) {
        if (!tabs->isVisibleTo(top))
            continue;
        const int current = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (i == current)
                continue;
            tabs->setCurrentIndex(i);
            // The newly shown page gets its layout through events; measured before they run, its
            // widgets could still have their old sizes.
            QApplication::processEvents();
            checkVisible(top, faults);
        }
        tabs->setCurrentIndex(current);
    }
    // Widgets outside the tabs are looked at again on each pass and give the same message each
    // time. One copy is kept.
    faults.removeDuplicates();
    return faults;
}

using Factory = std::function<QWidget*(MainWindow* window, CArrangeScene* scene)>;

// One row of the table of windows under test. The name labels the test row and also sorts the
// windows: everyDialogHasAButtonOut leaves out names that contain "Wnd", so a new dialog that
// needs a closing button must not have that in its name.
struct Opener {
    const char* name;
    // Returns a new widget, not yet shown, which the calling test deletes.
    Factory make;
};

// For windows whose constructor takes the main window alone. The three templates give constructors
// of different shape one signature, so the tests can treat them alike.
template <class D>
Factory plainDialog()
{
    return [](MainWindow* window, CArrangeScene*) -> QWidget* { return new D(window); };
}

template <class D>
Factory sceneDialog()
{
    return [](MainWindow* window, CArrangeScene* scene) -> QWidget* { return new D(window, scene); };
}

// Popups are made without a parent, so nothing but the test's own delete frees them.
template <class D>
Factory popup()
{
    return [](MainWindow*, CArrangeScene*) -> QWidget* { return new D(nullptr); };
}

// The list is built on the first call and stays the same afterwards. The tests pass an index into
// it from their data function to their body, so the order must not change during a run.
const QList<Opener>& openers()
{
    static const QList<Opener> list = {
        {"CDlgAbout", plainDialog<CDlgAbout>()},
        {"CDlgAddTab", plainDialog<CDlgAddTab>()},
        {"CDlgLanguage", plainDialog<CDlgLanguage>()},
        {"CDlgNewPrj", plainDialog<CDlgNewPrj>()},
        {"CTree_ProjectReName",
         [](MainWindow* window, CArrangeScene*) -> QWidget* {
             // The dialog is given an item that has to exist in a tree. Both are static so that
             // they outlive each dialog and serve both languages; the tree owns the item.
             static QTreeWidget tree;
             static auto* item = new QTreeWidgetItem(&tree, {QStringLiteral("Hall")});
             return new CTree_ProjectReName(item, window);
         }},
        {"CDlgSignSetting", plainDialog<CDlgSignSetting>()},
        {"CDlgVoteSetting", plainDialog<CDlgVoteSetting>()},
        {"CDlgSignStatistics", plainDialog<CDlgSignStatistics>()},
        {"CDlgVoteStatistics", plainDialog<CDlgVoteStatistics>()},
        {"CPosDialog", sceneDialog<CPosDialog>()},
        {"CArrangeResizeDilog", sceneDialog<CArrangeResizeDilog>()},
        {"CDlgJumpView", sceneDialog<CDlgJumpView>()},
        {"CDlgRename",
         [](MainWindow* window, CArrangeScene*) -> QWidget* {
             static QTabBar bar;
             // The bar is kept between calls, so the page is added on the first one only and the
             // count stays at 1.
             if (bar.count() == 0)
                 bar.addTab(QStringLiteral("page"));
             return new CDlgRename(window, &bar);
         }},
        {"CDlgSetSeatId", plainDialog<CDlgSetSeatId>()},
        {"CColorDialog", plainDialog<CColorDialog>()},
        {"CDlgInstallRect", plainDialog<CDlgInstallRect>()},
        {"CDlgSetText", plainDialog<CDlgSetText>()},
        {"CDlgPieSetting", plainDialog<CDlgPieSetting>()},
        {"CDlgColumnSetting", plainDialog<CDlgColumnSetting>()},
        {"CDlgDynamicText", plainDialog<CDlgDynamicText>()},
        {"CFontDialog", plainDialog<CFontDialog>()},
        {"CDlgAlterMember",
         [](MainWindow* window, CArrangeScene*) -> QWidget* {
             return new CDlgAlterMember(1, QStringLiteral("Member"), QStringLiteral("Chair"), window);
         }},
        {"CDlgExcelIn", plainDialog<CDlgExcelIn>()},
        {"CDlgExcelOut", plainDialog<CDlgExcelOut>()},
        {"CDlgBrowsePhoto", plainDialog<CDlgBrowsePhoto>()},
        {"CDlgBindSeatPerson", plainDialog<CDlgBindSeatPerson>()},
        {"CDlgLinkMember", plainDialog<CDlgLinkMember>()},
        {"CDlgSeatSort", plainDialog<CDlgSeatSort>()},
        {"CDlgLoadScene", plainDialog<CDlgLoadScene>()},
        {"CDlgStaticTextChange", plainDialog<CDlgStaticTextChange>()},
        {"CDlgHostDataLoad", sceneDialog<CDlgHostDataLoad>()},
        {"CDlgNetSetting", plainDialog<CDlgNetSetting>()},
        {"CDlgSetSeatFunciton", plainDialog<CDlgSetSeatFunciton>()},
        {"CDlgSendMsg", plainDialog<CDlgSendMsg>()},
        {"CDlgDisposeTea", plainDialog<CDlgDisposeTea>()},
        {"CDlgEditVfd", plainDialog<CDlgEditVfd>()},
        {"CDlgHostDetSetting", plainDialog<CDlgHostDetSetting>()},
        {"CDlgHostSetting", plainDialog<CDlgHostSetting>()},
        {"CDlgCommandMacro", plainDialog<CDlgCommandMacro>()},
        {"CDlgButtonText", plainDialog<CDlgButtonText>()},
        {"CDlgButtonFont", plainDialog<CDlgButtonFont>()},
        {"CDlgButtonTextColor", plainDialog<CDlgButtonTextColor>()},
        {"CDlgKBDvd", plainDialog<CDlgKBDvd>()},
        {"CDlgKBCamera", plainDialog<CDlgKBCamera>()},
        {"CDlgKBProjection", plainDialog<CDlgKBProjection>()},
        {"CDlgEtextIP", plainDialog<CDlgEtextIP>()},
        {"CArrangeEtextDialog", plainDialog<CArrangeEtextDialog>()},
        {"CToolBtnWndAligning", popup<CToolBtnWndAligning>()},
        {"CToolBtnWndArc", popup<CToolBtnWndArc>()},
        {"CToolBtnWndKB", popup<CToolBtnWndKB>()},
        {"CToolBtnWndSeat", popup<CToolBtnWndSeat>()},
        {"CToolBtnWndSpacing", popup<CToolBtnWndSpacing>()},
        {"CToolCustomBtnWnd", popup<CToolCustomBtnWnd>()},
        {"CToolRedoWnd", popup<CToolRedoWnd>()},
        {"CToolUndoWnd", popup<CToolUndoWnd>()},
    };
    return list;
}

} // namespace

// One main window serves all tests here, while each row makes and deletes its own dialog. The
// language is global state that stays as the last row left it, so each test that opens a window of
// the program sets it first.
class TestDialogFit : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir, so it would be destroyed before the folder it was given.
    std::unique_ptr<EditingWindow> m_win;

    // Switches the whole program: 1 is English and 0 is Chinese. The tests call it before they
    // build a dialog, so that its texts are made in that language.
    void useLanguage(int language)
    {
        g_nLanguage = language;
        applyLanguageFolders(language);
        QVERIFY(loadTranslator(language));
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_win = std::make_unique<EditingWindow>(m_dir);
        if (g_dynamicTypeNames.isEmpty())
            CFindData::initTypeNames();
        // The import dialog opens a workbook as it opens: one whose headers
        // are the ones an operator's sheet has.
        auto book = Workbook::create(Workbook::Xlsx);
        const QStringList headers = {QStringLiteral("Seat Number"), QStringLiteral("Name"),
                                     QStringLiteral("Position"), QStringLiteral("Card Number")};
        for (int c = 0; c < headers.size(); ++c) {
            book->setText(0, 0, c, headers.at(c));
            book->setText(0, 1, c, QStringLiteral("1"));
        }
        const QString bookPath = m_dir.filePath(QStringLiteral("members.xlsx"));
        QString error;
        QVERIFY2(book->saveAs(bookPath, Workbook::Xlsx, &error), qPrintable(error));
        // File questions are answered with the workbook just saved, so no file dialog waits for a
        // user. The path is captured by value because the handler is called long after this
        // function has returned.
        KelTest::answerFiles([bookPath](const QString&, const QString&, const QString&) { return bookPath; });
        // A box raised while a dialog opens would block the run, so each is answered with 1 at
        // once. The text of critical ones goes to the test log, where it can explain a later
        // failure.
        Prompts::setBoxHandler([](const Prompts::Box& box) {
            if (box.icon == QMessageBox::Critical)
                qWarning() << box.text;
            return 1;
        });
        QDir().mkpath(g_strSharedDir + QStringLiteral("Language"));
        for (const char* name : {"Kel_zh_CN.qm", "Kel_zh_EN.qm"}) {
            const QString target = g_strSharedDir + QStringLiteral("Language/") + QLatin1String(name);
            // QFile::copy does not overwrite, so a translation already in place would make the
            // copy fail.
            QFile::remove(target);
            QVERIFY2(QFile::copy(QStringLiteral(KEL_BIN_DIR "/Language/") + QLatin1String(name), target), name);
        }
    }

    void cleanupTestCase()
    {
        // The last row of messageBoxesFit leaves the language at 0; it is put back to English
        // before the window goes.
        useLanguage(1);
        m_win.reset();
    }

    // A text of several lines is given the width of its widest line,
    // wherever that line is, and the height of all of them: the widget
    // fixed at a smaller drawn size shows each line whole, and is no wider
    // than the widest line alone makes it.
    void multiLineTextFitsByItsWidestLine_data()
    {
        // The second column repeats the widest line exactly as written, ampersands included, so
        // that a button made from it alone can serve as the measure.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("widest");
        const QString wide = QStringLiteral("Download the member pictures now");
        QTest::newRow("widest line first") << wide + QStringLiteral("\nOK") << wide;
        QTest::newRow("widest line last") << QStringLiteral("OK\n") + wide << wide;
        QTest::newRow("widest line in the middle") << QStringLiteral("A\n") + wide + QStringLiteral("\nB") << wide;
        QTest::newRow("mnemonics in the widest line")
            << QStringLiteral("x\nSave && &Load the whole meeting") << QStringLiteral("Save && &Load the whole meeting");
        QTest::newRow("Chinese") << QStringLiteral("确定\n下载全部会议成员的照片") << QStringLiteral("下载全部会议成员的照片");
    }

    void multiLineTextFitsByItsWidestLine()
    {
        QFETCH(QString, text);
        QFETCH(QString, widest);
        QWidget parent;
        auto* button = new QPushButton(text, &parent);
        // A drawn size of 10 by 10 is too small for any of these texts, so the fit has to come
        // from the enlargement and not from the size passed in.
        setFixedSizeForText(button, QSize(10, 10));
        QVERIFY2(widthShort(button) <= 0, qPrintable(QString::number(widthShort(button))));
        QVERIFY2(heightShort(button) <= 0, qPrintable(QString::number(heightShort(button))));
        auto* single = new QPushButton(widest, &parent);
        // Equal widths show that the other lines add nothing. Had the lines been measured as one
        // run, "OK" would make the first button wider than the single one.
        QCOMPARE(textNeeds(button).width(), textNeeds(single).width());
        const int lines = int(text.count(QLatin1Char('\n'))) + 1;
        QVERIFY(textNeeds(button).height() >= lines * button->fontMetrics().height());
    }

    void everyDialogFits_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("opener");
        // One row per language and window, English first, tagged like "en CDlgAbout", so a single
        // window can be run by name.
        for (int language : {1, 0})
            for (int i = 0; i < openers().size(); ++i)
                QTest::addRow("%s %s", language == 1 ? "en" : "zh", openers().at(i).name) << language << i;
    }

    void everyDialogFits()
    {
        QFETCH(int, language);
        QFETCH(int, opener);
        useLanguage(language);
        // The QPointer turns null if the window deletes itself while its events run; the delete
        // further down then does nothing instead of freeing it twice.
        QPointer<QWidget> top = openers().at(opener).make(m_win->window(), m_win->scene());
        QVERIFY(top);
        // show() returns at once, where a modal exec() would hold the test. The events that follow
        // let the layouts settle before anything is measured.
        top->show();
        QApplication::processEvents();
        QStringList faults = fitFaults(top);
        for (QListView* list : top->findChildren<QListView*>())
            if (qobject_cast<CToolPopupWnd*>(top.data()))
                checkList(list, QLatin1String(top->metaObject()->className()), faults);
        // The window is deleted before the verdict, because a failing QVERIFY2 leaves the function
        // and would let it stay open into the next rows. The messages are plain strings by now.
        delete top.data();
        QApplication::processEvents();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The font dialog shows its sample whole in the font it offers, also a
    // large one such as the name plates and titles use, in both languages.
    void fontSampleFitsItsFont_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("points");
        for (int language : {1, 0})
            for (int points : {9, 20, 36})
                QTest::addRow("%s %d pt", language == 1 ? "en" : "zh", points) << language << points;
    }

    void fontSampleFitsItsFont()
    {
        QFETCH(int, language);
        QFETCH(int, points);
        useLanguage(language);
        auto* dialog = new CFontDialog(m_win->window());
        // Only the size is changed; the family and style stay those the dialog starts with.
        QFont font = dialog->currentFont();
        font.setPointSize(points);
        dialog->setCurrentFont(font);
        dialog->show();
        QApplication::processEvents();
        QLineEdit* sample = nullptr;
        // The sample field is recognised by its text, so a change to that text in the dialog has
        // to be made here too.
        for (QLineEdit* edit : dialog->findChildren<QLineEdit*>())
            if (edit->text() == QLatin1String("AaBbYyZz"))
                sample = edit;
        QVERIFY(sample);
        // Makes sure the sample took the new size. Without this, a sample still in its old small
        // font would pass the width check for the wrong reason.
        QCOMPARE(sample->font().pointSize(), points);
        // Measured while the dialog still exists, as sample is its child and is gone after the
        // delete.
        const int shortBy = widthShort(sample);
        const QStringList faults = fitFaults(dialog);
        delete dialog;
        QVERIFY2(shortBy <= 0, qPrintable(QStringLiteral("the sample is %1 px too narrow").arg(shortBy)));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Esc is not the only way out: every dialog shows a button that closes it
    // (OK, Close or Cancel, in a button box or on its own).
    void everyDialogHasAButtonOut_data()
    {
        QTest::addColumn<int>("opener");
        // The tool-bar popups close when they lose the focus.
        for (int i = 0; i < openers().size(); ++i)
            if (!QByteArray(openers().at(i).name).contains("Wnd"))
                QTest::addRow("%s", openers().at(i).name) << i;
    }

    void everyDialogHasAButtonOut()
    {
        QFETCH(int, opener);
        // The captions are compared with English words below, so this test runs in English only.
        useLanguage(1);
        QPointer<QWidget> top = openers().at(opener).make(m_win->window(), m_win->scene());
        QVERIFY(top);
        top->show();
        QApplication::processEvents();
        QStringList shown;
        bool found = false;
        for (QAbstractButton* b : top->findChildren<QAbstractButton*>()) {
            // Only visible push buttons count, which includes those of a button box. Tool buttons,
            // check boxes and radio buttons are no way out.
            if (!b->isVisibleTo(top) || !qobject_cast<QPushButton*>(b))
                continue;
            // Without its mnemonic mark a caption such as "&OK" equals "OK". Each caption is also
            // collected, so a failure lists what the dialog did offer.
            const QString text = plain(b->text());
            shown << text;
            if (text == QLatin1String("OK") || text == QLatin1String("Close") || text.startsWith(QLatin1String("Cancel")))
                found = true;
        }
        delete top.data();
        QVERIFY2(found, qPrintable(QStringLiteral("buttons shown: ") + shown.join(QLatin1String(", "))));
    }

    // The prompt seam's boxes, as shown when no test answers them.
    void messageBoxesFit_data()
    {
        QTest::addColumn<int>("language");
        QTest::addRow("en") << 1;
        QTest::addRow("zh") << 0;
    }

    void messageBoxesFit()
    {
        QFETCH(int, language);
        useLanguage(language);
        // With no handler set, the seam shows its real boxes. The old handler is kept, since the
        // other tests rely on it to answer for them.
        const Prompts::BoxHandler previous = Prompts::setBoxHandler(nullptr);
        QStringList faults;
        auto look = [&faults] {
            // The call that shows the box does not return until it is closed, so the look is
            // queued beforehand and runs inside the box's own event loop. Holding faults by
            // reference works because the box has closed before this function ends.
            QTimer::singleShot(0, [&faults] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box) {
                    faults << QStringLiteral("no message box");
                    return;
                }
                QApplication::processEvents();
                faults << fitFaults(box);
                // Closes the box, which lets the waiting call return. Without it the test would
                // hang.
                box->reject();
            });
        };
        const QString text = QCoreApplication::translate("MainWindow", "Save changes to the current project?");
        look();
        Prompts::askYesNo(m_win->window(), QStringLiteral("kel"), text, QCoreApplication::translate("MainWindow", "Save"),
                 QCoreApplication::translate("MainWindow", "Don't Save"));
        // The timer fires once, so each box needs a look of its own.
        look();
        Prompts::tell(m_win->window(), QStringLiteral("kel"), text, QCoreApplication::translate("MainWindow", "OK"));
        // Put back before the verdict: a failing QVERIFY2 returns at once, and later rows would
        // then be left without the answering handler.
        Prompts::setBoxHandler(previous);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

// Supplies main() with a QApplication, which widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestDialogFit)
#include "tst_dialogfit.moc"
