#include "Records/ButtonsAndCommands/CButtonFileRecord.h"

#include <algorithm>
#include <cstring>

#include "CArchiveException.h"
#include "CCrossRefRegistry.h"
#include "FormatProfile.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "SerializerSeries.h"
#include "SlotTable.h"

int32_t CButtonFileRecord::s_ButtonCounter = 0;

namespace
{
constexpr uint32_t kFixedSize = 84; // the fixed blocks and the two empty label texts

uint8_t Nibble(int32_t level)
{
    return static_cast<uint8_t>(std::max(level, 0) & 0x0F);
}
} // namespace

LabelSlot CButtonFileRecord::FirstLabel()
{
    return {m_Label1Text,       m_Label1FaceName,   m_Label1Font,
            m_Label1DataLength, m_Label1BitmapSize, m_RenderedLabel1, &m_ButtonLabelBlock.m_Label1Size};
}

LabelSlot CButtonFileRecord::SecondLabel()
{
    return {m_Label2Text,       m_Label2FaceName,   m_Label2Font,
            m_Label2DataLength, m_Label2BitmapSize, m_RenderedLabel2, &m_ButtonLabelBlock.m_Label2Size};
}

CButtonFileRecord& CButtonFileRecord::AssignFrom(const CButtonFileRecord& other)
{
    if (&other == this)
        return *this;
    m_Anchor = other.m_Anchor;
    m_ButtonGeometry = other.m_ButtonGeometry;
    m_ButtonDesign = other.m_ButtonDesign;
    m_ButtonLabelBlock = other.m_ButtonLabelBlock;
    m_ButtonBlock = other.m_ButtonBlock;
    m_Label1Text = other.m_Label1Text;
    m_Label2Text = other.m_Label2Text;
    m_ButtonAddress = other.m_ButtonAddress;
    m_LabelFontValid = other.m_LabelFontValid;
    m_LabelFontMetrics = other.m_LabelFontMetrics;
    m_LabelFontStyle = other.m_LabelFontStyle;
    m_Label1FaceName = other.m_Label1FaceName;
    m_Label2FaceName = other.m_Label2FaceName;
    m_Label1Font = other.m_Label1Font;
    m_Label2Font = other.m_Label2Font;
    m_Label2BitmapSize = other.m_Label2BitmapSize;
    return *this;
}

uint32_t CButtonFileRecord::ButtonBlockLength() const
{
    return sizeof(ButtonBlock) + HeadTextsSize();
}

uint32_t CButtonFileRecord::HeadTextsSize() const
{
    return PaddedSize(m_ObjectName) + PaddedSize(m_ObjectComment);
}

void CButtonFileRecord::SerializeHeadTexts(CArchive& ar)
{
    if (ar.IsStoring())
    {
        WritePaddedString(ar, m_ObjectName);
        WritePaddedString(ar, m_ObjectComment);
        return;
    }
    ReadPaddedString(ar, m_ObjectName);
    ReadPaddedString(ar, m_ObjectComment);
}

uint32_t CButtonFileRecord::GetRecordSize() const
{
    const auto unpadded = [](const CString& text) { return PaddedSize(text) - 4; };
    uint32_t size = kFixedSize + HeadTextsSize() + unpadded(m_Label1Text) + unpadded(m_Label2Text) + 4u * (m_ButtonDesign.m_CountA + m_ButtonDesign.m_CountB) +
                    StoredConditionsSize();
    if (m_LabelFontValid == 1)
        size += RecordLabelSteps::BitmapPartSize(m_Label1DataLength, m_Label1FaceName) +
                RecordLabelSteps::BitmapPartSize(m_Label2DataLength, m_Label2FaceName);
    if (StoresLibraryLevels())
        size += sizeof m_LibraryLevels;
    return size;
}

void CButtonFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        if (m_LabelFontValid == 1 &&
            (RecordLabelSteps::IsRenderingStale(FirstLabel()) || RecordLabelSteps::IsRenderingStale(SecondLabel())))
            RenderLabels();
        m_ButtonBlock.m_Head.m_Length = StoredBlockLength(ButtonBlockLength());
        ar.Write(&m_ButtonBlock, sizeof m_ButtonBlock);
        SerializeHeadTexts(ar);
        ar.Write(&m_ButtonGeometry, sizeof m_ButtonGeometry);
        ar.Write(&m_ButtonAddress, sizeof m_ButtonAddress);
        ar.Write(&m_ButtonDesign, sizeof m_ButtonDesign);
        SerializeDesignLists(ar, m_ButtonDesign.m_CountB, m_ButtonDesign.m_CountA);
        ar.Write(&m_ButtonLabelBlock, sizeof m_ButtonLabelBlock);
        if (StoresLibraryLevels())
            ar.Write(m_LibraryLevels.data(), sizeof m_LibraryLevels);
        RecordLabelSteps::Write(ar, *this, FirstLabel());
        RecordLabelSteps::Write(ar, *this, SecondLabel());
        SerializeConditions(ar);
        return;
    }
    ar.ReadExact(&m_ButtonBlock, sizeof m_ButtonBlock);
    SerializeHeadTexts(ar);
    ar.ReadExact(&m_ButtonGeometry, sizeof m_ButtonGeometry);
    ar.ReadExact(&m_ButtonAddress, sizeof m_ButtonAddress);
    ar.ReadExact(&m_ButtonDesign, sizeof m_ButtonDesign);
    SerializeDesignLists(ar, m_ButtonDesign.m_CountB, m_ButtonDesign.m_CountA);
    ar.ReadExact(&m_ButtonLabelBlock, sizeof m_ButtonLabelBlock);
    if (StoresLibraryLevels())
        ar.ReadExact(m_LibraryLevels.data(), sizeof m_LibraryLevels);
    m_Label1Text.Empty();
    m_Label2Text.Empty();
    m_LabelFontValid = m_ButtonLabelBlock.m_FontKind == SystemFontKind() ? 1 : 0;
    RecordLabelSteps::Read(ar, *this, FirstLabel());
    RecordLabelSteps::Read(ar, *this, SecondLabel());
    SerializeConditions(ar);
}

void CButtonFileRecord::SerializeConditions(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar.Write(m_DisplayConditionSize.data(), sizeof m_DisplayConditionSize);
        SerializeDisplayCondition(ar);
        ar.Write(m_OperationConditionSize.data(), sizeof m_OperationConditionSize);
        SerializeOperationCondition(ar);
        return;
    }
    ar.ReadExact(m_DisplayConditionSize.data(), sizeof m_DisplayConditionSize);
    SerializeDisplayCondition(ar);
    ar.ReadExact(m_OperationConditionSize.data(), sizeof m_OperationConditionSize);
    SerializeOperationCondition(ar);
}

uint32_t CButtonFileRecord::StoredConditionsSize() const
{
    return sizeof m_DisplayConditionSize + StoredDisplayConditionSize() + sizeof m_OperationConditionSize +
           StoredOperationConditionSize();
}

void CButtonFileRecord::RenderLabels()
{
    RecordLabelSteps::Render(*this, FirstLabel());
    RecordLabelSteps::Render(*this, SecondLabel());
}

BOOL CButtonFileRecord::AddCrossReferences(int, CCrossRefRegistry& registry)
{
    TagUseRef address;
    address.m_DeviceNumber = m_ButtonAddress.m_DeviceNumber;
    address.m_StationNumber = m_ButtonAddress.m_StationNumber;
    address.m_BitNumber = m_ButtonAddress.m_BitNumber;
    address.m_AddressNumber = m_ButtonAddress.m_AddressNumber;
    address.m_PartName = m_ObjectName;
    registry.ForwardTagReference(address);
    if (ShowsPictures())
        for (uint16_t picture : {m_ButtonDesign.m_DesignNumber1, m_ButtonDesign.m_DesignNumber2})
            registry.ForwardPictureReference({static_cast<int16_t>(picture), m_ObjectName});
    registry.RaiseMinimum(m_ButtonGeometry.m_Value);
    for (int32_t group : SecurityGroupsInUse())
        if (group != 0)
            registry.ForwardSecurityGroup(group, m_ObjectName);
    return TRUE;
}

std::array<int32_t, 2> CButtonFileRecord::SecurityGroupsInUse() const
{
    return {m_ButtonLabelBlock.m_Levels & 0x0F, m_ButtonLabelBlock.m_Levels >> 4};
}

bool CButtonFileRecord::ShowsPictures() const
{
    constexpr uint8_t kPictureDesign = 3;
    return m_ButtonDesign.m_DesignKind == kPictureDesign;
}

void CButtonFileRecord::SetAnchorPair(const ObjectIndexEntry& entry)
{
    SetAnchorFromEntry(entry);
}

int32_t CButtonFileRecord::AssignObjectNumber()
{
    ObjectNumberStep();
    m_ButtonBlock.m_Head.m_Number = NextHeadNumber(s_ButtonCounter);
    return m_ButtonBlock.m_Head.m_Number;
}

void CButtonFileRecord::ResetObjectNumbers()
{
    ResetSharedCounters();
    s_ButtonCounter = 0;
}

bool CButtonFileRecord::StoresLibraryLevels() const
{
    return KeepsLibraryGroupNumbers() && Profile().recordFields.securityLevels;
}

void CButtonFileRecord::SetLevelPair(int32_t second, int32_t first)
{
    if (!Profile().recordFields.securityLevels)
        return;
    if (KeepsLibraryGroupNumbers())
        m_LibraryLevels = {first, second};
    else
        m_ButtonLabelBlock.m_Levels = static_cast<uint8_t>(Nibble(first) | (Nibble(second) << 4));
}

BOOL CButtonFileRecord::GetSecurityNumbers(uint32_t& first, uint32_t& second) const
{
    if (!Profile().recordFields.securityLevels)
        return FALSE;
    const std::array<int32_t, 2> groups = SecurityGroupsInUse();
    first = static_cast<uint32_t>(groups[0]);
    second = static_cast<uint32_t>(groups[1]);
    return TRUE;
}

void CButtonFileRecord::SetSecurityNumbers(uint32_t first, uint32_t second)
{
    SetLevelPair(static_cast<int32_t>(second), static_cast<int32_t>(first));
}

BOOL CButtonFileRecord::IsSupportedType(int32_t editorConditionType) const
{
    return IsButtonConditionType(editorConditionType);
}

int32_t& CButtonFileRecord::DesignFlag(PartsRecord& part)
{
    return part.PartAppearanceRecord::m_CommonAddressMode;
}

namespace
{
constexpr uint8_t kButtonModeBit = 0x04;
constexpr uint8_t kOwnAddressOptionBit = 0x10;
constexpr int32_t kTouchedButtonMode = 2;
constexpr int32_t kPressedButtonMode = 3;
} // namespace

void CButtonFileRecord::ButtonModeFromEditor(int32_t buttonMode)
{
    uint8_t& options = m_ButtonGeometry.m_OptionBits;
    if (buttonMode == kTouchedButtonMode)
        options = static_cast<uint8_t>(options & ~kButtonModeBit);
    else if (buttonMode == kPressedButtonMode)
        options = static_cast<uint8_t>(options | kButtonModeBit);
}

int32_t CButtonFileRecord::ButtonModeToEditor() const
{
    return (m_ButtonGeometry.m_OptionBits & kButtonModeBit) ? kPressedButtonMode : kTouchedButtonMode;
}

bool CButtonFileRecord::StoresButtonMode() const
{
    return Profile().recordFields.buttonModeStored;
}

bool CButtonFileRecord::UsesOwnAddress() const
{
    return (m_ButtonGeometry.m_OptionBits & kOwnAddressOptionBit) != 0;
}

void CButtonFileRecord::CountButtonOnScreen(CCrossRefRegistry& registry) const
{
    ObjectListsRecord& summary = registry.m_ScreenSummary;
    ++summary.ButtonCount();
    CheckTagRefLimits({m_Anchor[0] + static_cast<int16_t>(m_ButtonGeometry.m_Width),
                       m_Anchor[1] + static_cast<int16_t>(m_ButtonGeometry.m_Height)},
                      summary);
}

void CButtonFileRecord::CollectOwnAddressRange(CCrossRefRegistry& registry) const
{
    if (UsesOwnAddress())
        CollectAddressRange(m_ButtonAddress, 1, registry, 1);
}

void CButtonFileRecord::AddConditionChecks(CCrossRefRegistry& registry)
{
    AddDisplayConditionCrossRefs(registry);
    AddOperationConditionCrossRefs(registry);
    AddDisplayConditionReference(registry);
    AddOperationConditionReference(registry);
}

void CButtonFileRecord::TakeProfileDefaults()
{
    // Elsewhere the block keeps the defaults its class gave it.
    if (!TakesLaterFreshDefaults() || !Series().freshLabelsMagnifiedOnce)
        return;
    m_ButtonLabelBlock.m_VerticalScale = 1;
    m_ButtonLabelBlock.m_HorizontalScale = 1;
}
