#ifndef KEL_DEVICES_CDLGBUTTONFONT_H
#define KEL_DEVICES_CDLGBUTTONFONT_H

#include <QFont>
#include <QFontDialog>
#include <QString>

// The font of the selected design buttons' texts, as one undoable step.
class CDlgButtonFont : public QFontDialog
{
    Q_OBJECT
public:
    explicit CDlgButtonFont(QWidget* parent = nullptr);
    ~CDlgButtonFont() override;

    void loadFromSelection();
    QFont acceptedFont() const { return m_acceptedFont; }

public Q_SLOTS:
    void done(int result) override;

private:
    QFont m_acceptedFont;
    // The button's own font as loaded, and the family the dialog showed for
    // it (a substitute when the stored family is not installed).
    QFont m_loadedFont;
    QString m_strShownFamily;
    bool m_bLoaded;
};

#endif
