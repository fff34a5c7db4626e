#ifndef KEL_TOOLS_CTOOLBTNWNDSEAT_H
#define KEL_TOOLS_CTOOLBTNWNDSEAT_H

#include "tools/CToolPopupWnd.h"

#include <QPointer>

class CToolBtnSeat;

// The seat button's choices: a microphone seat or a name-screen text.
class CToolBtnWndSeat : public CToolPopupWnd
{
    Q_OBJECT
public:
    explicit CToolBtnWndSeat(QWidget* parent);
    // Closing always ends in the owner's click, so its tool is selected
    // with whatever kind was chosen.
    ~CToolBtnWndSeat() override;

    static const QString kBackground;

public Q_SLOTS:
    void sl_pSetBtn();
    void sl_emblem();
    void sl_ClickBtn(const QModelIndex& index);

public:
    QPointer<CToolBtnSeat> m_pOwner;
};

#endif
