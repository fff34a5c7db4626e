#ifndef KEL_SCENE_CCOLUMNBARDATA_H
#define KEL_SCENE_CCOLUMNBARDATA_H

#include <QColor>
#include <QString>

// One bar of a column chart, copied by value between the chart, its
// settings dialog and its undo command.
struct CColumnBarData {
    QColor m_color;         // the bar's fill, alpha included
    QString m_strColorName; // the colour's name as entered, e.g. "red"
    int m_nType = 0;        // statistic kind shown by the bar
    QString m_strTypeName;  // caption of that kind when the bar was set
    int m_nValue = 0;       // figure of the last live paint

    bool operator==(const CColumnBarData& o) const
    {
        return m_color == o.m_color && m_strColorName == o.m_strColorName && m_nType == o.m_nType
               && m_strTypeName == o.m_strTypeName && m_nValue == o.m_nValue;
    }
};

#endif
