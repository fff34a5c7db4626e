#ifndef KEL_APP_MAINWINDOW_H
#define KEL_APP_MAINWINDOW_H

#include <QMainWindow>

class CCentralWidget;
class CTaskTab;

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    CCentralWidget* centralArea() const { return m_pCentralWidget; }
    CTaskTab* sceneTabWidget() const;
    CTaskTab* meetingTabWidget() const;

    // Every seat of the first main seat page shows sign-in, vote or
    // microphone state; nothing before the meeting pages exist.
    void switchSeatsToSignMode();
    void switchSeatsToVoteMode();
    void switchSeatsToMicMode();

    void loadInstallProject();
    void loadMeetingProject();

private:
    CCentralWidget* m_pCentralWidget;
};

#endif
