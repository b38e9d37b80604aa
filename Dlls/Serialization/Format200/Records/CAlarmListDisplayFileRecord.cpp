#include "Format200/Records/CAlarmListDisplayFileRecord.h"

#include "CArchiveException.h"
#include "Records/Alarms/AlarmEditorFields.h"
#include "Records/Alarms/AlarmPartSteps.h"
#include "Records/PartBases/RecordColours.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"

using namespace AlarmListFields;
using namespace AlarmPartFields;

namespace ser200
{
namespace
{
constexpr int32_t kDesignFromLibrary = 0;
constexpr uint32_t kDotsPerScaleStep = 16;
constexpr uint32_t kEntryBytes = sizeof(AlarmWordMasks) + sizeof(UsedTagEntry) +
                                 CAlarmListDisplayFileRecord::kValuesPerEntry * sizeof(uint16_t);

uint32_t OnlyOne(uint8_t stored)
{
    return stored == 1 ? 1 : 0;
}

// Mode codes 1, 2 and 3 are the editor's 2, 3 and 4; anything else 1.
uint32_t ModeCodeToEditor(uint8_t stored)
{
    return stored >= 1 && stored <= 3 ? stored + 1u : 1u;
}

// Bit k of the mask is flag k of the table.
void SpreadMask(uint16_t mask, std::array<uint8_t, 16>& flags)
{
    for (size_t k = 0; k < flags.size(); ++k)
        flags[k] = static_cast<uint8_t>(mask >> k & 1u);
}
} // namespace

void CAlarmListDisplayFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.00 screen is never written
    ReadKindLead(ar, m_Kind);
    ar.ReadExact(&m_Offsets, sizeof m_Offsets);
    ar.ReadExact(&m_Display, sizeof m_Display);
    if (m_Display.m_EntryCount > kMostEntries)
        AfxThrowArchiveException(CArchiveException::badIndex);
    ar.ReadExact(&m_NotifyAddress, sizeof m_NotifyAddress);
    ar.ReadExact(&m_List, sizeof m_List);
    for (uint32_t i = 0; i < m_Display.m_EntryCount; ++i)
    {
        ar.ReadExact(&m_Masks[i], sizeof m_Masks[i]);
        ar.ReadExact(&m_EntryAddresses[i], sizeof m_EntryAddresses[i]);
    }
    ar.ReadExact(&m_Design, sizeof m_Design);
    SerializeDesignLists(ar, m_Design.m_Count1, m_Design.m_Count2);
    ar.ReadExact(&m_ValueBlock, sizeof m_ValueBlock);
    m_Values.fill(0);
    ar.ReadExact(m_Values.data(),
                 static_cast<UINT>(m_Display.m_EntryCount * kValuesPerEntry * sizeof(uint16_t)));
}

uint32_t CAlarmListDisplayFileRecord::GetRecordSize() const
{
    return kHeaderSize + sizeof m_Kind + PaddedSize(m_ObjectComment) + sizeof m_Offsets + sizeof m_Display +
           sizeof m_NotifyAddress + sizeof m_List + kEntryBytes * m_Display.m_EntryCount + sizeof m_Design +
           4u * (m_Design.m_Count1 + m_Design.m_Count2) + sizeof m_ValueBlock;
}

void CAlarmListDisplayFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    auto& list = static_cast<AlarmListDisplayRecord&>(editorRecord);
    DataPartToEditor(list);
    list.DesignKind() = kDesignFromLibrary;
    list.m_TypeCode = kKindCode;
    CommentCheck(list) = m_Kind.m_FlagValue == 1 ? 1 : 0;
    ListToEditor(list);
    Address(list) = RegisterTagRef(m_NotifyAddress);
    OptionsToEditor(list);
    EntriesToEditor(list);
    AlarmPartSteps::LayerDesignToEditor(*this, m_Design, list);
    ValuesToEditor(list);
}

// The list block is the later display's, whose first word is the design number as in 2.00; its bytes 30 and
// 31 (the later height and width scale) are 2.00's horizontal and vertical scale codes.
void CAlarmListDisplayFileRecord::ListToEditor(AlarmListDisplayRecord& list) const
{
    const auto designNumber = static_cast<uint32_t>(static_cast<int32_t>(m_Display.m_DesignNumber));
    list.FirstDesignNumber() = designNumber;
    list.SecondDesignNumber() = designNumber;
    const uint8_t horizontalCode = m_Display.m_HeightScale;
    const uint8_t verticalCode = m_Display.m_WidthScale;
    LineHeight(list) = static_cast<uint16_t>(horizontalCode * kDotsPerScaleStep);
    EntryCount(list) = m_Display.m_EntryCount;
    DisplayFlag(list) = OnlyOne(m_Display.m_DisplayFlags);
    PartColour(list) = ColourValueOf(m_Display.m_Colour1, PartColour(list));
    Colour2(list) = ColourValueOf(m_Display.m_Colour2, Colour2(list));
    Colour3(list) = ColourValueOf(m_Display.m_Colour3, Colour3(list));
    TextKind(list) = AlarmPartSteps::TextKindToEditor(m_Display.m_TextKind);
    TextWidthScale(list) = static_cast<uint32_t>(ScaleCodeToModel(horizontalCode));
    TextHeightScale(list) = static_cast<uint32_t>(ScaleCodeToModel(verticalCode));
}

// The option block is the later list block: its first number is 2.00's row setting, its list switch
// 2.00's entry mode.
void CAlarmListDisplayFileRecord::OptionsToEditor(AlarmListDisplayRecord& list) const
{
    FirstNumber(list) = m_List.m_FirstNumber;
    ListOption1(list) = OnlyOne(m_List.m_ListOption1);
    AddressEnabled(list) = OnlyOne(m_List.m_AddressEnabled);
    ListOption4(list) = OnlyOne(m_List.m_ListOption4);
    ListOption2(list) = ModeCodeToEditor(m_List.m_ListOption2);
    ListOption3(list) = OnlyOne(m_List.m_ListOption3);
}

// Entry mode 1 appends one entry a stored entry; any other mode adds none, the values still follow.
void CAlarmListDisplayFileRecord::EntriesToEditor(AlarmListDisplayRecord& list) const
{
    ListEnabled(list) = OnlyOne(m_List.m_ListEnabled);
    if (ListEnabled(list) != 1)
        return;
    for (uint32_t i = 0; i < m_Display.m_EntryCount; ++i)
    {
        FlagTable entry;
        SpreadMask(m_Masks[i].m_MaskA, entry.UsedFlags());
        SpreadMask(m_Masks[i].m_MaskB, entry.SecondFlags());
        entry.WordAddressHandle() = RegisterTagRef(m_EntryAddresses[i]);
        list.m_FlagTables.Add(entry);
    }
}

// The value block's value code, value switch and two values are the later tail's design options and point.
void CAlarmListDisplayFileRecord::ValuesToEditor(AlarmListDisplayRecord& list) const
{
    DesignOption1(list) = static_cast<uint32_t>(NormalizeCode12(m_ValueBlock.m_DesignOption1));
    DesignOption2(list) = OnlyOne(m_ValueBlock.m_DesignOption2);
    DesignPointX(list) = static_cast<uint32_t>(static_cast<int32_t>(m_ValueBlock.m_DesignPointX));
    DesignPointY(list) = static_cast<uint32_t>(static_cast<int32_t>(m_ValueBlock.m_DesignPointY));
    list.m_Values.RemoveAll();
    for (uint32_t i = 0; i < m_Display.m_EntryCount * kValuesPerEntry; ++i)
        list.m_Values.Add(static_cast<uint32_t>(static_cast<int32_t>(static_cast<int16_t>(m_Values[i]))));
}

BOOL CAlarmListDisplayFileRecord::AddCrossReferences(int, CCrossRefRegistry& registry)
{
    AddAddressUse(registry, m_NotifyAddress);
    for (uint32_t i = 0; i < m_Display.m_EntryCount; ++i)
        AddAddressUse(registry, m_EntryAddresses[i]);
    return TRUE;
}
} // namespace ser200
