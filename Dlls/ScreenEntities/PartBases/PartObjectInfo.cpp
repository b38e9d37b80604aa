/*
 * Copies a part's common values into its information record, reading the part through the
 * PartFields accessors.
 */
#include "PartBases/PartObjectInfo.h"

#include "PartBases/CPartsObject.h"

void FillPartObjectInfo(ObjectTextRecord& info, PartsRecord& record)
{
    info.m_Name = PartFields::Name(record);
    // The kind text is looked up from the type code; the record's m_KindName supplies the part's
    // name instead.
    CPartsObject::GetKindDisplayText(PartFields::TypeCode(record), &info.m_KindName);
    info.m_Tip = PartFields::InfoText(record);
    info.m_TypeCode = PartFields::TypeCode(record);
    // The trigger number picks the members: 1 reads condition number slot 0, 2 reads slot 1.
    TriggerConditionSetting& triggers = PartFields::Triggers(record);
    info.m_TriggerKind = static_cast<int32_t>(PartFields::TriggerKind(triggers, 1));
    info.m_TriggerValue = PartFields::TriggerWord(triggers, 1);
    info.m_ScreenKey = PartFields::OwnerScreenKey(record);
    info.m_TriggerId = PartFields::ConditionNumber(triggers, 1);
    info.m_VisibleTriggerKind = static_cast<int32_t>(PartFields::TriggerKind(triggers, 2));
    info.m_VisibleTriggerWord = PartFields::TriggerWord(triggers, 2);
    info.m_VisibleTriggerId = PartFields::ConditionNumber(triggers, 2);
}
