#ifndef KEL_TOOLS_CCENTRALWIDGET_H
#define KEL_TOOLS_CCENTRALWIDGET_H

#include <QWidget>

class CTaskTab;
class CArrangeView;

// Holds the scene-layout tabs and the meeting-page tabs; one is visible at a time.
class CCentralWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CCentralWidget(QWidget* parent = nullptr);

    CArrangeView* currentView() const;
    void closeSceneTab();
    void closeMeetingTabs();

    CTaskTab* m_pSceneTab;
    CTaskTab* m_pMeetingTab;
};

#endif
