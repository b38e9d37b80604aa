/*
 * Builds a row either blank, with the header's defaults, or as a copy of the values in an object's
 * text record.
 */
#include "Panes/ObjectListRow.h"

#include "Records/ScreenObjects/ObjectTextRecord.h"

ObjectListRow::ObjectListRow() : font{} {}

ObjectListRow::ObjectListRow(uint32_t objectReference, const ObjectTextRecord& texts, uint16_t section)
    : reference(objectReference), typeCode(texts.m_TypeCode), triggerKind(texts.m_TriggerKind), sectionFlag(section),
      triggerValue(texts.m_TriggerValue), dataFormat(texts.m_DataFormat), font(texts.m_Font),
      visibleTriggerKind(texts.m_VisibleTriggerKind), visibleTriggerValue(texts.m_VisibleTriggerValue),
      visibleTriggerWord(texts.m_VisibleTriggerWord)
{
    // The shade flag is a member of the base, so it cannot stand in the initializer list.
    inactive = static_cast<int32_t>(texts.m_ShadeFlag);
}
