#include "Format200/Documents/CBaseScreenDocument200.h"

#include "Records/Screens/ScreenFileRequest.h"

namespace ser200
{
BOOL CBaseScreenDocument200::ReadDocument(CArchive& ar)
{
    ReadHead(ar);
    const ScreenHeader& h = m_header;
    ExpectOrderedOffsets({m_format.HeadLength(), h.m_FigureOffset, h.m_LinkedTableOffset, h.m_PartOffset,
                          h.m_EntryOffset, h.m_AddressOffset});
    ReadPaddedName(ar, m_title, h.m_FigureOffset);
    if (!ReadFigureArea(ar, h.m_LinkedTableOffset))
        return FALSE;
    ReadEntryTable(ar);
    ReadPartArea(ar);
    ReadAddressTail(ar);
    return TRUE;
}

// The editor keeps the screen itself apart from its linked screens: the table's entry of the screen's own
// number gives its place, the others become the request's linked screens.
void CBaseScreenDocument200::ApplyToRequest()
{
    ApplyHeadToRequest();
    ScreenFileRequest& request = *m_request;
    request.ScreenName() = m_title;
    OwnedPtrArray<SmallFlagsRecord>& linked = request.LinkedScreens();
    linked.DeleteAll();
    const std::vector<LinkedScreenEntry>& table = TableEntries();
    for (size_t place = 0; place < table.size(); ++place)
    {
        const LinkedScreenEntry& entry = table[place];
        if (entry.m_ScreenNumber == m_header.m_ScreenNumber)
        {
            request.OwnIndex() = static_cast<uint32_t>(place);
            continue;
        }
        auto* screen = new SmallFlagsRecord;
        screen->m_field2 = {static_cast<uint16_t>(entry.m_ScreenNumber), static_cast<uint16_t>(entry.m_X),
                            static_cast<uint16_t>(entry.m_Y)};
        linked.Add(TakeOwnership(screen));
    }
}
} // namespace ser200
