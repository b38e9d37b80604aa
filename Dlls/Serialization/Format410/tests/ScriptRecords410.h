// The script manager's record of a script of the code-file goldens: its number, name, data type, code
// and source text, as the script manager hands it to a save.
#pragma once
#include "DataFiles410Goldens.h"
#include "Records/Scripts/ScriptItemList.h"

inline ScriptItemRecord* NewScriptRecord(const golden410::ScriptGolden& values)
{
    auto* script = new ScriptItemRecord;
    script->m_ScriptNumber = values.number;
    script->m_Name = values.name;
    script->m_DataType = values.dataType;
    for (char byte : values.code)
        script->m_Bytes.Add(static_cast<uint8_t>(byte));
    script->m_SourceText = values.text;
    return script;
}
