/*
 * Edits two columns of a model through combo boxes: column 0 picks a named colour, column 1 one of
 * the captions in g_dynamicTypeNames. The cell's display text ties the steps together: it selects
 * the entry when an editor opens, and the chosen entry's text is written back.
 */
#include "properties/CComboxDelegate.h"

#include "scene/CFindData.h"

#include <QColor>
#include <QComboBox>

CComboxDelegate::CComboxDelegate(QObject* parent)
    : QItemDelegate(parent)
{
}

QWidget* CComboxDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    if (index.column() == 1) {
        auto* box = new QComboBox(parent);
        box->addItems(g_dynamicTypeNames);
        return box;
    }
    if (index.column() == 0) {
        auto* box = new QComboBox(parent);
        const QStringList names = QColor::colorNames();
        for (int i = 0; i < names.size(); ++i) {
            box->addItem(names.at(i));
            box->setItemData(i, QColor::fromString(names.at(i)), Qt::BackgroundRole);
        }
        return box;
    }
    // Other columns get no editor, so the view leaves their cells as they are.
    return nullptr;
}

void CComboxDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* box = qobject_cast<QComboBox*>(editor);
    if (!box || (index.column() != 0 && index.column() != 1))
        return;
    const QString text = index.model()->data(index, Qt::DisplayRole).toString();
    // A text that is not in the list gives -1, which leaves the box without a selection.
    box->setCurrentIndex(box->findData(text, Qt::DisplayRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void CComboxDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* box = qobject_cast<QComboBox*>(editor);
    if (!box)
        return;
    const QString text = box->currentText();
    if (index.column() == 0) {
        // The colour itself only paints the cell; the name stored with it is what setEditorData
        // looks up next time.
        model->setData(index, QColor::fromString(text), Qt::BackgroundRole);
        model->setData(index, text, Qt::DisplayRole);
    } else if (index.column() == 1) {
        model->setData(index, text, Qt::DisplayRole);
    }
}

void CComboxDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}
