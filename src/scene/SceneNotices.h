#ifndef KEL_SCENE_SCENENOTICES_H
#define KEL_SCENE_SCENENOTICES_H

#include <QObject>

// What the scene's items and views hear from the rest of the program. The
// program forwards its reports here and the items and views listen here, so
// the scene needs nothing above it and a scene on its own hears nothing.
// Two notices go upward: the floors below the window confirm their work
// and tell when a page's history moved.
class SceneNotices : public QObject
{
    Q_OBJECT
public:
    static SceneNotices* instance();
    // Emits operatorNotice.
    static void tellOperator(const QString& text);
    // A file the operator asked for was not written: emits failureNotice, on
    // one line. Every export and PDF reports its failure here as it reports
    // its success through tellOperator, so the status line never keeps an
    // earlier "written to" above a failure.
    static void tellNotWritten(const QString& text);

Q_SIGNALS:
    // The host settings the run buttons and live texts show changed.
    void signTypeChanged();
    void signCustomNumChanged();
    void voteTypeChanged();
    void voteCustomNumChanged();

    // Upward: a write or a send below the window finished, told in the
    // operator's words (what, where, to whom). The window's status line
    // shows it; without a window nobody hears it.
    void operatorNotice(const QString& text);
    // Upward too: a write the operator asked for failed. The window's status
    // line shows it in place of what it showed; the failure itself is told
    // in its message box as before.
    void failureNotice(const QString& text);
    // A page's undo history moved (a step done, undone, redone or saved).
    void pageHistoryChanged();

private:
    SceneNotices() = default;
};

#endif
