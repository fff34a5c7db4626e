#ifndef KEL_TESTS_TESTHELPERS_H
#define KEL_TESTS_TESTHELPERS_H

#include <QByteArray>
#include <QList>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>

#include <functional>

class CArrangeItem;

namespace KelTest {

// Bytes written as hex pairs, spaces allowed: "FE 03 02 07 FC".
QByteArray hex(const char* text);

// Every row of a query, each as its values in column order; empty when the
// statement fails.
QList<QVariantList> rows(QSqlDatabase& db, const QString& sql);

// Creates in the file the tables the program's project database has, with
// the very statements the program uses (all of them when none are named).
void createProjectTables(QSqlDatabase& db, const QStringList& tables = QStringList());

// A press, click and release at the item's origin, as a meeting-control
// click on a run button arrives.
void click(CArrangeItem* item);

// Collects the error reports ("title|text") while it lives, in place of the
// message boxes.
struct ReportCatcher {
    ReportCatcher();
    ~ReportCatcher();
    ReportCatcher(const ReportCatcher&) = delete;
    ReportCatcher& operator=(const ReportCatcher&) = delete;
    QStringList reports;
    std::function<void(const QString& title, const QString& text)> previous;
};

}

#endif
