/*
 * Declares the per-unit store of name, career and other text, with range-checked access by unit id
 * and transfer through a caller's query.
 */
#ifndef KEL_HOST_CUNITDATAOPT_H
#define KEL_HOST_CUNITDATAOPT_H

#include <QObject>
#include <QString>

class QSqlQuery;

// Name-card texts of every unit, kept with the meeting project.
class CUnitDataOpt : public QObject
{
    Q_OBJECT
public:
    explicit CUnitDataOpt(QObject* parent = nullptr);

    void setName(int id, const QString& text);
    void setCareer(int id, const QString& text);
    void setOther(int id, const QString& text);
    QString name(int id) const;
    QString career(int id) const;
    QString other(int id) const;

    void clear();
    void save(QSqlQuery* query);
    void load(QSqlQuery* query);

private:
    // The three arrays are indexed directly by unit id, so one id addresses one card.
    QString m_names[4000];
    QString m_careers[4000];
    QString m_others[4000];
};

#endif
