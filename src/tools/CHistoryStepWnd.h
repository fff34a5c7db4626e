#ifndef KEL_TOOLS_CHISTORYSTEPWND_H
#define KEL_TOOLS_CHISTORYSTEPWND_H

#include <QPointer>
#include <QWidget>

class CActionHistory;
class CHistoryStepBtn;
class QGridLayout;
class QStandardItemModel;
class QUndoView;

// What the undo and redo lists share: the steps that can be taken now, the
// next one in row 0; a row performs every step down to it, then the list
// closes and goes. It is a popup and frees itself when closed.
class CHistoryStepWnd : public QWidget
{
    Q_OBJECT
public:
    explicit CHistoryStepWnd(QWidget* parent);
    // Clears the owner's popup and clicks it: that click performs no step,
    // the owner's step flag still being down.
    ~CHistoryStepWnd() override;

    QUndoView* listView() const { return m_pListView; }
    QStandardItemModel* model() const { return m_pModel; }

public Q_SLOTS:
    void sl_clickItem(const QModelIndex& index);

protected:
    // Fills the list; texts[k] goes to row n - 1 - k, so the history must
    // give the farthest step first.
    void fillSteps(const QStringList& texts);
    virtual void step(CActionHistory& history) const = 0;

public:
    QPointer<CHistoryStepBtn> m_pOwner;

protected:
    QUndoView* m_pListView;
    QGridLayout* m_pLayout;
    QStandardItemModel* m_pModel;
};

#endif
