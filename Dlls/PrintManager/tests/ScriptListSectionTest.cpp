// The scripts chapter over a script manager that hands over a list out of number order.
#include <gtest/gtest.h>

#include "CScriptListSection.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "PartWriterFixture.h"
#include "Records/Scripts/ScriptItemList.h"
#include "SlotTable.h"

namespace
{
ScriptItemRecord* MakeScript(uint32_t number, const char* name, uint32_t dataKind, const char* source)
{
    auto* script = new ScriptItemRecord;
    script->m_ScriptNumber = number;
    script->m_Name = name;
    script->m_DataType = dataKind;
    script->m_SourceText = source;
    return script;
}

LRESULT AnswerScripts(UINT message, WPARAM, LPARAM lParam)
{
    if (message != WM_SCRIPT_GET_ALL)
        return 0;
    auto* list = reinterpret_cast<ScriptItemList*>(lParam);
    list->Add(TakeOwnership(MakeScript(5, "Five", 1, "a = 5;")));
    list->Add(nullptr);
    list->Add(TakeOwnership(MakeScript(2, "Two", 0, "b = 2;")));
    list->Add(TakeOwnership(MakeScript(9, "Nine", 2, "c = 9;")));
    return 1;
}

class ScriptListSectionTest : public PartWriterFixture
{
};

CallList ScriptRows(int number, const char* name, int dataKindText, const char* source)
{
    return {"DrawRule(1)",
            "BeginTable()",
            Row(11000, std::to_string(number), 0),
            Row(11001, name, 0),
            TextRow(3051, dataKindText, 0),
            Heading(11002),
            "EndTable()",
            std::string("PrintTextLine(\"") + source + "\",0)",
            "DrawRule(1)"};
}

TEST_F(ScriptListSectionTest, PrintsTheScriptsInNumberOrderAndSkipsEmptyEntries)
{
    RecordingWindow scripts(AnswerScripts);
    PutDouble(SLOT_SCRIPT_MANAGER, scripts);
    CScriptListSection().Print();
    const CallList expected =
        Joined({{"NewPage()", "DrawRule(3)", Heading(11003), "DrawRule(2)", "NewLines(1)"},
                ScriptRows(2, "Two", 3056, "b = 2;"),
                ScriptRows(5, "Five", 3057, "a = 5;"),
                ScriptRows(9, "Nine", 3059, "c = 9;"),
                {"DrawRule(1)"}});
    EXPECT_TRUE(CallsAre(Calls(), expected));
}

TEST_F(ScriptListSectionTest, WithoutAnAnswerOnlyTheClosingRuleIsWritten)
{
    CScriptListSection().Print(); // no script manager
    EXPECT_TRUE(CallsAre(Calls(), {"DrawRule(1)"}));

    RecordingWindow refusing([](UINT, WPARAM, LPARAM) -> LRESULT { return 0; });
    PutDouble(SLOT_SCRIPT_MANAGER, refusing);
    Device().Clear();
    CScriptListSection().Print();
    EXPECT_TRUE(CallsAre(Calls(), {"DrawRule(1)"}));
}
} // namespace
