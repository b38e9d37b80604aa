#include "Format410/Records/CChrInputFileRecord.h"

#include "CArchive.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Format410/Records/TextPartSteps.h"
#include "Records/NumericEditorFields.h"
#include "Records/RecordColours.h"
#include "Records/ScreenObjects/ChrInputRecord.h"

namespace ser410
{
namespace
{
constexpr uint8_t kReservedDeviceNumber = 122;
constexpr uint8_t kOrderOfNoInput = 255;
constexpr int32_t kNoInputOrder = -1;
constexpr int32_t kExpressionKind = 6;

ChrInputRecord& AsChrInput(const ScreenObjectRecord& editorRecord)
{
    return const_cast<ChrInputRecord&>(static_cast<const ChrInputRecord&>(editorRecord));
}
} // namespace

CChrInputFileRecord::CChrInputFileRecord()
{
    m_ReservedTagRef = {kReservedDeviceNumber, 0, 0, 0, 0};
    m_Setting.m_VerticalScale = 1;
    m_Setting.m_HorizontalScale = 1;
    m_Colours.m_Constant = 0;
    m_Field.m_DesignKind1 = m_Field.m_DesignKind2 = 0;
}

void CChrInputFileRecord::Serialize(CArchive& ar)
{
    SerializePartHeader(ar, m_PartHeader);
    if (ar.IsStoring())
    {
        ar.Write(&m_ReservedTagRef, sizeof m_ReservedTagRef);
        ar.Write(m_ReservedBytes.data(), static_cast<UINT>(m_ReservedBytes.size()));
    }
    else
    {
        // the reserved blocks keep their fixed values whatever a file holds
        uint8_t skipped[sizeof(UsedTagEntry) + 4];
        ar.ReadExact(skipped, sizeof skipped);
    }
    SerializeKindPart(ar);
}

uint32_t CChrInputFileRecord::GetRecordSize() const
{
    return ::CChrInputFileRecord::GetRecordSize() - StoredOperationConditionSize() + sizeof m_ReservedTagRef +
           static_cast<uint32_t>(m_ReservedBytes.size());
}

void CChrInputFileRecord::FillIndexEntry(ObjectIndexEntry& entry, uint32_t position)
{
    // the kind part follows the 24-byte head directly
    FillKindIndexEntry(entry, position, kKindTag, m_Head.m_Head.m_Number,
                       sizeof m_ReservedTagRef + static_cast<uint32_t>(m_ReservedBytes.size()));
}

void CChrInputFileRecord::RefuseWideGroups(int32_t first, int32_t second) const
{
    if (GetScreenKind() != kLibraryScreenKind && (first > kHighestNibbleGroup || second > kHighestNibbleGroup))
        RefuseRecord(TXT_MSG_SER_GROUP_NUMBER_TOO_HIGH);
}

void CChrInputFileRecord::SetLevelPair(int32_t levelA, int32_t levelB)
{
    RefuseWideGroups(levelA, levelB);
    ::CChrInputFileRecord::SetLevelPair(levelA, levelB);
}

void CChrInputFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    ChrInputRecord& input = AsChrInput(editorRecord);
    // refused before any block changes, so the record stays as it was
    RefuseWideGroups(NumericEditorFields::LevelA(input), NumericEditorFields::LevelB(input));
    ::CChrInputFileRecord::FromEditorObject(editorRecord);
    m_Body.m_PlateColour = ColourNumberOf(NumericEditorFields::PlateColour(input));
    m_Setting.m_VerticalScale = TextPartSteps::SizeCodeOf(NumericEditorFields::MagnifyY(input));
    m_Setting.m_HorizontalScale = TextPartSteps::SizeCodeOf(NumericEditorFields::MagnifyX(input));
    TextPartSteps::DesignFromEditor(*this, input, m_Field);
}

void CChrInputFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    ChrInputRecord& input = AsChrInput(editorRecord);
    // the design's kind is the representation manager's to give back, not the stored zeros'
    const int32_t designType = NumericEditorFields::DesignType(input);
    const uint8_t dotSize = NumericEditorFields::OutlineFontSize(input);
    ::CChrInputFileRecord::ToEditorObject(editorRecord);
    NumericEditorFields::DesignType(input) = designType;
    NumericEditorFields::OutlineFontSize(input) = dotSize;
    NumericEditorFields::MagnifyY(input) = TextPartSteps::SizeCodeOf(m_Setting.m_VerticalScale);
    NumericEditorFields::MagnifyX(input) = TextPartSteps::SizeCodeOf(m_Setting.m_HorizontalScale);
    if (m_Addresses.m_OrderNumber == kOrderOfNoInput)
        ChrInputFields::InputOrder(input) = kNoInputOrder;
}

BOOL CChrInputFileRecord::IsSupportedType(int32_t editorConditionType) const
{
    return editorConditionType == kExpressionKind ||
                   (editorConditionType >= 0 && editorConditionType <= 2)
               ? TRUE
               : FALSE;
}
} // namespace ser410
