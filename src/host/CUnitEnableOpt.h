#ifndef KEL_HOST_CUNITENABLEOPT_H
#define KEL_HOST_CUNITENABLEOPT_H

#include <QObject>

#include <atomic>

class QSqlQuery;

// Permissions of every unit, kept with the meeting project.
class CUnitEnableOpt : public QObject
{
    Q_OBJECT
public:
    explicit CUnitEnableOpt(QObject* parent = nullptr);

    void setMicEnabled(int id, bool on);
    void setSignEnabled(int id, bool on);
    void setVoteEnabled(int id, bool on);
    void setTeaEnabled(int id, bool on);
    void setUnitEnabled(int id, bool on);
    bool isMicEnabled(int id) const;
    bool isSignEnabled(int id) const;
    bool isVoteEnabled(int id) const;
    bool isTeaEnabled(int id) const;
    bool isUnitEnabled(int id) const;

    void enableAll();
    void save(QSqlQuery* query);
    void load(QSqlQuery* query);

private:
    enum { FlagMic, FlagSign, FlagVote, FlagTea, FlagUnit, FlagCount };
    void setFlag(int id, int flag, bool on);
    bool flag(int id, int flag) const;

    // Read by the unit check walk in its own thread while the GUI thread
    // may change them.
    std::atomic<bool> m_flags[4000][FlagCount];
};

#endif
