/*
 * Converts and stores the multi lamp in its 4.50 form by wrapping the 4.70 conversions. Serialize
 * and GetRecordSize cover the same three sections in step, so a change to one needs the same
 * change in the other. Both conversions set aside what must survive, run the base, then put it
 * back.
 */
#include "Format450/Records/CMultiLampFileRecord.h"

#include "CArchive.h"
#include "Records/LampsAndSwitches/MultiLampEditorFields.h"
#include "Records/ScreenObjects/MultiLampRecord.h"

namespace ser450
{
namespace
{
constexpr size_t kDefaultStateFlagByte = 2;
constexpr uint8_t kDefaultStateFlagBit = 0x01;
} // namespace

void CMultiLampFileRecord::Serialize(CArchive& ar)
{
    CConditionPartFileRecord::Serialize(ar);
    SerializeDisplayCondition(ar);
    if (ar.IsStoring())
        WriteOlderLampAndStates(ar);
    else
        ReadOlderLampAndStates(ar);
}

uint32_t CMultiLampFileRecord::GetRecordSize() const
{
    return CConditionPartFileRecord::GetRecordSize() + StoredDisplayConditionSize() +
           OlderLampAndStatesSize();
}

void CMultiLampFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    // Read before the base conversion, which may rewrite this byte. With the bit set before and a
    // converted byte of 0x06, the merge gives 0x07.
    const uint8_t flagBefore = m_Display[kDefaultStateFlagByte] & kDefaultStateFlagBit;
    ::CMultiLampFileRecord::FromEditorObject(editorRecord);
    m_Display[kDefaultStateFlagByte] =
        static_cast<uint8_t>((m_Display[kDefaultStateFlagByte] & ~kDefaultStateFlagBit) | flagBefore);
}

void CMultiLampFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    MultiLampRecord& lamp = MultiLampEditorFields::AsMultiLamp(editorRecord);
    // Copied by value, so the base call cannot change it through lamp.
    const LampStateRecord defaultState = lamp.m_DefaultStateText;
    const uint32_t defaultStateEdited = lamp.m_DefaultStateEdited;
    ::CMultiLampFileRecord::ToEditorObject(editorRecord);
    lamp.m_DefaultStateText = defaultState;
    lamp.m_DefaultStateEdited = defaultStateEdited;
}
} // namespace ser450
