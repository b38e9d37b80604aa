/*
 * Reads a popup screen front to back and hands its title and option flags to the request. The
 * whole load and the list load share one head reader, so both check the same offsets before the
 * title is read.
 */
#include "Format200/Documents/CPopupScreenDocument200.h"

#include "Records/Screens/ScreenFileRequest.h"

namespace ser200
{
void CPopupScreenDocument200::ReadPopupHead(CArchive& ar)
{
    ReadHead(ar);
    const ScreenHeader& h = m_header;
    ExpectOrderedOffsets({m_format.HeadLength(), h.m_FigureOffset, h.m_PartOffset, h.m_EntryOffset,
                          h.m_AddressOffset});
    ReadPaddedName(ar, m_title, h.m_FigureOffset);
}

BOOL CPopupScreenDocument200::ReadDocument(CArchive& ar)
{
    ReadPopupHead(ar);
    if (!ReadFigureArea(ar, m_header.m_PartOffset))
        return FALSE;
    ReadPartArea(ar);
    ReadAddressTail(ar);
    return TRUE;
}

BOOL CPopupScreenDocument200::ReadListedHead(CArchive& ar)
{
    ReadPopupHead(ar);
    return TRUE;
}

void CPopupScreenDocument200::ApplyToRequest()
{
    ApplyHeadToRequest();
    ScreenFileRequest& request = *m_request;
    request.ScreenName() = m_title;
    // The table gives a bit for each flag: with the bits 0, 3, 2, 1 and 4, an option byte of 0x08
    // sets flag 1 alone.
    const uint8_t* optionBit = m_format.PopupFlagBits();
    for (int flag = 0; flag < ScreenFileRequest::kPopupOptionFlags; ++flag)
        request.PopupOptionFlag(flag) = (m_header.m_PopupOptionBits >> optionBit[flag]) & 1u;
}
} // namespace ser200
