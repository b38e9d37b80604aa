/*
 * Spreads a part's common values over the information record's indexed fields, so each value's
 * place depends on its array and index.
 */
#include "PartObjectInfo.h"

#include "CPartsObject.h"

// The accessors used here return writable references, hence the non-const record, though the
// assignments only read from it.
void FillPartObjectInfo(ObjectTextRecord& info, PartsRecord& record)
{
    using namespace PartObjectInfo;
    info.m_field1[kNameText] = PartFields::Name(record);
    CPartsObject::GetKindDisplayText(PartFields::TypeCode(record), &info.m_field1[kKindText]);
    info.m_field1[kInfoText] = PartFields::InfoText(record);
    info.m_field2[0] = PartFields::TypeCode(record);
    info.m_field2[1] = static_cast<int32_t>(PartFields::OwnerScreenKey(record));
    TriggerConditionSetting& triggers = PartFields::Triggers(record);
    info.m_field3[0] = PartFields::TriggerKind(triggers, 1);
    info.m_field3[1] = PartFields::TriggerWord(triggers, 1);
    info.m_field3[2] = PartFields::ConditionNumber(triggers, 1);
    // The second trigger is split: its kind ends m_field3, while its word and condition number
    // open m_field5.
    info.m_field3[3] = PartFields::TriggerKind(triggers, 2);
    info.m_field5[0] = PartFields::TriggerWord(triggers, 2);
    info.m_field5[1] = PartFields::ConditionNumber(triggers, 2);
}
