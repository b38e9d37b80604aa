/*
 * Fetches the scripts from the script manager, orders them by number and prints them one after
 * another. The sorted vector only points into the local list, which must live until the last
 * script is printed.
 */
#include "CScriptListSection.h"

#include <algorithm>
#include <vector>

#include "COutputDevice.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Records/Scripts/ScriptItemList.h"
#include "SlotTable.h"

void CScriptListSection::Print()
{
    ScriptItemList list;
    const LRESULT filled =
        SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_GET_ALL, 0, reinterpret_cast<LPARAM>(&list));
    std::vector<const ScriptItemRecord*> scripts;
    // The null test comes before At, which yields a reference and so needs an existing script.
    for (int i = 0; i < list.GetCount(); ++i)
        if (list.m_Scripts[i] != nullptr)
            scripts.push_back(&list.At(i));
    // The stable sort keeps scripts with equal numbers in the manager's order. The numbers are
    // compared as signed values, the same way they are printed.
    std::stable_sort(scripts.begin(), scripts.end(),
                     [](const ScriptItemRecord* a, const ScriptItemRecord* b)
                     { return static_cast<int32_t>(a->m_ScriptNumber) < static_cast<int32_t>(b->m_ScriptNumber); });
    if (filled != 0)
    {
        NewPage();
        DrawRule(RULE_DOUBLE_ABOVE);
        PrintTextIdLine(11003, 0);
        DrawRule(RULE_DOUBLE_BELOW);
        NewLines(1);
        for (const ScriptItemRecord* script : scripts)
            PrintScript(*script);
    }
    DrawRule(RULE_SINGLE);
}

void CScriptListSection::PrintScript(const ScriptItemRecord& script)
{
    DrawRule(RULE_SINGLE);
    BeginTable();
    PrintTextIdValue(11000, FormatNumber(static_cast<int32_t>(script.m_ScriptNumber)), 0);
    PrintTextIdValue(11001, script.m_Name, 0);
    CString dataKind;
    GetDataKindText(static_cast<int32_t>(script.m_DataType), dataKind);
    PrintTextIdValue(3051, dataKind, 0);
    PrintTextIdLine(11002, 0);
    EndTable();
    // The source is printed after the table is closed, so it runs as plain text rather than as a
    // table row.
    PrintTextLine(script.GetSource(), 0);
    DrawRule(RULE_SINGLE);
}
