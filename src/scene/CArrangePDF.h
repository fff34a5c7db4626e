#ifndef KEL_SCENE_CARRANGEPDF_H
#define KEL_SCENE_CARRANGEPDF_H

#include "scene/CArrangeItem.h"

#include <QColor>
#include <QPolygonF>
#include <QString>

// Shows a PDF document one page at a time from the page pictures that the
// converter wrote into the item's page folder (named by the item id); two
// arrows at the lower left turn the pages in meeting control.
class CArrangePDF : public CArrangeItem
{
public:
    CArrangePDF();

    void copyTo(CArrangeItem* target) override;
    CArrangeItem* clone() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void pressAt(const QPointF& pos) override;
    void releaseAt(const QPointF& pos) override;
    void clickAt(const QPointF& pos) override;
    void save(QSqlQuery* query) override;

    void loadPage();
    void setFirstPage();
    void previousPage();
    void nextPage();

    static QString pictureSuffix(const QString& path);

    // The item's page folder and the file of page n in it.
    QString pageFolder() const;
    QString pageFile(int page) const;

    static const QString& defaultPicture();

    QString m_strPagePicture;
    QString m_strPageName;
    QColor m_prevArrowColor;
    QColor m_nextArrowColor;
    QPolygonF m_prevArrow;
    QPolygonF m_nextArrow;
    int m_nPage;
    QString m_strPdfFile;

private:
    void rebuildArrows();
};

// Writes the converter's settings file "bmpRc" beside the program when it is
// missing; an existing file is left as it is.
void writePdfConverterConfig();

// The converter program: beside kel in a build, in the program's private
// folder (libexec/kel) once installed.
QString pdfConverterProgram();
// The same for a program in the given folder.
QString pdfConverterProgram(const QString& programDir);

#endif
