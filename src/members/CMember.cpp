#include "members/CMember.h"

#include "members/MemberPhotos.h"

#include <limits>

int g_nMemberIdCounter = 1;

CMember::CMember(QObject* parent)
    : QObject(parent)
    , m_nSeatId(0)
    , m_bKeepPhotoFile(false)
{
    // Stored IDs stay below the largest int, so the counter cannot wrap.
    if (g_nMemberIdCounter < std::numeric_limits<int>::max())
        ++g_nMemberIdCounter;
    m_nId = g_nMemberIdCounter;
}

CMember::~CMember()
{
    if (!m_bKeepPhotoFile)
        removePhotoFile();
}

void CMember::removePhotoFile()
{
    MemberPhotos::removePhotoFile(m_strPhotoName);
}
