#ifndef KEL_APP_MAINWINDOW_H
#define KEL_APP_MAINWINDOW_H

#include <QMainWindow>

class CCentralWidget;
class CMem_OneProject;
class CTaskTab;
class CTree_Project;

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    CCentralWidget* centralArea() const { return m_pCentralWidget; }
    CTaskTab* sceneTabWidget() const;
    CTaskTab* meetingTabWidget() const;

    // Shows the face of a work mode (0 meeting control, 1 scene layout,
    // 2 meeting edit); other values do nothing.
    void enterMode(int mode);

    CMem_OneProject* meetingProject() const { return m_pMemProject; }
    CTree_Project* projectTree() const { return m_pProjectTree; }
    // Every seat of the first main seat page shows sign-in, vote or
    // microphone state; nothing before the meeting pages exist.
    void switchSeatsToSignMode();
    void switchSeatsToVoteMode();
    void switchSeatsToMicMode();

    void loadInstallProject();
    void loadMeetingProject();
    // Writes the first scene-layout page into "Install.db"; false (reported,
    // the file unchanged) when it could not.
    bool saveInstallProject();

private:
    CCentralWidget* m_pCentralWidget;
    CTree_Project* m_pProjectTree;
    CMem_OneProject* m_pMemProject;
};

#endif
