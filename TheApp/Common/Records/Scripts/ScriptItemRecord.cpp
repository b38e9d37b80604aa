/*
 * Copies a script together with its use list and appends uses to that list.
 */
#include "Records/Scripts/ScriptItemRecord.h"

ScriptItemRecord::~ScriptItemRecord() = default;

ScriptItemRecord& ScriptItemRecord::AssignWithUses(const ScriptItemRecord& source)
{
    if (&source == this)
        return *this;
    // The base copy does not cover m_Uses, which therefore follows separately.
    DataBlockRecord::CopyFrom(source);
    m_Uses = source.m_Uses;
    return *this;
}

void ScriptItemRecord::AddUse(int32_t screenKind, uint32_t screenNumber, uint32_t object, const CString& name)
{
    // Equal uses are not merged; each call appends another entry.
    auto* use = m_Uses.AddNew();
    use->m_Index = screenKind;
    use->m_ScreenNumber = screenNumber;
    use->m_ObjectNumber = object;
    use->m_Text = name;
}
