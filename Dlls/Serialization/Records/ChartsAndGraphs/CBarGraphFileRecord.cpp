/*
 * Saves, loads and measures the stored bar graph, and reports the device addresses it uses.
 * Serialize runs the same sequence of exchanges in both directions, so block order is the file
 * format, and GetRecordSize has to count what that sequence writes. The option and range bits in
 * the value block decide whether a limit or range value is an address or a constant, and the
 * reference methods test them before they report one. Security numbers live in one of two places,
 * depending on whether the record keeps library group numbers.
 */
#include "Records/ChartsAndGraphs/CBarGraphFileRecord.h"

#include <algorithm>

#include "CArchive.h"
#include "CArchiveException.h"
#include "CCrossRefRegistry.h"
#include "FormatProfile.h"
#include "Records/ChartsAndGraphs/BarGraphEditorFields.h"
#include "Records/PartBases/FixedBlockExchange.h"
#include "Records/ScreenObjects/PartsRecord.h"

using namespace FixedBlockExchange;

int32_t CBarGraphFileRecord::s_KindCounter = 0;

namespace
{
// The blocks present in each record whatever its counts: 76 + 12 + 16 + 28 + 28 = 160 bytes, and
// the gauge block on top. The class header is left out because ClassLength counts it.
constexpr uint32_t kFixedSize = sizeof(BarGraphValueBlock) + sizeof(BarGraphExtraBlock) +
                                sizeof(BarGraphDesignBlock) + sizeof(BarGraphScaleBlock) +
                                sizeof(BarGraphCaptionBlock) + sizeof(MeterGaugeBlock);
constexpr uint8_t kMinimumBit = 0x01, kMaximumBit = 0x02, kBaseBit = 0x04;
constexpr uint8_t kLowerLimitBit = 0x01, kUpperLimitBit = 0x02, kLimitsFromAddressesBit = 0x04,
                  kExtraAddressBit = 0x08;
constexpr uint8_t kDataCodeBits = 0x0F;
constexpr int kSecondAddressMap = 2;

// The editor's patterns 1 to 11 and their stored codes.
constexpr uint8_t kPatternCodes[] = {0, 7, 2, 3, 4, 8, 9, 10, 11, 12, 13};

// Device numbers 0, 112 to 127 and 240 upwards are not counted.
bool IsCountedDevice(uint8_t device)
{
    return (device >= 1 && device <= 111) || (device >= 128 && device <= 239);
}
} // namespace

// A written copy constructor copies no member by itself, so a field added to the class has to be
// added here as well, or copies lose its value.
CBarGraphFileRecord::CBarGraphFileRecord(const CBarGraphFileRecord& source)
    : CConditionPartFileRecord(source), m_Class(source.m_Class), m_Values(source.m_Values),
      m_LibrarySecurity(source.m_LibrarySecurity), m_Extra(source.m_Extra), m_Design(source.m_Design),
      m_Bars(source.m_Bars), m_Scale(source.m_Scale), m_CaptionBlock(source.m_CaptionBlock),
      m_Caption(source.m_Caption), m_ScaleTail(source.m_ScaleTail)
{
    SetScreenKind(source.GetScreenKind());
    m_ObjectName = source.m_ObjectName;
    m_ObjectComment = source.m_ObjectComment;
    m_DesignListA = source.m_DesignListA;
    m_DesignListB = source.m_DesignListB;
    m_DisplayCondition = source.m_DisplayCondition;
    m_DisplayConditionSize = source.m_DisplayConditionSize;
    m_DisplayConditionExpression = source.m_DisplayConditionExpression;
    m_DisplayConditionText = source.m_DisplayConditionText;
    m_DisplayExpressionLength = source.m_DisplayExpressionLength;
    m_DisplayTextLength = source.m_DisplayTextLength;
    m_DisplayConditionCode.Copy(source.m_DisplayConditionCode);
    m_DisplayConditionId = source.m_DisplayConditionId;
}

uint8_t CBarGraphFileRecord::PatternCode(uint32_t editorPattern)
{
    // sizeof gives the number of entries because each is one byte. Pattern 2 gives code 7 and
    // pattern 6 gives code 8; 0 or 12 is outside the table and gives 1.
    return editorPattern >= 1 && editorPattern <= sizeof kPatternCodes ? kPatternCodes[editorPattern - 1] : 1;
}

uint32_t CBarGraphFileRecord::PatternOf(uint8_t code)
{
    // The search starts at 2 because pattern 1 is also the answer for codes not in the table, such
    // as the 1 that PatternCode gives for an unknown pattern.
    for (uint32_t pattern = 2; pattern <= sizeof kPatternCodes; ++pattern)
        if (kPatternCodes[pattern - 1] == code)
            return pattern;
    return 1;
}

int CBarGraphFileRecord::ValueWordCount() const
{
    // The upper four bits are masked off first: 0x12 counts as code 2 and takes one word, 0x14 as
    // code 4 and takes two.
    const uint8_t code = m_Values.m_DataType & kDataCodeBits;
    return code == 1 || code == 2 || code == 3 ? 1 : 2;
}

uint32_t CBarGraphFileRecord::ClassLength() const
{
    return sizeof m_Class + PaddedSize(m_ObjectName) + PaddedSize(m_ObjectComment);
}

// The bar count and the design counts come from the blocks just read: a count beyond its table fails
// the load before anything is read into it, and a save never stores more than the tables hold.
void CBarGraphFileRecord::Serialize(CArchive& ar)
{
    SerializeHeadToCaption(ar);
    // The gauge block closes the record, after the caption text; its size is part of kFixedSize.
    Exchange(ar, &m_ScaleTail, sizeof m_ScaleTail);
}

void CBarGraphFileRecord::SerializeHead(CArchive& ar)
{
    CConditionPartFileRecord::Serialize(ar);
    SerializeDisplayCondition(ar);
}

void CBarGraphFileRecord::SerializeHeadToCaption(CArchive& ar)
{
    const bool storing = ar.IsStoring();
    SerializeHead(ar);
    if (storing)
    {
        // Both values lie inside blocks written further down, so they have to be set before the
        // exchanges start. The limited bar count also governs how many bars are written.
        m_Class.m_Head.m_Length = StoredBlockLength(ClassLength());
        m_Values.m_BarCount = StoredTableCount(m_Values.m_BarCount, kMostBars);
    }
    Exchange(ar, &m_Class, sizeof m_Class);
    ExchangePaddedString(ar, m_ObjectName);
    ExchangePaddedString(ar, m_ObjectComment);
    Exchange(ar, &m_Values, sizeof m_Values);
    if (!storing && m_Values.m_BarCount > kMostBars)
        AfxThrowArchiveException(CArchiveException::badIndex);
    // GetRecordSize uses the same test; if the two differed, the size would no longer match the
    // bytes written.
    if (StoresLibraryBlock())
        Exchange(ar, &m_LibrarySecurity, sizeof m_LibrarySecurity);
    Exchange(ar, &m_Extra, sizeof m_Extra);
    Exchange(ar, &m_Design, sizeof m_Design);
    SerializeDesignLists(ar, m_Design.m_Count1, m_Design.m_Count2);
    // The count comes from the value block exchanged above, so 3 bars move 96 bytes; on a load,
    // table entries past the count keep their contents.
    Exchange(ar, m_Bars.data(), m_Values.m_BarCount * sizeof(BarGraphBar));
    Exchange(ar, &m_Scale, sizeof m_Scale);
    Exchange(ar, &m_CaptionBlock, sizeof m_CaptionBlock);
    ExchangePaddedString(ar, m_Caption);
}

uint32_t CBarGraphFileRecord::GetRecordSize() const
{
    // Each design list entry takes 4 bytes, so counts of 2 and 1 add 12. The texts are counted
    // with their padding, as they are stored.
    return sizeof(PartFamilyHeader) + StoredDisplayConditionSize() + ClassLength() + kFixedSize +
           4u * (m_Design.m_Count1 + m_Design.m_Count2) +
           static_cast<uint32_t>(sizeof(BarGraphBar)) * m_Values.m_BarCount + PaddedSize(m_Caption) +
           (StoresLibraryBlock() ? sizeof m_LibrarySecurity : 0);
}

bool CBarGraphFileRecord::StoresLibraryBlock() const
{
    return KeepsLibraryGroupNumbers() && Profile().recordFields.securityLevels;
}

BOOL CBarGraphFileRecord::AddCrossReferences(int, CCrossRefRegistry& registry)
{
    // The count is limited again because it indexes the fixed bar table below.
    const uint32_t bars = std::min<uint32_t>(m_Values.m_BarCount, kMostBars);
    ForwardAddress(registry, m_Extra.m_Address);
    for (uint32_t i = 0; i < bars; ++i)
        ForwardAddress(registry, m_Bars[i].m_Address);
    ObjectListsRecord& summary = registry.m_ScreenSummary;
    // Anchor plus size minus 1 is the last position covered: an anchor of 10 and a width of 100
    // give 109.
    CheckTagRefLimits({m_Anchor[0] + m_Design.m_Width - 1, m_Anchor[1] + m_Design.m_Height - 1}, summary);
    const int words = ValueWordCount();
    for (uint32_t i = 0; i < bars; ++i)
        CollectTagRefRange(m_Bars[i].m_Address, 1, registry, words);
    const uint8_t options = m_Values.m_Options;
    const struct
    {
        uint8_t bit;
        const std::array<uint8_t, 8>& limit;
    } limits[] = {{kUpperLimitBit, m_Values.m_UpperLimit}, {kLowerLimitBit, m_Values.m_LowerLimit}};
    for (const auto& limit : limits)
    {
        // A limit counts when it is switched on and limits come from addresses. Options 0x06
        // report the upper limit alone; with 0x02 its eight bytes are a constant and must not be
        // read as an address.
        if (!(options & limit.bit) || !(options & kLimitsFromAddressesBit))
            continue;
        const UsedTagEntry address = AsAddress(limit.limit);
        CollectAddressRange(address, 1, registry, words);
        if (address.m_DeviceNumber != 0)
            ForwardAddress(registry, address);
    }
    // The extra address is collected under the second address map, with a word count derived from
    // that of the bar values.
    if (options & kExtraAddressBit)
        CollectAddressRange(m_Extra.m_Address, kSecondAddressMap, registry, OptionBitAddressWords(words));
    AddDisplayConditionCrossRefs(registry);
    AddDisplayConditionReference(registry);
    // Security number 0 adds no reference.
    if (Profile().recordFields.securityLevels && m_Values.m_Security != 0)
        registry.ForwardSecurityReference(
            {static_cast<int16_t>(m_Values.m_Security), CString(), m_ObjectName});
    return TRUE;
}

void CBarGraphFileRecord::CollectUsedTagRefs(CUsedTagSet& usedTags)
{
    const int words = WordCount(m_Values.m_DataType);
    const uint32_t bars = std::min<uint32_t>(m_Values.m_BarCount, kMostBars);
    for (uint32_t i = 0; i < bars; ++i)
        AddUsedTagRef(m_Bars[i].m_Address, usedTags, 1, words);
    AddUsedTagRef(m_Extra.m_Address, usedTags, 0, 1);
    const uint8_t options = m_Values.m_Options;
    if ((options & kLowerLimitBit) && (options & kLimitsFromAddressesBit))
        AddUsedTagRef(AsAddress(m_Values.m_LowerLimit), usedTags, 1, words);
    if ((options & kUpperLimitBit) && (options & kLimitsFromAddressesBit))
        AddUsedTagRef(AsAddress(m_Values.m_UpperLimit), usedTags, 1, words);
    const struct
    {
        uint8_t bit;
        const std::array<uint8_t, 8>& value;
    } range[] = {
        {kMaximumBit, m_Values.m_Maximum}, {kMinimumBit, m_Values.m_Minimum}, {kBaseBit, m_Values.m_Base}};
    for (const auto& value : range)
    {
        const UsedTagEntry address = AsAddress(value.value);
        // A range value is a constant unless its source bit says otherwise, so the bytes converted
        // above count as an address only after this test. The device number must also be a counted
        // one: 111 passes, 112 does not.
        if (RangeValueFromAddress(value.bit) && IsCountedDevice(address.m_DeviceNumber))
            AddUsedTagRef(address, usedTags, 1, words);
    }
    CollectDisplayConditionTags(usedTags);
}

int32_t CBarGraphFileRecord::AssignObjectNumber()
{
    CConditionPartFileRecord::AssignObjectNumber();
    // The counter is shared by all bar graph records, so numbers follow the order of the calls.
    // The base numbers the part first, and the number returned is the one kept in the class
    // header.
    m_Class.m_Head.m_Number = static_cast<uint16_t>(NextCount(s_KindCounter));
    return m_Class.m_Head.m_Number;
}

void CBarGraphFileRecord::ResetObjectNumbers()
{
    CConditionPartFileRecord::ResetObjectNumbers();
    // The counter is static, so a reset through one record restarts the numbering for all of them.
    s_KindCounter = 0;
}

void CBarGraphFileRecord::FillIndexEntry(ObjectIndexEntry& entry, uint32_t position)
{
    // The entry takes the number from the class header, so AssignObjectNumber has to run first for
    // a newly numbered record.
    FillKindIndexEntry(entry, position, kKindTag, m_Class.m_Head.m_Number, GetDisplayConditionSize());
}

void CBarGraphFileRecord::SetLevelPair(int32_t, int32_t security)
{
    if (!Profile().recordFields.securityLevels)
        return;
    // The library block holds the whole number, the value block one byte: 300 is kept there as 44.
    // Without security levels in the profile neither changes.
    if (KeepsLibraryGroupNumbers())
        m_LibrarySecurity.m_Level = security;
    else
        m_Values.m_Security = static_cast<uint8_t>(security & 0xFF);
}

void CBarGraphFileRecord::GetLevelPair(ScreenObjectRecord& editorRecord) const
{
    // Reads from the place SetLevelPair writes to, chosen by the same library test, so a number
    // within one byte comes back unchanged.
    BarGraphEditorFields::SecurityNumber(static_cast<BarGraphRecord&>(editorRecord)) =
        KeepsLibraryGroupNumbers() ? static_cast<uint32_t>(m_LibrarySecurity.m_Level) : m_Values.m_Security;
}
