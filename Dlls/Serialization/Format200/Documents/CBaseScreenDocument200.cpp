#include "Format200/Documents/CBaseScreenDocument200.h"

#include "Documents/CBaseScreenArchiveDocument.h"
#include "Records/Screens/ScreenFileRequest.h"

namespace ser200
{
BOOL CBaseScreenDocument200::ReadDocument(CArchive& ar)
{
    if (!ReadTabledScreen(ar))
        return FALSE;
    ReadAddressTail(ar);
    return TRUE;
}

BOOL CBaseScreenDocument200::ReadListedHead(CArchive& ar)
{
    ReadTabledHead(ar);
    SkipTo(ar, m_header.m_LinkedTableOffset);
    ReadEntryTable(ar);
    return TRUE;
}

// The editor keeps the screen itself apart from its linked screens, as the later formats' base screen
// gives them.
void CBaseScreenDocument200::ApplyToRequest()
{
    ApplyHeadToRequest();
    m_request->ScreenName() = m_title;
    const std::vector<LinkedScreenEntry>& table = TableEntries();
    CBaseScreenArchiveDocument::GiveLinkedScreens(*m_request, table.data(), static_cast<int>(table.size()),
                                                  m_header.m_ScreenNumber);
}
} // namespace ser200
