#ifndef KEL_PROPERTIES_CCOMBOXDELEGATE_H
#define KEL_PROPERTIES_CCOMBOXDELEGATE_H

#include <QItemDelegate>

// Chart rows are edited by choosing: column 0 from the named colours (each
// shown on its colour), column 1 from the statistic captions.
class CComboxDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    explicit CComboxDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

#endif
