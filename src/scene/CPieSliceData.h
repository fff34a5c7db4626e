#ifndef KEL_SCENE_CPIESLICEDATA_H
#define KEL_SCENE_CPIESLICEDATA_H

#include <QColor>
#include <QString>

// One slice of a pie chart, copied by value between the pie, its settings
// dialog and its undo command.
struct CPieSliceData {
    int m_nValue = 0;       // figure of the last live paint (stored as "angle")
    QColor m_color;         // the slice's fill, alpha included
    QString m_strColorName; // the colour's name as entered, e.g. "red"
    int m_nType = 0;        // statistic kind shown by the slice
    QString m_strTypeName;  // caption of that kind when the slice was set

    bool operator==(const CPieSliceData& o) const
    {
        return m_nValue == o.m_nValue && m_color == o.m_color && m_strColorName == o.m_strColorName
               && m_nType == o.m_nType && m_strTypeName == o.m_strTypeName;
    }
};

#endif
