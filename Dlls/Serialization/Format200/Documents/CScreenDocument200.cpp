/*
 * Reads the sections that the 2.00 screens share in file order, each step leaving the archive
 * where the next one starts. The head must come first, because the later steps take their bounds
 * from its offsets.
 */
#include "Format200/Documents/CScreenDocument200.h"

#include "Records/Screens/ScreenFileRequest.h"

namespace ser200
{
namespace
{
constexpr uint32_t kWord = sizeof(uint32_t);
} // namespace

BOOL CScreenDocument200::Load(ScreenFileRequest* request)
{
    // Cleared before the reading, so that a document loaded again, or a load that fails early,
    // shows no values of the previous file.
    m_figureEndValue = 0xFFFFFFFF;
    m_tableEntries.clear();
    return CScreenArchiveDocument::Load(request);
}

BOOL CScreenDocument200::LoadHead(ScreenFileRequest* request)
{
    m_figureEndValue = 0xFFFFFFFF;
    m_tableEntries.clear();
    // Does not pass through Load, so a library screen's exchange with the picture manager does not
    // take place here.
    return LoadWith(request, [this](CArchive& ar) { return ReadListedHead(ar); });
}

void CScreenDocument200::ReadHead(CArchive& ar)
{
    ar.ReadExact(&m_header, m_format.HeadLength());
}

void CScreenDocument200::ReadTabledHead(CArchive& ar)
{
    ReadHead(ar);
    const ScreenHeader& h = m_header;
    ExpectOrderedOffsets({m_format.HeadLength(), h.m_FigureOffset, h.m_LinkedTableOffset, h.m_PartOffset,
                          h.m_EntryOffset, h.m_AddressOffset});
    // The title has no offset of its own: it fills the space between the header and the figure
    // area.
    ReadPaddedName(ar, m_title, h.m_FigureOffset);
}

BOOL CScreenDocument200::ReadTabledScreen(CArchive& ar)
{
    ReadTabledHead(ar);
    if (!ReadFigureArea(ar, m_header.m_LinkedTableOffset))
        return FALSE;
    ReadEntryTable(ar);
    ReadPartArea(ar);
    return TRUE;
}

BOOL CScreenDocument200::ReadFigureArea(CArchive& ar, uint32_t nextSection)
{
    if (!ReadTaggedBlocks(m_header.m_FigureOffset, ar))
        return FALSE;
    // An area ended by a shape without a class leaves the rest of its records unread: the reading goes
    // on at its end value, which stands right before the next section.
    if (m_figureAreaCutShort)
    {
        // Keeps the subtraction below from wrapping: an offset of 2 would give a position near 4
        // GB.
        if (nextSection < kWord)
            ThrowDamaged();
        SkipTo(ar, nextSection - kWord);
    }
    ar >> m_figureEndValue;
    ExpectAt(ar, nextSection);
    return TRUE;
}

void CScreenDocument200::ReadEntryTable(CArchive& ar)
{
    const uint32_t tableBytes = m_header.m_PartOffset - m_header.m_LinkedTableOffset;
    // The entry count comes from the section's length: four bytes are an empty table with its
    // closing word only, while a remainder or a sixth entry is damage. The length itself cannot
    // wrap once the head has found the offsets in order.
    if (tableBytes < kWord || (tableBytes - kWord) % sizeof(LinkedScreenEntry) != 0 ||
        (tableBytes - kWord) / sizeof(LinkedScreenEntry) > kMostTableEntries)
        ThrowDamaged();
    m_tableEntries.assign((tableBytes - kWord) / sizeof(LinkedScreenEntry), LinkedScreenEntry());
    if (!m_tableEntries.empty())
        ar.ReadExact(m_tableEntries.data(), static_cast<UINT>(m_tableEntries.size() * sizeof(LinkedScreenEntry)));
    uint32_t tableEnd = 0; // carries nothing a load needs
    ar >> tableEnd;
}

void CScreenDocument200::ReadPartArea(CArchive& ar)
{
    ReadPartSections(ar, m_header.m_PartOffset, 0, 0, m_header.m_EntryOffset, m_header.m_AddressOffset);
}

void CScreenDocument200::ReadAddressTail(CArchive& ar)
{
    if (!ReadUsedAddresses(m_header.m_AddressOffset, ar))
        ThrowDamaged();
    ReadClosingWord(ar);
    ExpectAt(ar, Image().GetLength()); // whole entries, then the last word
}

void CScreenDocument200::ApplyHeadToRequest()
{
    ScreenFileRequest& request = *m_request;
    request.m_BackgroundColor = CodeToColour(m_header.m_ColourCode);
    request.m_ScreenNumber = m_header.m_ScreenNumber;
    if (m_header.m_InputOrder == 0 || m_header.m_InputOrder == 1)
        request.InputOrder() = static_cast<uint32_t>(m_header.m_InputOrder);
}
} // namespace ser200
