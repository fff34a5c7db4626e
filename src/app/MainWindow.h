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

    // Shows the face of a work mode (0 meeting control, 1 scene layout,
    // 2 meeting edit); other values do nothing.
    void enterMode(int mode);

    void loadInstallProject();
    void loadMeetingProject();

private:
    CCentralWidget* m_pCentralWidget;
};

#endif
