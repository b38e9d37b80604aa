/*
 * Inserts scripts in ascending order of m_field1.
 */
#include "Records/Scripts/ScriptListRecord.h"

ScriptListRecord::~ScriptListRecord() = default;

void ScriptListRecord::InsertByNumber(ScriptUseRecord* script)
{
    int at = 0;
    // With 2 and 7 held, a new 7 goes to index 2, behind its equal.
    while (at < GetCount() && At(at).m_field1 <= script->m_field1)
        ++at;
    m_Scripts.InsertAt(at, script);
}
