#ifndef KEL_HOST_CDLGNETSETTING_H
#define KEL_HOST_CDLGNETSETTING_H


#include <QDialog>

class MyIpAddrEdit;
class MyMacAddrEdit;
class QPushButton;

// "Conference Network Settings": the host's address and the backup host's,
// each with a button that moves the link there at once, and a new MAC
// address for the host.
class CDlgNetSetting : public QDialog
{
    Q_OBJECT
public:
    explicit CDlgNetSetting(QWidget* parent = nullptr);

    MyIpAddrEdit* hostAddressEdit() const { return m_pHostIp; }
    MyIpAddrEdit* backupAddressEdit() const { return m_pBackupIp; }
    MyMacAddrEdit* macEdit() const { return m_pMac; }
    QPushButton* connectButton() const { return m_pConnect; }
    QPushButton* backupButton() const { return m_pBackup; }
    QPushButton* macButton() const { return m_pMacOk; }

private:
    void sl_clickLinkHost();
    void sl_clickLinkBackupHost();
    void sl_clickMacEdit();

private:
    MyIpAddrEdit* m_pHostIp;
    MyIpAddrEdit* m_pBackupIp;
    MyMacAddrEdit* m_pMac;
    QPushButton* m_pConnect;
    QPushButton* m_pBackup;
    QPushButton* m_pMacOk;
};

#endif
