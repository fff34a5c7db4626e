#ifndef KEL_MEMBERS_MEMBERLISTMODEL_H
#define KEL_MEMBERS_MEMBERLISTMODEL_H

#include "members/CMember.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>

class MemberStore;

// The member list as the member dialogs show it: row i is member i of the
// list, its name the text. It follows the store's batches, each as one
// change of the model (a run of rows inserted or removed, or the rows laid
// out anew when the batch touched them all over), so a hall of members
// coming at once is laid out once, not once per member.
class MemberListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role { KeyRole = Qt::UserRole + 1, PhotoNameRole };
    // Runs of rows beyond this in one batch are shown as a new layout.
    static constexpr int kMaxRuns = 8;

    explicit MemberListModel(MemberStore* store, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    MemberKey keyAt(int row) const;
    // The member shown in the row; null when it has gone meanwhile.
    CMember* memberAt(int row) const;
    int rowOfKey(MemberKey key) const;

    // Changes of the model since it was made (tests count them).
    int changes() const { return m_nChanges; }

private:
    void inserted(const QList<MemberKey>& keys);
    void removed(const QList<MemberKey>& keys);
    void changed(const QList<MemberKey>& keys);
    void reindex();
    bool inStep() const;
    void reset();

    MemberStore* m_pStore;
    QList<MemberKey> m_keys;
    QHash<MemberKey, int> m_rows;
    int m_nChanges = 0;
};

#endif
