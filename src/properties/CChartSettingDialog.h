#ifndef KEL_PROPERTIES_CCHARTSETTINGDIALOG_H
#define KEL_PROPERTIES_CCHARTSETTINGDIALOG_H

#include <QDialog>
#include <QList>

class QHBoxLayout;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QVBoxLayout;

// What the pie and column chart dialogs share: the two-column table of
// rows (a colour name and a statistic caption) with "Insert Row" and
// "Delete Row".
class CChartSettingDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CChartSettingDialog(QWidget* parent);

    // Position of the first statistic caption equal to the text, else 0.
    static int captionIndex(const QString& caption);

    QTableView* table() const { return m_pTable; }
    QStandardItemModel* model() const { return m_pModel; }
    int rowCount() const { return m_nRowCount; }

public Q_SLOTS:
    void sl_addRow();
    void sl_deleteRow();
    virtual void sl_okBtn() = 0;

protected:
    // Builds the table, the buttons and the layout; the extra widgets go to
    // the top row after its stretch.
    void buildTable(const QList<QWidget*>& topRowExtras);
    // A loaded row keeps its statistic kind beside its caption.
    void appendRow(const QColor& color, const QString& colorName, int type, const QString& typeName);
    // The row's colour name, colour, caption and kind as the table holds
    // them: a loaded row whose caption was not changed keeps its loaded kind
    // (its caption may be of the other language); any other row takes the
    // kind of its caption.
    void rowCells(int row, QString& colorName, QColor& color, QString& typeName, int& type) const;

    // The loaded rows of a chart (bars or slices) into the table.
    template <class ChartRow>
    void appendRows(const QList<ChartRow>& rows)
    {
        for (const ChartRow& r : rows)
            appendRow(r.m_color, r.m_strColorName, r.m_nType, r.m_strTypeName);
    }
    // The table's rows as rows of a chart, their values 0.
    template <class ChartRow>
    QList<ChartRow> tableRows() const
    {
        QList<ChartRow> rows;
        for (int row = 0; row < m_nRowCount; ++row) {
            ChartRow r;
            rowCells(row, r.m_strColorName, r.m_color, r.m_strTypeName, r.m_nType);
            r.m_nValue = 0;
            rows.append(r);
        }
        return rows;
    }

    QPushButton* m_pOkButton;
    QPushButton* m_pCancelButton;
    QPushButton* m_pInsertButton;
    QPushButton* m_pDeleteButton;
    QVBoxLayout* m_pMainLayout;
    QHBoxLayout* m_pTableRow;
    QHBoxLayout* m_pButtonRow;
    QHBoxLayout* m_pTopRow;
    QTableView* m_pTable;
    QStandardItemModel* m_pModel;
    int m_nRowCount;
};

#endif
