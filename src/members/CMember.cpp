#include "members/CMember.h"

#include <atomic>
#include <limits>

int g_nMemberIdCounter = 1;

namespace {
std::atomic<MemberKey> g_nextKey{1};
}

CMember::CMember(QObject* parent)
    : QObject(parent)
    , m_nSeatId(0)
    , m_nKey(g_nextKey.fetch_add(1))
{
    // Stored IDs stay below the largest int, so the counter cannot wrap.
    if (g_nMemberIdCounter < std::numeric_limits<int>::max())
        ++g_nMemberIdCounter;
    m_nId = g_nMemberIdCounter;
}

CMember::CMember(MemberKey key, int id)
    : QObject(nullptr)
    , m_nId(id)
    , m_nSeatId(0)
    , m_nKey(key)
{
}

CMember::~CMember() = default;
