/*
 * Reads a 2.60 pie chart, spreading each stored sector over the later chart's two parallel tables,
 * one for addresses and one for attributes, and leaves the conversion to the 4.10 record. The
 * sector count rules both the load and the record size.
 */
#include "Format260/Records/CPieChartFileRecord.h"

#include "CArchiveException.h"
#include "Format260/Records/ActionBodies260.h"
#include "Records/ScreenObjects/PieChartRecord.h"

namespace ser260
{
namespace
{
#pragma pack(push, 1)
struct SectorBlock260
{
    uint8_t m_Colour1 = 0;
    uint8_t m_Colour2 = 0;
    uint8_t m_Pattern = 0;
    uint8_t m_Kept1 = 0;
    uint32_t m_Kept2 = 0;
};
#pragma pack(pop)
static_assert(sizeof(SectorBlock260) == 8, "a sector block is 8 bytes");
} // namespace

void CPieChartFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.60 screen is never written
    ReadPartHead(ar);
    ar.ReadExact(&m_Kind, sizeof m_Kind);
    ReadPaddedString(ar, m_ObjectComment);
    ar.ReadExact(&m_Chart, sizeof m_Chart);
    // The sector tables have a fixed size, so the count has to be refused here, before the loop
    // below indexes them with it.
    if (m_Chart.m_SectorCount > kMostSectors)
        throw new CArchiveException(CArchiveException::badIndex);
    m_Chart.m_SecurityGroups = 0;
    m_LibraryGroups = 0;
    ar.ReadExact(&m_Design, sizeof m_Design);
    // The lists carry no length of their own here; their counts come from the design block just
    // read, A before B, the reverse of the meter's order.
    SerializeDesignLists(ar, m_Design.m_CountA, m_Design.m_CountB);
    for (uint32_t i = 0; i < m_Chart.m_SectorCount; ++i)
    {
        UsedTagEntry& address = m_SectorAddresses[i];
        ar.ReadExact(&address, sizeof address);
        ClearUnusedBytes(address);
        SectorBlock260 sector;
        ar.ReadExact(&sector, sizeof sector);
        // The reset gives defaults to attributes that the 8-byte block does not supply; its kept
        // bytes are dropped.
        m_SectorAttributes[i] = PieSectorAttributes();
        m_SectorAttributes[i].m_Colour1 = sector.m_Colour1;
        m_SectorAttributes[i].m_Colour2 = sector.m_Colour2;
        m_SectorAttributes[i].m_Pattern = sector.m_Pattern;
    }
}

uint32_t CPieChartFileRecord::GetRecordSize() const
{
    // A sector takes its address plus 8 bytes, so three sectors add three addresses and 24 bytes.
    return kPartHeadSize + sizeof m_Kind + PaddedSize(m_ObjectComment) + sizeof m_Chart + sizeof m_Design +
           4u * (m_Design.m_CountA + m_Design.m_CountB) +
           (sizeof(UsedTagEntry) + sizeof(SectorBlock260)) * m_Chart.m_SectorCount;
}

void CPieChartFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    PartToEditor260(static_cast<PieChartRecord&>(editorRecord),
                    [this](PieChartRecord& chart) { ser410::CPieChartFileRecord::ToEditorObject(chart); });
}
} // namespace ser260
