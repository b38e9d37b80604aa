#include "Format410/Records/CPotentioMeterFileRecord.h"

#include "Contracts/Serializer/SerializerTexts.h"
#include "Format410/Records/TextPartSteps.h"

namespace ser410
{
CPotentioMeterFileRecord::CPotentioMeterFileRecord()
{
    ClearConstantBytes();
}

void CPotentioMeterFileRecord::ClearConstantBytes()
{
    m_Body.m_Ones = {0, 0};
    for (PotentioKnobSet& knob : m_Knobs)
        knob.m_Block.m_Ones = {0, 0};
    m_Colours.m_Reserved2 = 0;
}

void CPotentioMeterFileRecord::Serialize(CArchive& ar)
{
    TextPartSteps::ExchangeExtendedHead(ar, m_PartHeader);
    SerializeKindPart(ar, false);
}

uint32_t CPotentioMeterFileRecord::GetRecordSize() const
{
    return ::CPotentioMeterFileRecord::GetRecordSize() - StoredOperationConditionSize() +
           TextPartSteps::kExtendedHeadTail;
}

void CPotentioMeterFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    ::CPotentioMeterFileRecord::FromEditorObject(editorRecord);
    ClearConstantBytes();
}

void CPotentioMeterFileRecord::FillIndexEntry(ObjectIndexEntry& entry, uint32_t position)
{
    FillKindIndexEntry(entry, position, m_Kind.m_Head.m_Code, m_Kind.m_Head.m_Number, TextPartSteps::kExtendedHeadTail);
}

void CPotentioMeterFileRecord::SetSecurityNumbers(uint32_t first, uint32_t second)
{
    const auto wide = [](uint32_t group) { return static_cast<int32_t>(group) > kHighestNibbleGroup; };
    if (!IsLibraryRecord() && (wide(first) || wide(second)))
        RefuseRecord(TXT_MSG_SER_GROUP_NUMBER_TOO_HIGH);
    ::CPotentioMeterFileRecord::SetSecurityNumbers(first, second);
}

BOOL CPotentioMeterFileRecord::IsSupportedType(int32_t editorConditionType) const
{
    return editorConditionType == 0 || editorConditionType == 1 || editorConditionType == 2 ||
                   editorConditionType == 6
               ? TRUE
               : FALSE;
}
} // namespace ser410
