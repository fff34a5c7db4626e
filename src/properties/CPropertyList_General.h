#ifndef KEL_PROPERTIES_CPROPERTYLIST_GENERAL_H
#define KEL_PROPERTIES_CPROPERTYLIST_GENERAL_H

#include "platform/propertybrowser/QtTreePropertyBrowser.h"
#include "scene/IPropertyPanel.h"

#include <QColor>
#include <QList>

class CArrangeItem;
class QGraphicsItem;
class QtColorPropertyManager;
class QtEnumPropertyManager;
class QtFontPropertyManager;
class QtIntPropertyManager;
class QtSettingsPropertyManager;
class QtStringPropertyManager;

// The "Properties" dock: the editable values of the selected items, or of
// the page when nothing is selected, and the "..." rows that open the
// selected items' settings dialogs.
class CPropertyList_General : public QtTreePropertyBrowser, public IPropertyPanel
{
    Q_OBJECT
public:
    // The 34 rows in the order they are created.
    enum Row {
        RowTitle, RowLeft, RowTop, RowWidth, RowHeight, RowId, RowDynamicType, RowFillColor,
        RowTextColor, RowSceneFillColor, RowButtonFont, RowButtonText, RowBorder, RowColumnSettings,
        RowPieSettings, RowPicture, RowStaticText, RowSetText, RowCommandList, RowPhoto, RowMeetingIp,
        RowLedText, RowKeyboardDvd, RowKeyboardCamera, RowKeyboardProjection, RowArrangeId, RowMember,
        RowDownload, RowLimit, RowMemberInfo, RowScenePicture, RowDisplayId, RowVoteSettings,
        RowSignSettings, RowCount
    };

    explicit CPropertyList_General(QWidget* parent = nullptr);
    ~CPropertyList_General() override;

    // The panel of the main window, or null before it exists.
    static CPropertyList_General* instance();

    void showScene() override;
    void showItem(CArrangeItem* item) override;
    void showItems(const bool mask[48]) override;
    void removeSceneRows();
    void removeItemRows();
    void setDynamicTypeNames(CArrangeItem* item);
    void retranslate();

    // Applies an edited item row to one item.
    void applyItemChange(QtBrowserItem* pItem, QGraphicsItem* item);
    // Applies an edited item row to every item of the list, as one undo
    // step of the row's kind (none when no item changed).
    void applyItemChanges(QtBrowserItem* pItem, const QList<QGraphicsItem*>& items) override;
    void applySceneChange(QtBrowserItem* pItem) override;
    static void colorFromText(const QString& text, QColor& result);

    QtProperty* row(Row r) const { return m_rows[r]; }
    QtIntPropertyManager* intManager() const { return m_pIntManager; }
    QtEnumPropertyManager* enumManager() const { return m_pEnumManager; }
    QtColorPropertyManager* colorManager() const { return m_pColorManager; }
    QtFontPropertyManager* fontManager() const { return m_pFontManager; }
    QtStringPropertyManager* stringManager() const { return m_pStringManager; }
    // The rows shown, top to bottom.
    QList<Row> shownRows() const;

private:
    void show(Row r);
    void hide(Row r);
    // Both return on, so the caller fills what it showed.
    bool showIf(Row r, bool on);
    bool showPair(Row first, Row second, bool on);
    void fillInt(Row r, int value);
    void fillEnum(Row r, int index);
    void fillColor(Row r, const QColor& color);
    void fillString(Row r, const QString& text);
    void fillFont(Row r, const QFont& font);
    // The text a settings row shows beside its button.
    void fillSettingsText(Row r, const QString& text);
    void setSettingsRows(const bool* mask);
    static QString rowText(Row r);

    QtIntPropertyManager* m_pIntManager;
    QtEnumPropertyManager* m_pEnumManager;
    QtColorPropertyManager* m_pColorManager;
    QtFontPropertyManager* m_pFontManager;
    QtStringPropertyManager* m_pStringManager;
    QList<QtSettingsPropertyManager*> m_settingsManagers;
    QtProperty* m_rows[RowCount];
};

#endif
