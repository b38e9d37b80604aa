/*
 * Carries a pie chart between the binary stream and the editor's PieChartRecord, with the stored
 * blocks as the state in between. Serialize moves these blocks in file order and GetRecordSize has
 * to add up the same parts, while FromEditorObject and ToEditorObject translate them. The sector
 * count in the chart block drives the sector loops, so it is checked against the table both on
 * load and when taken from the editor. The design comes from the representation manager by slot
 * messages. Cross references and used tags are gathered from the stored addresses, so the record
 * must be loaded or converted first.
 */
#include "Records/ChartsAndGraphs/CPieChartFileRecord.h"

#include <cstdlib>

#include "CArchiveException.h"
#include "CCrossRefRegistry.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "FormatProfile.h"
#include "Records/PartBases/FixedBlockExchange.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/PartBases/RecordCodes.h"
#include "Records/PartBases/RecordColours.h"
#include "Records/ScreenObjects/PieChartRecord.h"
#include "Records/Values/CByteTripleArrays.h"
#include "SerializerSeries.h"
#include "SlotTable.h"

using namespace FixedBlockExchange;

// One count for all pie chart records: AssignObjectNumber advances it and ResetObjectNumbers
// starts it again, so a reset is needed before a new numbering run.
int32_t CPieChartFileRecord::s_KindCounter = 0;

namespace
{
constexpr uint32_t kFixedBlocksSize =
    sizeof(PieChartKindBlock) + sizeof(PieChartBlock) + sizeof(PieDesignBlock);
constexpr uint32_t kLibraryBlockSize = 8;
constexpr uint32_t kSectorSize = sizeof(UsedTagEntry) + sizeof(PieSectorAttributes);
// The data type takes the low four bits of its byte; DataTypeFromEditor keeps the upper four as
// they are.
constexpr uint8_t kDataTypeBits = 0x0F;
// The editor counts the chart kinds from 0 to 2, the file from 1 to 3.
constexpr int32_t kHighestChartMode = 2;

struct DataTypeRow
{
    uint32_t dataType;
    uint8_t code;
};
// The editor's data types 0 (Bin16(+)), 2 (Bin32(+)), 4 (BCD4) and 5 (BCD8) and their codes.
constexpr DataTypeRow kFourDataTypes[] = {{0, 2}, {2, 10}, {4, 1}, {5, 9}};

PieChartRecord& AsPieChart(const ScreenObjectRecord& editorRecord)
{
    // The editor's accessors return references and need a non-const record. The cast is unchecked,
    // so the caller must pass a pie chart.
    return const_cast<PieChartRecord&>(static_cast<const PieChartRecord&>(editorRecord));
}

// A sector of the editor's list: its address handle, two colours and pattern.
uint32_t& SectorHandle(PieSectorEntry& s)
{
    return s.m_Values[0];
}
uint32_t& SectorColour1(PieSectorEntry& s)
{
    return s.m_Values[1];
}
uint32_t& SectorColour2(PieSectorEntry& s)
{
    return s.m_Values[2];
}
uint32_t& SectorPattern(PieSectorEntry& s)
{
    return s.m_Values[3];
}
} // namespace

CPieChartFileRecord::CPieChartFileRecord(const CPieChartFileRecord& source)
    : CNoConditionPartFileRecord(source), m_Kind(source.m_Kind), m_Chart(source.m_Chart),
      m_Design(source.m_Design), m_SectorAttributes(source.m_SectorAttributes),
      m_SectorAddresses(source.m_SectorAddresses), m_LibraryGroups(source.m_LibraryGroups)
{
    // These four members belong to the base class, so they cannot stand in the initialiser list
    // above.
    m_ObjectName = source.m_ObjectName;
    m_ObjectComment = source.m_ObjectComment;
    m_DesignListA = source.m_DesignListA;
    m_DesignListB = source.m_DesignListB;
}

void CPieChartFileRecord::Serialize(CArchive& ar)
{
    CNoConditionPartFileRecord::Serialize(ar);
    Exchange(ar, &m_Kind, sizeof m_Kind);
    if (!ar.IsStoring())
    {
        m_ObjectName.Empty();
        m_ObjectComment.Empty();
    }
    ExchangePaddedString(ar, m_ObjectName);
    ExchangePaddedString(ar, m_ObjectComment);
    Exchange(ar, &m_Chart, sizeof m_Chart);
    // a count beyond the sector table fails the record instead of running past it
    if (m_Chart.m_SectorCount > kMostSectors)
        throw new CArchiveException(CArchiveException::badIndex);
    if (StoresLibraryBlock())
    {
        const uint32_t reserved = 0;
        // The local pair serves both directions. On load the group number is taken over and the
        // second word is dropped; when storing, the assignment back changes nothing.
        uint32_t block[2] = {m_LibraryGroups, reserved};
        Exchange(ar, block, sizeof block);
        m_LibraryGroups = block[0];
    }
    Exchange(ar, &m_Design, sizeof m_Design);
    // The design block has to come first, since its counts tell how many list entries follow.
    SerializeDesignLists(ar, m_Design.m_CountA, m_Design.m_CountB);
    for (uint32_t i = 0; i < m_Chart.m_SectorCount; ++i)
    {
        Exchange(ar, &m_SectorAddresses[i], sizeof(UsedTagEntry));
        Exchange(ar, &m_SectorAttributes[i], sizeof(PieSectorAttributes));
    }
}

uint32_t CPieChartFileRecord::GetRecordSize() const
{
    // Four bytes go to each design list entry, so counts of 3 and 2 add 20. The library block is
    // counted under the same test that Serialize uses, which keeps size and stream in step.
    return kFamilyBlockSize + kFixedBlocksSize + PaddedSize(m_ObjectName) + PaddedSize(m_ObjectComment) +
           4 * (m_Design.m_CountA + m_Design.m_CountB) + kSectorSize * m_Chart.m_SectorCount +
           (StoresLibraryBlock() ? kLibraryBlockSize : 0);
}

void CPieChartFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    CNoConditionPartFileRecord::FromEditorObject(editorRecord);
    PieChartRecord& chart = AsPieChart(editorRecord);
    m_ObjectComment = chart.m_Comment;
    // The length includes both padded texts, so the name and the comment must be in place by now.
    m_Kind.m_Head.m_Length = StoredBlockLength(8 + PaddedSize(m_ObjectName) + PaddedSize(m_ObjectComment));
    m_Kind.m_CommentFlag = NumericEditorFields::HeadFlag(chart) == 1 ? 1 : 0;
    // More sectors than the table holds refuse the part, so the loop below stays inside both
    // sector arrays.
    m_Chart.m_SectorCount = StoredTableCount(static_cast<uint32_t>(chart.m_Sectors.GetSize()), kMostSectors);
    // Kinds 0 to 2 are stored as 1 to 3; a higher kind leaves the stored mode as it was.
    if (chart.PieKind() <= static_cast<uint32_t>(kHighestChartMode))
        m_Chart.m_ChartMode = static_cast<uint8_t>(chart.PieKind() + 1);
    DataTypeFromEditor(chart.DataKind());
    SetSecurityNumbers(chart.m_FirstUserGroup, 0);
    DesignFromEditor(editorRecord);
    for (uint32_t i = 0; i < m_Chart.m_SectorCount; ++i)
    {
        PieSectorEntry& sector = chart.m_Sectors[static_cast<int>(i)];
        m_SectorAttributes[i].m_Colour1 = ColourNumberOf(SectorColour1(sector));
        m_SectorAttributes[i].m_Colour2 = ColourNumberOf(SectorColour2(sector));
        m_SectorAttributes[i].m_Pattern = PatternToRecord(static_cast<int>(SectorPattern(sector)));
        m_SectorAddresses[i] = TagRefFromAddress(SectorHandle(sector));
    }
}

// The design as the representation manager lays it out, in the (scaled) rectangle of the part; a
// design with more items than a list holds refuses the part.
void CPieChartFileRecord::DesignFromEditor(const ScreenObjectRecord& editorRecord)
{
    auto& chart = const_cast<ScreenObjectRecord&>(editorRecord);
    std::array<int32_t, 2> topLeft = {static_cast<const PartsRecord&>(chart).m_StartPoint.x,
                                      static_cast<const PartsRecord&>(chart).m_StartPoint.y};
    std::array<int32_t, 2> bottomRight = {static_cast<const PartsRecord&>(chart).m_EndPoint.x,
                                          static_cast<const PartsRecord&>(chart).m_EndPoint.y};
    // The scaling works on copies of the corners; the editor's rectangle stays unscaled. The
    // copies are needed again for width and height below.
    ScaleWhileConverting(topLeft);
    ScaleWhileConverting(bottomRight);
    // Starts at zero, so a layout that nobody fills in is stored as zeros.
    int32_t layout[4] = {};
    SendToSlot(SLOT_REPRESENTATION, WM_REP_LAYOUT_DESIGN, reinterpret_cast<WPARAM>(&chart),
               reinterpret_cast<LPARAM>(layout));
    for (int i = 0; i < 4; ++i)
        m_Chart.m_Layout[i] = static_cast<uint16_t>(layout[i]);
    CByteTripleArrays design;
    SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_DESIGN_ATTRIBUTES, reinterpret_cast<WPARAM>(&chart),
               reinterpret_cast<LPARAM>(&design));
    // Called for the check alone, the results are not needed: too many items must refuse the part
    // before the lists are filled.
    StoredTableCount(design.m_FirstCount, kDesignListEntries);
    StoredTableCount(design.m_SecondCount, kDesignListEntries);
    DesignListsFromAttributes(design, m_Design.m_CountA, m_Design.m_CountB);
    m_Design.m_DesignValue = design.m_FirstValue;
    // Needs the counts settled just above: 3 and 2 give 16 + 20 = 36.
    m_Design.m_Length = static_cast<uint8_t>(16 + 4 * (m_Design.m_CountA + m_Design.m_CountB));
    // Both edges belong to the part, hence the added one: from 10 to 109 is a width of 100. The
    // absolute value allows for corners given in reverse order.
    m_Design.m_Width = static_cast<uint16_t>(std::abs(bottomRight[0] - topLeft[0]) + 1);
    m_Design.m_Height = static_cast<uint16_t>(std::abs(bottomRight[1] - topLeft[1]) + 1);
}

void CPieChartFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    CNoConditionPartFileRecord::ToEditorObject(editorRecord);
    PieChartRecord& chart = AsPieChart(editorRecord);
    chart.m_TypeCode = kKindCode;
    chart.m_Comment = m_ObjectComment;
    NumericEditorFields::HeadFlag(chart) = m_Kind.m_CommentFlag == 1 ? 1 : 0;
    // Reverses the inclusive width: an anchor at 10 and a width of 100 end at 109.
    chart.m_EndPoint.x = m_Anchor[0] + m_Design.m_Width - 1;
    chart.m_EndPoint.y = m_Anchor[1] + m_Design.m_Height - 1;
    // A stored mode outside 1 to 3 leaves the editor's kind untouched; without the lower bound, 0
    // would wrap to a huge unsigned number.
    if (m_Chart.m_ChartMode >= 1 && m_Chart.m_ChartMode <= kHighestChartMode + 1)
        chart.PieKind() = m_Chart.m_ChartMode - 1u;
    const uint8_t code = m_Chart.m_DataTypeBits & kDataTypeBits;
    const int dataType = Series().pieFourDataTypes ? FourDataTypeOf(code) : BitsToSubKind(code);
    // A code without a data type comes back negative and leaves the editor's type as it is.
    if (dataType >= 0)
        chart.DataKind() = static_cast<uint32_t>(dataType);
    uint32_t groups = 0, unused = 0;
    GetSecurityNumbers(groups, unused);
    chart.m_FirstUserGroup = groups;
    CByteTripleArrays design =
        DesignAttributesFromLists(m_Design.m_CountA, m_Design.m_CountB, m_Design.m_DesignValue);
    SendToSlot(SLOT_REPRESENTATION, WM_REP_APPLY_DESIGN, reinterpret_cast<WPARAM>(&design),
               reinterpret_cast<LPARAM>(&chart));
    chart.m_AppearanceMode = 0;
    // The sectors are appended below, so those already in the editor record have to go first.
    chart.m_Sectors.RemoveAll();
    for (uint32_t i = 0; i < m_Chart.m_SectorCount; ++i)
    {
        PieSectorEntry sector;
        SectorColour1(sector) = ColourValueOf(m_SectorAttributes[i].m_Colour1, 0);
        SectorColour2(sector) = ColourValueOf(m_SectorAttributes[i].m_Colour2, 0);
        SectorPattern(sector) = static_cast<uint32_t>(PatternToModel(m_SectorAttributes[i].m_Pattern));
        SectorHandle(sector) = RegisterTagRef(m_SectorAddresses[i]);
        chart.m_Sectors.Add(sector);
    }
}

// A series of the four data types stores no code for another type and leaves the bits as they were.
void CPieChartFileRecord::DataTypeFromEditor(uint32_t dataType)
{
    const uint8_t code = Series().pieFourDataTypes
                             ? FourDataTypeCode(dataType)
                             : static_cast<uint8_t>(SubKindToBits(static_cast<int>(dataType)));
    // Code 0 means no match just in the series of four types; in the others it is stored like any
    // code. Type 2 has code 10, so a byte of 0x30 becomes 0x3A.
    if (code != 0 || !Series().pieFourDataTypes)
        m_Chart.m_DataTypeBits =
            static_cast<uint8_t>((m_Chart.m_DataTypeBits & ~kDataTypeBits) | (code & kDataTypeBits));
}

uint8_t CPieChartFileRecord::FourDataTypeCode(uint32_t dataType)
{
    for (const DataTypeRow& row : kFourDataTypes)
        if (row.dataType == dataType)
            return row.code;
    // No row uses code 0, so it is free to mean that the type has none.
    return 0;
}

int CPieChartFileRecord::FourDataTypeOf(uint8_t code)
{
    for (const DataTypeRow& row : kFourDataTypes)
        if (row.code == code)
            return static_cast<int>(row.dataType);
    // Data type 0 is a real type here (code 2), so a missing one needs a negative result.
    return -1;
}

int CPieChartFileRecord::SectorAddressWords() const
{
    return WordCount(m_Chart.m_DataTypeBits);
}

BOOL CPieChartFileRecord::AddCrossReferences(int, CCrossRefRegistry& registry)
{
    for (uint32_t i = 0; i < m_Chart.m_SectorCount; ++i)
        ForwardAddress(registry, m_SectorAddresses[i]);
    ObjectListsRecord& summary = registry.m_ScreenSummary;
    // The corner passed is the last point inside the part, from the anchor and the inclusive size.
    CheckTagRefLimits({m_Anchor[0] + m_Design.m_Width - 1, m_Anchor[1] + m_Design.m_Height - 1}, summary);
    for (uint32_t i = 0; i < m_Chart.m_SectorCount; ++i)
        CollectTagRefRange(m_SectorAddresses[i], 1, registry, SectorAddressWords());
    // Group 0 gives no reference. The number in the chart block is the one looked at, not the
    // library group number.
    if (m_Chart.m_SecurityGroups != 0)
        registry.ForwardSecurityReference(
            {static_cast<int16_t>(m_Chart.m_SecurityGroups), CString(), m_ObjectName});
    return TRUE;
}

void CPieChartFileRecord::CollectUsedTagRefs(CUsedTagSet& usedTags)
{
    for (uint32_t i = 0; i < m_Chart.m_SectorCount; ++i)
        AddUsedTagRef(m_SectorAddresses[i], usedTags, 1, SectorAddressWords());
}

int32_t CPieChartFileRecord::AssignObjectNumber()
{
    // The part gets its general number from the base first, then a second one among the pie
    // charts. The return value is read back from the 16-bit field, so it equals what is stored.
    CNoConditionPartFileRecord::AssignObjectNumber();
    m_Kind.m_Head.m_Number = static_cast<uint16_t>(NextCount(s_KindCounter));
    return m_Kind.m_Head.m_Number;
}

void CPieChartFileRecord::ResetObjectNumbers()
{
    CNoConditionPartFileRecord::ResetObjectNumbers();
    s_KindCounter = 0;
}

void CPieChartFileRecord::FillIndexEntry(ObjectIndexEntry& entry, uint32_t position)
{
    FillKindIndexEntry(entry, position, m_Kind.m_Head.m_Code, m_Kind.m_Head.m_Number);
}

BOOL CPieChartFileRecord::GetSecurityNumbers(uint32_t& first, uint32_t& second) const
{
    // The number has two homes, and this choice has to match the one in SetSecurityNumbers. A pie
    // chart has a single number, so the second is reported as 0.
    first = KeepsLibraryGroupNumbers() ? m_LibraryGroups : m_Chart.m_SecurityGroups;
    second = 0;
    return TRUE;
}

bool CPieChartFileRecord::StoresLibraryBlock() const
{
    // Serialize and GetRecordSize both ask this, so a change here alters the layout and the size
    // together.
    return KeepsLibraryGroupNumbers() && Profile().recordFields.securityLevels;
}

void CPieChartFileRecord::SetSecurityNumbers(uint32_t first, uint32_t)
{
    // A format without security levels ignores the number, and the one already held stays.
    if (!Profile().recordFields.securityLevels)
        return;
    if (KeepsLibraryGroupNumbers())
        m_LibraryGroups = first;
    else
        m_Chart.m_SecurityGroups = static_cast<uint8_t>(first);
}
