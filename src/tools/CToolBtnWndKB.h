#ifndef KEL_TOOLS_CTOOLBTNWNDKB_H
#define KEL_TOOLS_CTOOLBTNWNDKB_H

#include "tools/CToolPopupWnd.h"

#include <QPointer>

class CToolBtnKB;

// The keypad button's choices: projector, camera or DVD keypad.
class CToolBtnWndKB : public CToolPopupWnd
{
    Q_OBJECT
public:
    explicit CToolBtnWndKB(QWidget* parent);
    // Closing always ends in the owner's click, so its tool is selected
    // with whatever kind was chosen.
    ~CToolBtnWndKB() override;

    static const QString kBackground;

public Q_SLOTS:
    void sl_ClickBtn(const QModelIndex& index);
    void sl_KBDVD();
    void sl_KBPROJECTION();
    void sl_KBCAMERA();

public:
    QPointer<CToolBtnKB> m_pOwner;

private:
    void choose(int kind, const QString& picture);
};

#endif
