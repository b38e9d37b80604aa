// The script-compiler stand-in as the script manager binds it: "PLUGINS\Quillet.dll" of the
// installation, its two exports looked up by name.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ScriptCompiler/ScriptCompilerExports.h"
#include "Contracts/ScriptManager/ScriptCheckMessage.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "RecordingWindow.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Monitor/DataBlockRecord.h"
#include "SlotTableProcess.h"

namespace QuilletTests
{
// The tests use this path both to load the library and to name it when loading fails.
std::string LibraryPath()
{
    return InstalledFile("PLUGINS\\Quillet.dll");
}

// Loads the library anew for each test and resolves both exports, so the function pointers are
// good only between SetUp and TearDown. The tests pass records straight to these pointers, the way
// a host of the library would.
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
        // GoogleTest runs TearDown even after a fatal assertion in SetUp, so the handle can still
        // be null here.
        if (m_library != nullptr)
            FreeLibrary(m_library);
    }

    HMODULE m_library = nullptr;
    ScriptCompileFunction m_compile = nullptr;
    ScriptCompileFunction m_compileTrigger = nullptr;
};

// One text with the return value expected of the compile call and, for a text that compiles, the
// names its references must have afterwards, without brackets and in the order of the record's
// list.
struct CompileCase
{
    const char* source;
    int answer;
    std::vector<const char*> references;
};

// Each record starts with an entry "old" that none of the texts mention. A successful compile must
// replace the list, so "[A] = [B];" leaves exactly A and B and "RETURN = @*2;" leaves it empty,
// while a refused text must leave the single old entry in place.
TEST_F(QuilletTest, CompilesReadableTextsWithOneEntryPerReferenceAndRefusesTheRest)
{
    const CompileCase cases[] = {
        {"[PLC1:D100] = [PLC1:D200] + 1;", 1, {"PLC1:D100", "PLC1:D200"}},
        {"[A] = [B];", 1, {"A", "B"}},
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
        // The exact count shows that "old" is gone as well as that the new entries came. It is a
        // fatal assertion because the loop below indexes the list by the expected count.
        ASSERT_EQ(script.m_FirstArray.GetSize(), static_cast<int>(c.references.size())) << c.source;
        for (size_t i = 0; i < c.references.size(); ++i)
            EXPECT_STREQ(script.m_FirstArray[static_cast<int>(i)].m_Name, c.references[i]) << c.source;
    }
}

// The known entry is named with its brackets, the compiled one without them, and both must count
// as the same reference. The entry keeps handle 40 and address 100 but comes out under the bare
// name, while PLC1:D200, which the list did not hold, starts with handle 0.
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

// Runs one condition through both exports before and after its kind is set. Each export must
// accept its own kind and answer 0 for the other, so the kind stored in the record decides and not
// the text alone.
TEST_F(QuilletTest, EachExportHonoursItsCompileKind)
{
    // No kind is set on this record at first, and it then counts as kind 0, which the plain
    // compile export accepts for the second record below.
    DataBlockRecord condition;
    condition.m_SourceText = "[PLC1:M0] == 1";
    EXPECT_EQ(m_compileTrigger(&condition), 0) << "a record of kind 0 is no trigger condition";
    condition.SetCompileKind(COMPILE_KIND_TRIGGER_CONDITION);
    EXPECT_EQ(m_compile(&condition), 0);
    EXPECT_EQ(m_compileTrigger(&condition), 1);

    DataBlockRecord script;
    script.m_SourceText = "[PLC1:M0] == 1;";
    ASSERT_EQ(m_compile(&script), 1);
    EXPECT_NE(
        std::vector<BYTE>(script.m_Bytes.GetData(), script.m_Bytes.GetData() + script.m_Bytes.GetSize()),
        std::vector<BYTE>(condition.m_Bytes.GetData(),
                          condition.m_Bytes.GetData() + condition.m_Bytes.GetSize()))
        << "the compiled form records the kind";
    // A null record is answered with 0 like a refused text.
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
        {"[D1] = 1;\r\n[D2] = 2\r\n[D3] = 3;", 3}, // the statement before it has no ";"
    };
    for (const auto& c : cases)
    {
        std::vector<int> lines;
        // The window stands in for the script editor. Its handler takes the line number out of the
        // message while the message is being handled, as lParam is a pointer to the sender's
        // structure.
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
        // Comparing the whole list also demands that a refused text sends one message and no more.
        EXPECT_EQ(lines, std::vector<int>{c.line}) << c.source;
    }
    // A text that compiles must not send the editor window anything.
    DataBlockRecord good;
    good.m_SourceText = "[D1] = 1;";
    RecordingWindow quiet;
    good.m_FirstWindow = quiet.Handle();
    EXPECT_EQ(m_compile(&good), 1);
    EXPECT_TRUE(quiet.Received().empty());
}

// The grammar, with the installation's string resources and project database answering: the texts
// a script editor lists say what is wrong and where, and the catalogue's functions are taken with
// the number of parameters it gives them.
class QuilletGrammarTest : public QuilletTest
{
protected:
    // The base class loads the compiler first. The two further libraries have to stay loaded for
    // as long as a test compiles, because the expected fault texts and the known functions depend
    // on them.
    void SetUp() override
    {
        QuilletTest::SetUp();
        ASSERT_TRUE(m_process.IsReady());
        m_strings = AfxLoadLibrary(InstalledFile("PLUGINS\\Velmora.dll").c_str());
        m_database = AfxLoadLibrary(InstalledFile("PLUGINS\\Ambrel.dll").c_str());
        ASSERT_NE(m_strings, nullptr);
        ASSERT_NE(m_database, nullptr);
    }
    void TearDown() override
    {
        // Releases in the reverse order of loading, with the compiler last. Either handle is null
        // when an assertion ended SetUp before it was loaded.
        if (m_database != nullptr)
            AfxFreeLibrary(m_database);
        if (m_strings != nullptr)
            AfxFreeLibrary(m_strings);
        QuilletTest::TearDown();
    }

    // What one compile call gave: its return value and the faults in the order in which the editor
    // window received them.
    struct Answer
    {
        int result = 0;
        std::vector<std::pair<int, std::string>> faults; // line and text
    };
    // Compiles a text with an editor window attached and gathers what it is told. The window and
    // the record live only for this call, so the faults have to arrive before the compile function
    // returns.
    Answer CompileWithEditor(const char* source, ScriptCompileFunction compile, uint32_t kind)
    {
        Answer answer;
        RecordingWindow editor(
            [&answer](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message == WM_SCRIPT_CHECK_MESSAGE)
                {
                    const auto* fault = reinterpret_cast<const ScriptCheckMessage*>(lParam);
                    // Line and text are copied, so the answer does not depend on the message
                    // structure once the handler has returned.
                    answer.faults.emplace_back(fault->m_LineNumber, static_cast<LPCSTR>(fault->m_Text));
                }
                return 1;
            });
        DataBlockRecord script;
        script.m_SourceText = source;
        script.m_FirstWindow = editor.Handle();
        script.SetCompileKind(kind);
        answer.result = compile(&script);
        return answer;
    }

    // GoogleTest destroys the fixture only after TearDown, so this member is still there while the
    // libraries are unloaded.
    SlotTableProcess m_process;
    HINSTANCE m_strings = nullptr;
    HINSTANCE m_database = nullptr;
};

// A new reference takes the address the device manager finds or registers for its text; a text it does
// not take keeps no address, and a reference written as before keeps its own.
TEST_F(QuilletGrammarTest, ANewReferenceTakesTheAddressTheDeviceManagerFindsForItsText)
{
    // Keeps each text asked for, in order, to show at the end which references were looked up at
    // all.
    std::vector<std::string> asked;
    RecordingWindow devices(
        [&asked](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message == WM_DM_FIND_TAG)
            {
                auto* request = reinterpret_cast<AddressTextRequest*>(wParam);
                asked.push_back(static_cast<LPCSTR>(request->m_AddressText));
                // This device manager knows a single text, with its space and leading zeros as the
                // script has them. It answers with handle 77, and "Speed" gets 0, meaning no
                // address.
                if (request->m_AddressText != "D 00110")
                    return 0;
                *reinterpret_cast<AddressHandle*>(lParam) = 77;
                return 1;
            }
            // The second step of the lookup: the handle found before is turned into device 3 and
            // address 110, which the compiled entry must then carry.
            if (message == WM_DM_GET_ADDRESS && wParam == 77)
            {
                auto* address = reinterpret_cast<DeviceAddress*>(lParam);
                address->m_DeviceNumber = 3;
                address->m_AddressNumber = 110;
                return 1;
            }
            return 0;
        });
    // The compiler is given no window for the device manager, so the test enters its own in the
    // slot table before compiling.
    ASSERT_TRUE(m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, devices.Handle()));
    DataBlockRecord script;
    script.m_SourceText = "[D 00110] = [Speed] + [PLC1:D100];";
    NamedArrayRecord known;
    known.m_Name = "[PLC1:D100]";
    known.m_AddressHandle = 40;
    script.m_FirstArray.Add(known);
    ASSERT_EQ(m_compile(&script), 1);
    // The slot is released before the assertions that can end the test early, so the table does
    // not keep a window that is about to be destroyed.
    m_process.Table().UnregisterSlot(devices.Handle());
    ASSERT_EQ(script.m_FirstArray.GetSize(), 3);
    EXPECT_EQ(script.m_FirstArray[0].m_AddressHandle, 77u);
    EXPECT_EQ(script.m_FirstArray[0].m_Address.m_Device, 3);
    EXPECT_EQ(script.m_FirstArray[0].m_Address.m_Address, 110u);
    EXPECT_EQ(script.m_FirstArray[1].m_AddressHandle, 0u) << "a text the device manager does not read";
    EXPECT_EQ(script.m_FirstArray[2].m_AddressHandle, 40u);
    EXPECT_EQ(asked, (std::vector<std::string>{"D 00110", "Speed"}))
        << "only the new references are looked up";
}

// Covers accepted and refused texts in one table. For a compiled text the expected line is 0 and
// the text column serves only as a note for the failure output.
TEST_F(QuilletGrammarTest, ScriptsBreakingTheGrammarAreRefusedWithTheLineAndTheReason)
{
    const struct
    {
        const char* source;
        int line; // 0: compiled
        const char* text;
    } cases[] = {
        {"[D0100] = [D0101] + 1;", 0, ""},
        {"RETURN = @*2;", 0, ""},
        {"if ([D1] > 100) [D1] = 0; else { [D2] = MAX([D1], 5); }", 0, ""},
        {"IF([W:D1]>100) [W:D1]=0;", 0, "keywords are matched without regard to case"},
        {"while (1) { if (TESTB([D1], 3)) break; }\r\nn = 0x1F; t = \"Done\"; // a comment", 0, ""},
        {"switch ([D5]) { case 1: [D6] = 2; break; default: ; }\r\nreturn;", 0, ""},
        {"BMOV([D10], [D20], 4); FILL([D30], -1, 2); [D1] = SQRT(FLOAT([D2]));", 0, ""},
        {"D0100 = D0101 + 1D0102 = (D0100", 1,
         "\"1D0102\" is neither a number nor a name: a name begins with a letter."},
        {"this is (( not a script", 1, "\";\" is missing before \"is\"."},
        {"[D1] = 1;\r\n[D2] = ([D1] + 2;", 2, "\")\" is missing before \";\"."},
        {"[D1] = 1", 1, "\";\" is missing at the end of the script."},
        {"[D1] = POW(2, 3);", 1, "\"POW\" is no function of the script language."},
        {"[D1] = MAX(2);", 1, "The function \"MAX\" takes 2 parameters."},
        {"1 = [D1];", 1, "\"1\" cannot take a value: only a device address, a name or RETURN can."},
        {"[D1] = 2 $ 3;", 1, "\"$\" cannot stand here."},
        {"\r\nbreak;", 2, "\"break\" stands outside of a \"while\" and a \"switch\"."},
        {"if ([D1] > 1) {\r\n[D1] = 0;", 2, "\"}\" is missing at the end of the script."},
        {"[D1] = ;", 1, "\";\" cannot stand here."},
    };
    for (const auto& c : cases)
    {
        const Answer answer = CompileWithEditor(c.source, m_compile, COMPILE_KIND_SCRIPT);
        if (c.line == 0)
        {
            EXPECT_EQ(answer.result, 1) << c.source << " " << c.text;
            // The streamed part is evaluated only when the check fails, and then the list has a
            // first element to show.
            EXPECT_TRUE(answer.faults.empty()) << c.source << ": " << answer.faults.front().second;
            continue;
        }
        EXPECT_EQ(answer.result, 0) << c.source;
        EXPECT_EQ(answer.faults, (std::vector<std::pair<int, std::string>>{{c.line, c.text}})) << c.source;
    }
}

// A closing semicolon is allowed but not needed. An assignment, a second expression after the
// semicolon and an "if" statement are each refused, and only the return value is checked here.
TEST_F(QuilletGrammarTest, ATriggerConditionIsOneExpression)
{
    const struct
    {
        const char* source;
        int result;
    } cases[] = {
        {"[PLC1:M0] == 1", 1},
        {"([D1] > 5) && !TESTB([D2], 0);", 1},
        {"[D1] = 1;", 0},
        {"[D1] == 1; [D2] == 2", 0},
        {"if ([D1]) [D2]", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CompileWithEditor(c.source, m_compileTrigger, COMPILE_KIND_TRIGGER_CONDITION).result, c.result)
            << c.source;
}
} // namespace QuilletTests
