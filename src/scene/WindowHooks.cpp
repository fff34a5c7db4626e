/*
 * Keeps three callbacks that the wiring sets and lower code calls through plain functions. A
 * setter replaces the callback before it, and a getter asks the current one afresh on each call,
 * or answers null when none is set.
 */
#include "scene/WindowHooks.h"

namespace WindowHooks {

namespace {

struct Hooks
{
    std::function<QWidget*()> window;
    std::function<const QList<CArrangeView*>*()> meetingPages;
    std::function<QTreeWidgetItem*(CArrangeView*)> pageTreeItem;
};

// Made at first use, so it is ready whichever setter runs first.
Hooks& hooks()
{
    static Hooks h;
    return h;
}

} // namespace

void setWindowSource(std::function<QWidget*()> source) { hooks().window = std::move(source); }
QWidget* window() { return hooks().window ? hooks().window() : nullptr; }

void setMeetingPagesSource(std::function<const QList<CArrangeView*>*()> source)
{
    hooks().meetingPages = std::move(source);
}
const QList<CArrangeView*>* meetingPages() { return hooks().meetingPages ? hooks().meetingPages() : nullptr; }

void setPageTreeItemSource(std::function<QTreeWidgetItem*(CArrangeView*)> source)
{
    hooks().pageTreeItem = std::move(source);
}
QTreeWidgetItem* pageTreeItem(CArrangeView* view)
{
    return hooks().pageTreeItem ? hooks().pageTreeItem(view) : nullptr;
}

}
