// The script-compiler stand-in as the script manager binds it: "PLUGINS\Quillet.dll" of the
// installation, its two exports looked up by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Contracts/ScriptCompiler/ScriptCompilerExports.h"
#include "Contracts/ScriptManager/ScriptCheckMessage.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "RecordingWindow.h"
#include "InstallationFolder.h"
#include "Records/Monitor/DataBlockRecord.h"

namespace QuilletTests
{
std::string LibraryPath()
{
    return InstalledFile("PLUGINS\\Quillet.dll");
}

class QuilletTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_library = LoadLibraryA(LibraryPath().c_str());
        ASSERT_NE(m_library, nullptr) << LibraryPath();
        m_compile = reinterpret_cast<ScriptCompileFunction>(GetProcAddress(m_library, SCRIPT_COMPILE_EXPORT));
        m_compileTrigger =
            reinterpret_cast<ScriptCompileFunction>(GetProcAddress(m_library, SCRIPT_COMPILE_TRIGGER_EXPORT));
        ASSERT_NE(m_compile, nullptr);
        ASSERT_NE(m_compileTrigger, nullptr);
    }
    void TearDown() override
    {
        if (m_library != nullptr)
            FreeLibrary(m_library);
    }

    HMODULE m_library = nullptr;
    ScriptCompileFunction m_compile = nullptr;
    ScriptCompileFunction m_compileTrigger = nullptr;
};

struct CompileCase
{
    const char* source;
    int answer;
    std::vector<const char*> references;
};

TEST_F(QuilletTest, CompilesReadableTextsWithOneEntryPerReferenceAndRefusesTheRest)
{
    const CompileCase cases[] = {
        {"[PLC1:D100] = [PLC1:D200] + 1;", 1, {"PLC1:D100", "PLC1:D200"}},
        {"[A][B]", 1, {"A", "B"}},
        {"RETURN = @*2;", 1, {}},
        {"", 0, {}},
        {"[D100 = 1;", 0, {}},
        {"D100] = 1;", 0, {}},
        {"[] = 1;", 0, {}},
        {"[[D100]] = 1;", 0, {}},
    };
    for (const CompileCase& c : cases)
    {
        DataBlockRecord script;
        script.m_SourceText = c.source;
        NamedArrayRecord old;
        old.m_Name = "old";
        script.m_FirstArray.Add(old);
        EXPECT_EQ(m_compile(&script), c.answer) << c.source;
        if (c.answer == 0)
        {
            EXPECT_EQ(script.m_Bytes.GetSize(), 0) << c.source << ": a refusal writes nothing";
            ASSERT_EQ(script.m_FirstArray.GetSize(), 1) << c.source;
            continue;
        }
        EXPECT_GT(script.m_Bytes.GetSize(), 0) << c.source;
        ASSERT_EQ(script.m_FirstArray.GetSize(), static_cast<int>(c.references.size())) << c.source;
        for (size_t i = 0; i < c.references.size(); ++i)
            EXPECT_STREQ(script.m_FirstArray[static_cast<int>(i)].m_Name, c.references[i]) << c.source;
    }
}

TEST_F(QuilletTest, AReferenceWrittenAsBeforeKeepsItsAddress)
{
    DataBlockRecord script;
    script.m_SourceText = "[PLC1:D100] = [PLC1:D200];";
    NamedArrayRecord known;
    known.m_Name = "[PLC1:D100]";
    known.m_AddressHandle = 40;
    known.m_Address.m_Device = 1;
    known.m_Address.m_Address = 100;
    script.m_FirstArray.Add(known);
    ASSERT_EQ(m_compile(&script), 1);
    ASSERT_EQ(script.m_FirstArray.GetSize(), 2);
    EXPECT_EQ(script.m_FirstArray[0].m_AddressHandle, 40u);
    EXPECT_EQ(script.m_FirstArray[0].m_Address.m_Address, 100u);
    EXPECT_STREQ(script.m_FirstArray[0].m_Name, "PLC1:D100");
    EXPECT_EQ(script.m_FirstArray[1].m_AddressHandle, 0u) << "a new reference has no address yet";
}

TEST_F(QuilletTest, EachExportHonoursItsCompileKind)
{
    DataBlockRecord condition;
    condition.m_SourceText = "[PLC1:M0] == 1";
    EXPECT_EQ(m_compileTrigger(&condition), 0) << "a record of kind 0 is no trigger condition";
    condition.SetCompileKind(COMPILE_KIND_TRIGGER_CONDITION);
    EXPECT_EQ(m_compile(&condition), 0);
    EXPECT_EQ(m_compileTrigger(&condition), 1);

    DataBlockRecord script;
    script.m_SourceText = "[PLC1:M0] == 1";
    ASSERT_EQ(m_compile(&script), 1);
    EXPECT_NE(
        std::vector<BYTE>(script.m_Bytes.GetData(), script.m_Bytes.GetData() + script.m_Bytes.GetSize()),
        std::vector<BYTE>(condition.m_Bytes.GetData(),
                          condition.m_Bytes.GetData() + condition.m_Bytes.GetSize()))
        << "the compiled form records the kind";
    EXPECT_EQ(m_compile(nullptr), 0);
}

// A refused text tells the record's editor window the line of the bracket at fault, counting from 1.
TEST_F(QuilletTest, ARefusedTextTellsTheEditorTheLineOfTheFault)
{
    const struct
    {
        const char* source;
        int line;
    } cases[] = {
        {"[D1] = 1;\r\nx = [D2;", 2},     // never closed
        {"x = 1;\r\n\r\ny = D3];", 3},    // closed without an opening
        {"[]", 1},                       // empty
        {"a\r\n[D1 [D2]", 2},            // opened twice
    };
    for (const auto& c : cases)
    {
        std::vector<int> lines;
        RecordingWindow editor(
            [&lines](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message == WM_SCRIPT_CHECK_MESSAGE)
                    lines.push_back(reinterpret_cast<const ScriptCheckMessage*>(lParam)->m_LineNumber);
                return 1;
            });
        DataBlockRecord script;
        script.m_SourceText = c.source;
        script.m_FirstWindow = editor.Handle();
        EXPECT_EQ(m_compile(&script), 0) << c.source;
        EXPECT_EQ(lines, std::vector<int>{c.line}) << c.source;
    }
    DataBlockRecord good;
    good.m_SourceText = "[D1] = 1;";
    RecordingWindow quiet;
    good.m_FirstWindow = quiet.Handle();
    EXPECT_EQ(m_compile(&good), 1);
    EXPECT_TRUE(quiet.Received().empty());
}
} // namespace QuilletTests
