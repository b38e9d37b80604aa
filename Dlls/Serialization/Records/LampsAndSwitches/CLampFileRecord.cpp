/*
 * Moves a lamp record between memory and the archive, and answers what a save needs to know about
 * it: size, references, numbers and security group. Serialize runs one fixed order for both
 * directions, and GetRecordSize has to add up the same parts. A store first passes through
 * PrepareStore, so that lengths and renderings match the current texts. A load leans on the order
 * as well: the state block brings the counts of the design lists, and the label block brings the
 * font number that decides how the labels are read.
 */
#include "Records/LampsAndSwitches/CLampFileRecord.h"

#include "CArchiveException.h"
#include "CCrossRefRegistry.h"
#include "FormatProfile.h"
#include "Records/PartBases/FixedBlockExchange.h"
#include "SerializerSeries.h"

using namespace FixedBlockExchange;

// Shared by all lamps: AssignObjectNumber draws from it and ResetObjectNumbers starts it again at
// 0.
int32_t CLampFileRecord::s_KindCounter = 0;

namespace
{
constexpr uint8_t kPictureSource = 3;
// Mode 2 sets both low bits and mode 0 only the lowest, so a test of bit 0 alone cannot tell them
// apart.
constexpr uint8_t kModeBits = 0x03, kModeZeroBits = 0x01, kModeTwoBits = 0x03;
} // namespace

// The rendered labels are not in the list, so a copy starts with default ones. A new stored field
// has to be added here by hand, or copies lose it.
CLampFileRecord::CLampFileRecord(const CLampFileRecord& source)
    : CConditionPartFileRecord(source), m_Kind(source.m_Kind), m_State(source.m_State),
      m_Colours(source.m_Colours), m_CommonSize(source.m_CommonSize), m_Label(source.m_Label),
      m_Library(source.m_Library), m_Label1Text(source.m_Label1Text), m_Label2Text(source.m_Label2Text),
      m_Label1FaceName(source.m_Label1FaceName), m_Label2FaceName(source.m_Label2FaceName),
      m_Label1Font(source.m_Label1Font), m_Label2Font(source.m_Label2Font),
      m_Label1BitmapSize(source.m_Label1BitmapSize), m_Label2BitmapSize(source.m_Label2BitmapSize)
{
    // These members are inherited, so they cannot stand in the initialiser list and are assigned
    // here.
    m_ObjectName = source.m_ObjectName;
    m_ObjectComment = source.m_ObjectComment;
    m_DesignListA = source.m_DesignListA;
    m_DesignListB = source.m_DesignListB;
}

// Bundles the fields of one label so that reading, writing and rendering run the same steps for
// both; the size field in the label block goes along by address.
LabelSlot CLampFileRecord::FirstLabel()
{
    return {m_Label1Text,       m_Label1FaceName,   m_Label1Font,
            m_Label1DataLength, m_Label1BitmapSize, m_RenderedLabel1, &m_Label.m_Label1Size};
}

LabelSlot CLampFileRecord::SecondLabel()
{
    return {m_Label2Text,       m_Label2FaceName,   m_Label2Font,
            m_Label2DataLength, m_Label2BitmapSize, m_RenderedLabel2, &m_Label.m_Label2Size};
}

// The option bits are masked off first: flags 0x07 leave 0x03 and answer 2, 0x05 leaves 0x01 and
// answers 0, and 0x04 leaves 0 and answers -1.
int32_t CLampFileRecord::LampMode() const
{
    const uint8_t bits = m_State.m_LampFlags & kModeBits;
    return bits == kModeZeroBits ? 0 : bits == kModeTwoBits ? 2 : -1;
}

void CLampFileRecord::PrepareStore()
{
    // One stale label is enough to have both rendered again.
    if (m_LabelFontValid == 1 &&
        (RecordLabelSteps::IsRenderingStale(FirstLabel()) || RecordLabelSteps::IsRenderingStale(SecondLabel())))
        RenderLabels();
    m_Kind.m_Head.m_Length = StoredBlockLength(8 + PaddedSize(m_ObjectName) + PaddedSize(m_ObjectComment));
}

void CLampFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        PrepareStore();
        // This size is written ahead of the display condition, so it has to be worked out before
        // anything is stored.
        m_CommonSize = {static_cast<uint16_t>(GetDisplayConditionSize()), 0};
    }
    CConditionPartFileRecord::Serialize(ar);
    SerializeOperationCondition(ar);
    SerializeLampBlocks(ar);
    Exchange(ar, m_CommonSize.data(), sizeof m_CommonSize);
    SerializeDisplayCondition(ar);
    SerializeLabelBlocks(ar);
}

void CLampFileRecord::SerializeLampBlocks(CArchive& ar)
{
    Exchange(ar, &m_Kind, sizeof m_Kind);
    ExchangePaddedString(ar, m_ObjectName);
    ExchangePaddedString(ar, m_ObjectComment);
    Exchange(ar, &m_State, sizeof m_State);
    // On a load the counts have only just arrived with the state block, so that block must be
    // exchanged first.
    SerializeDesignLists(ar, m_State.m_CountA, m_State.m_CountB);
    Exchange(ar, &m_Colours, sizeof m_Colours);
}

// Label-bitmap mode is decided from the stored font number before the labels are read, so a file
// never leaves it to what the record held before.
void CLampFileRecord::SerializeLabelBlocks(CArchive& ar)
{
    Exchange(ar, &m_Label, sizeof m_Label);
    // The archive gets no mark for this block here. A load must reach the same answer as the store
    // did, or the labels are read from the wrong position.
    if (StoresLibraryBlock())
        Exchange(ar, &m_Library, sizeof m_Library);
    if (ar.IsStoring())
    {
        RecordLabelSteps::Write(ar, *this, FirstLabel());
        RecordLabelSteps::Write(ar, *this, SecondLabel());
        return;
    }
    m_LabelFontValid = m_Label.m_FontNumber == RecordLabelSteps::SystemFontKind() ? 1 : 0;
    RecordLabelSteps::Read(ar, *this, FirstLabel());
    RecordLabelSteps::Read(ar, *this, SecondLabel());
}

uint32_t CLampFileRecord::LabelBitmapSize(int32_t dataLength, const CString& faceName) const
{
    return m_LabelFontValid == 1 ? RecordLabelSteps::BitmapPartSize(dataLength, faceName) : 0;
}

uint32_t CLampFileRecord::LampBlocksSize() const
{
    // The terms have to match what SerializeLampBlocks and SerializeLabelBlocks move, so a field
    // added there needs its term here. Design items count four bytes each: counts of 3 and 2 add
    // 20.
    return sizeof(LampKindBlock) + sizeof(LampStateBlock) + sizeof(LampColourBlock) + sizeof(LampLabelBlock) +
           PaddedSize(m_ObjectName) + PaddedSize(m_ObjectComment) + PaddedSize(m_Label1Text) +
           PaddedSize(m_Label2Text) + 4u * (m_State.m_CountA + m_State.m_CountB) +
           LabelBitmapSize(m_Label1DataLength, m_Label1FaceName) +
           LabelBitmapSize(m_Label2DataLength, m_Label2FaceName) + (StoresLibraryBlock() ? 8 : 0);
}

uint32_t CLampFileRecord::GetRecordSize() const
{
    return CConditionPartFileRecord::GetRecordSize() + LampBlocksSize() + sizeof m_CommonSize +
           StoredOperationConditionSize() + StoredDisplayConditionSize();
}

void CLampFileRecord::RenderLabels()
{
    RecordLabelSteps::Render(*this, FirstLabel());
    RecordLabelSteps::Render(*this, SecondLabel());
}

BOOL CLampFileRecord::AddCrossReferences(int, CCrossRefRegistry& registry)
{
    ObjectListsRecord& summary = registry.m_ScreenSummary;
    // The far corner is inclusive: an anchor at 100 with a width of 50 ends at 149.
    CheckTagRefLimits({m_Anchor[0] + m_State.m_Width - 1, m_Anchor[1] + m_State.m_Height - 1}, summary);
    // The two design values are picture references only under this source; under another one they
    // must not be forwarded as pictures.
    if (m_State.m_DesignSource == kPictureSource)
        for (uint16_t picture : {m_State.m_DesignValue1, m_State.m_DesignValue2})
            registry.ForwardPictureReference({static_cast<int16_t>(picture), m_ObjectName});
    CollectAddressRange(m_DisplayCondition.m_Address, 1, registry, 1);
    ForwardAddress(registry, m_State.m_StateRef);
    AddOperationConditionCrossRefs(registry);
    AddDisplayConditionCrossRefs(registry);
    AddOperationConditionReference(registry);
    AddDisplayConditionReference(registry);
    if (!KeepsLibraryGroupNumbers() && m_Label.m_Security != 0)
        registry.ForwardSecurityReference({static_cast<int16_t>(m_Label.m_Security), CString(), m_ObjectName});
    return TRUE;
}

void CLampFileRecord::CollectUsedTagRefs(CUsedTagSet& usedTags)
{
    AddUsedTagRef(m_State.m_StateRef, usedTags, 1, 1);
    CollectOperationConditionTags(usedTags);
    CollectDisplayConditionTags(usedTags);
}

int32_t CLampFileRecord::AssignObjectNumber()
{
    CConditionPartFileRecord::AssignObjectNumber();
    // The count is cut to 16 bits, and the answer is read back from the stored field, so caller
    // and record agree.
    m_Kind.m_Head.m_Number = static_cast<uint16_t>(NextCount(s_KindCounter));
    return m_Kind.m_Head.m_Number;
}

void CLampFileRecord::ResetObjectNumbers()
{
    CConditionPartFileRecord::ResetObjectNumbers();
    s_KindCounter = 0;
}

void CLampFileRecord::FillIndexEntry(ObjectIndexEntry& entry, uint32_t position)
{
    // The kind block lies behind the operation condition in the archive, which is why that
    // condition's stored size goes along.
    FillKindIndexEntry(entry, position, m_Kind.m_Head.m_Code, m_Kind.m_Head.m_Number,
                       StoredOperationConditionSize());
}

BOOL CLampFileRecord::GetSecurityNumbers(uint32_t& first, uint32_t& second) const
{
    // Has to choose the same field as SetSecurityNumbers.
    first = KeepsLibraryGroupNumbers() ? m_Library.m_Groups : m_Label.m_Security;
    second = 0;
    return TRUE;
}

bool CLampFileRecord::StoresLibraryBlock() const
{
    return KeepsLibraryGroupNumbers() && Profile().recordFields.securityLevels;
}

void CLampFileRecord::SetSecurityNumbers(uint32_t first, uint32_t)
{
    // Without security levels in the profile the number is dropped and both fields keep their
    // values.
    if (!Profile().recordFields.securityLevels)
        return;
    if (KeepsLibraryGroupNumbers())
        m_Library.m_Groups = first;
    else
        m_Label.m_Security = static_cast<uint8_t>(first);
}

BOOL CLampFileRecord::IsSupportedType(int32_t editorConditionType) const
{
    return IsButtonConditionType(editorConditionType);
}

void CLampFileRecord::TakeProfileDefaults()
{
    // Elsewhere the block keeps the defaults its class gave it.
    if (!TakesLaterFreshDefaults() || !Series().freshLabelsMagnifiedOnce)
        return;
    m_Label.m_VerticalScale = 1;
    m_Label.m_HorizontalScale = 1;
}
