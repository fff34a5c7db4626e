#ifndef KEL_SCENE_CTASKTAB_H
#define KEL_SCENE_CTASKTAB_H

#include <QTabWidget>

class CArrangeView;

// A tab widget whose pages are scene views.
class CTaskTab : public QTabWidget
{
    Q_OBJECT
public:
    explicit CTaskTab(QWidget* parent = nullptr);

    CArrangeView* currentView() const;
    CArrangeView* viewAt(int index) const;
    CArrangeView* addScene(const QString& name);
};

#endif
