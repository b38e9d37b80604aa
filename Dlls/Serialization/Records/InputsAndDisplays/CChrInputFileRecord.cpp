#include "Records/InputsAndDisplays/CChrInputFileRecord.h"

#include <algorithm>

#include "CArchive.h"
#include "FormatProfile.h"
#include "Records/PartBases/FixedBlockExchange.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/PartsRecord.h"

int32_t CChrInputFileRecord::s_ChrInputCounter = 0;

using namespace FixedBlockExchange;

namespace
{
constexpr uint32_t kFixedSize = 12 + 120; // the part header and every fixed block of the kind
constexpr uint32_t kFieldBlockFromHead = 68; // the offsets, body, point, setting, address and colours
constexpr uint32_t kAddressBlockFromField = 12;
// Only devices of this range store their third address as a used tag.
constexpr uint8_t kThirdAddressFirstDevice = 128, kThirdAddressLastDevice = 239;
} // namespace

CChrInputFileRecord::CChrInputFileRecord(const CChrInputFileRecord& source)
    : CConditionPartFileRecord(source), m_Head(source.m_Head), m_Offsets(source.m_Offsets), m_Body(source.m_Body),
      m_Point(source.m_Point), m_Setting(source.m_Setting), m_InputAddress(source.m_InputAddress),
      m_Colours(source.m_Colours), m_Field(source.m_Field), m_Addresses(source.m_Addresses)
{
    m_ObjectName = source.m_ObjectName;
    m_ObjectComment = source.m_ObjectComment;
    m_DesignListA = source.m_DesignListA;
    m_DesignListB = source.m_DesignListB;
}

uint32_t CChrInputFileRecord::HeadLength() const
{
    return sizeof m_Head + PaddedSize(m_ObjectName) + PaddedSize(m_ObjectComment);
}

void CChrInputFileRecord::UpdateOffsets()
{
    auto& offset = m_Offsets.m_Offset;
    offset[0] = HeadLength() + kFieldBlockFromHead;
    offset[2] = offset[0] + 4u * (m_Field.m_CountB + m_Field.m_CountA) + kAddressBlockFromField;
}

void CChrInputFileRecord::Serialize(CArchive& ar)
{
    CConditionPartFileRecord::Serialize(ar);
    SerializeOperationCondition(ar);
    // list A is always stored as zero bytes
    if (ar.IsStoring())
        std::fill_n(m_DesignListA.begin(), std::min<size_t>(m_Field.m_CountA, m_DesignListA.size()), 0u);
    SerializeKindPart(ar);
}

void CChrInputFileRecord::SerializeKindPart(CArchive& ar)
{
    if (ar.IsStoring())
    {
        m_Head.m_Head.m_Length = StoredBlockLength(HeadLength());
        UpdateOffsets();
    }
    Exchange(ar, &m_Head, sizeof m_Head);
    ExchangePaddedString(ar, m_ObjectName);
    ExchangePaddedString(ar, m_ObjectComment);
    Exchange(ar, &m_Offsets, sizeof m_Offsets);
    Exchange(ar, &m_Body, sizeof m_Body);
    Exchange(ar, &m_Point, sizeof m_Point);
    Exchange(ar, &m_Setting, sizeof m_Setting);
    Exchange(ar, &m_InputAddress, sizeof m_InputAddress);
    Exchange(ar, &m_Colours, sizeof m_Colours);
    if (StoresLibraryLevel())
        Exchange(ar, &m_LibraryLevel, sizeof m_LibraryLevel);
    Exchange(ar, &m_Field, sizeof m_Field);
    SerializeDesignLists(ar, m_Field.m_CountB, m_Field.m_CountA);
    Exchange(ar, &m_Addresses, sizeof m_Addresses);
    Exchange(ar, m_DisplayConditionSize.data(), sizeof m_DisplayConditionSize);
    SerializeDisplayCondition(ar);
}

uint32_t CChrInputFileRecord::GetRecordSize() const
{
    uint32_t size = kFixedSize + StoredDisplayConditionSize() + StoredOperationConditionSize() +
                    PaddedSize(m_ObjectName) + PaddedSize(m_ObjectComment) +
                    4u * (m_Field.m_CountB + m_Field.m_CountA);
    if (StoresLibraryLevel())
        size += sizeof m_LibraryLevel;
    return size;
}

int32_t CChrInputFileRecord::AssignObjectNumber()
{
    CConditionPartFileRecord::AssignObjectNumber();
    m_Head.m_Head.m_Number = static_cast<uint16_t>(NextCount(s_ChrInputCounter));
    return s_ChrInputCounter;
}

void CChrInputFileRecord::ResetObjectNumbers()
{
    CConditionPartFileRecord::ResetObjectNumbers();
    s_ChrInputCounter = 0;
}

void CChrInputFileRecord::FillIndexEntry(ObjectIndexEntry& entry, uint32_t position)
{
    FillKindIndexEntry(entry, position, kKindTag, m_Head.m_Head.m_Number, GetOperationConditionSize());
}

bool CChrInputFileRecord::StoresLibraryLevel() const
{
    return KeepsLibraryGroupNumbers() && Profile().recordFields.securityLevels;
}

void CChrInputFileRecord::SetLevelPair(int32_t levelA, int32_t levelB)
{
    if (!Profile().recordFields.securityLevels)
        return;
    if (KeepsLibraryGroupNumbers())
        m_LibraryLevel = {levelB, levelA};
    else
        m_Colours.m_Levels = static_cast<uint8_t>((std::max(levelB, 0) + 16 * std::max(levelA, 0)) & 0xFF);
}

void CChrInputFileRecord::GetLevelPair(ScreenObjectRecord& editorRecord) const
{
    auto& part = static_cast<PartsRecord&>(editorRecord);
    if (!Profile().recordFields.securityLevels)
        return;
    if (KeepsLibraryGroupNumbers())
    {
        NumericEditorFields::LevelB(part) = m_LibraryLevel.m_Level;
        NumericEditorFields::LevelA(part) = m_LibraryLevel.m_Second;
        return;
    }
    NumericEditorFields::LevelB(part) = m_Colours.m_Levels & 0x0F;
    NumericEditorFields::LevelA(part) = m_Colours.m_Levels >> 4;
}

void CChrInputFileRecord::CollectUsedTagRefs(CUsedTagSet& usedTags)
{
    AddUsedTagRef(m_InputAddress, usedTags, 1, m_Body.m_DataCharacters / 2 + 1);
    AddUsedTagRef(m_Addresses.m_SecondAddress, usedTags, 1, 1);
    const uint8_t thirdDevice = m_Addresses.m_ThirdAddress.m_DeviceNumber;
    if (thirdDevice >= kThirdAddressFirstDevice && thirdDevice <= kThirdAddressLastDevice)
        AddUsedTagRef(m_Addresses.m_ThirdAddress, usedTags, 1, 2);
    CollectDisplayConditionTags(usedTags);
    CollectOperationConditionTags(usedTags);
}
