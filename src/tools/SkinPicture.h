#ifndef KEL_TOOLS_SKINPICTURE_H
#define KEL_TOOLS_SKINPICTURE_H

#include <QObject>
#include <QString>

class QAbstractButton;
class QIcon;

// The look of a skinned tool-bar button, drawn from three pictures named
// after one base name N: N.png, N-pressed.png while the button is checked or
// held down, N-D.png while the mouse is over it (enabled only), centred on
// the button over whatever the window's style sheet draws there. It looks as
// a style sheet of image rules on the button did, but each picture file is
// read once for the whole program: such a sheet read all three files again
// each time the button was restyled, and a window restyles its buttons
// several times before it is first shown.
class SkinPicture : public QObject
{
    Q_OBJECT
public:
    // Gives the button the pictures of base name N; an empty name takes
    // them away and leaves the button as the style draws it.
    static void set(QAbstractButton* button, const QString& iconName);
    // The base name the button is drawn from; empty when it has none.
    static QString nameOf(const QAbstractButton* button);
    // The file of the picture the button shows in its present state; empty
    // when it has no pictures.
    static QString shownFile(const QAbstractButton* button);
    // The picture of a file, read on its first use and then shared.
    static const QIcon& picture(const QString& file);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit SkinPicture(QAbstractButton* button);
    static SkinPicture* of(const QAbstractButton* button);

    QString m_strName;
};

#endif
