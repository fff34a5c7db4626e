#ifndef KEL_TOOLS_CTOOLCUSTOMBTNWND_H
#define KEL_TOOLS_CTOOLCUSTOMBTNWND_H

#include "tools/CToolPopupWnd.h"

#include <QPointer>
#include <array>

class CToolBtnCustomBtn;
class QStandardItem;

// The custom-item button's choices: shapes, charts, pictures, texts, PDF and
// design buttons. Scene layout offers seven of them, meeting edit all eleven.
class CToolCustomBtnWnd : public CToolPopupWnd
{
    Q_OBJECT
public:
    explicit CToolCustomBtnWnd(QWidget* parent);
    // Closing always ends in the owner's click, so its tool is selected
    // with whatever kind was chosen.
    ~CToolCustomBtnWnd() override;

    static const QString kBackground;

    // The eleven items, in this order.
    enum Item {
        ItemCircle,
        ItemRectangle,
        ItemColumn,
        ItemPie,
        ItemPicture,
        ItemStaticText,
        ItemDynamicText,
        ItemPdf,
        ItemRoundButton,
        ItemRectangleButton,
        ItemPictureButton,
        ItemCount
    };

public Q_SLOTS:
    void sl_Ellilse();
    void sl_Rect();
    void sl_Column();
    void sl_PriPie();
    void sl_Pixmap();
    void sl_StaticText();
    void sl_DynamicText();
    void sl_PDF();
    void sl_BtnEllilse();
    void sl_BtnRect();
    void sl_BtnPixmap();
    void sl_ClickProjectBtn(const QModelIndex& index);
    void sl_ClickEditBtn(const QModelIndex& index);

public:
    QPointer<CToolBtnCustomBtn> m_pOwner;
    std::array<QStandardItem*, ItemCount> m_items{};

private:
    void choose(int kind, const QString& picture);
    void chooseItem(int item);
};

#endif
