/*
 * Finds a new script's place by a linear scan over the script numbers.
 */
#include "Records/Scripts/ScriptItemList.h"

ScriptItemList::~ScriptItemList() = default;

void ScriptItemList::InsertByNumber(std::unique_ptr<ScriptItemRecord> script)
{
    int at = 0;
    // Equal numbers are passed: a new 5 in 3, 5, 8 lands at index 2.
    while (at < GetCount() && At(at).m_ScriptNumber <= script->m_ScriptNumber)
        ++at;
    m_Scripts.InsertAt(at, std::move(script));
}
