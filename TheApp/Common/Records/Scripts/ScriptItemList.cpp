#include "Records/Scripts/ScriptItemList.h"

ScriptItemList::~ScriptItemList() = default;

void ScriptItemList::InsertByNumber(ScriptItemRecord* script)
{
    int at = 0;
    while (at < GetCount() && At(at).m_field1 <= script->m_field1)
        ++at;
    m_Scripts.InsertAt(at, script);
}
