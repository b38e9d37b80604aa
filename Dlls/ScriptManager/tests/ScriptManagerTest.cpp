// The script manager's compiler binding, expression check, locks and modified flag through its slot:
// the built "Seva\SevaScriptManager.dll" with the installation's script compiler.
#include <gtest/gtest.h>

#include <string>

#include "Contracts/ScriptManager/ScriptCheckMessage.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "ExpressionCheck.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "RecordingWindow.h"
#include "Records/Monitor/DataBlockRecord.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace
{
// The path is used for the load and again in the failure text, so a library that does not load is
// reported with the file that was tried.
std::string LibraryPath()
{
    return InstalledFile("Seva\\SevaScriptManager.dll");
}

// Messages are addressed by slot, not by window handle, so this works just while the loaded
// library has its window in SLOT_SCRIPT_MANAGER. The result comes back synchronously, which lets
// callers pass pointers to locals in lParam.
LRESULT Ask(UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendToSlot(SLOT_SCRIPT_MANAGER, message, wParam, lParam);
}

// The slot table is a member and the library is loaded in SetUp and freed in TearDown. TearDown
// runs before the members are destroyed, so the library leaves while the table still exists.
class ScriptManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        m_library = AfxLoadLibrary(LibraryPath().c_str());
        ASSERT_NE(m_library, nullptr) << LibraryPath();
    }
    void TearDown() override
    {
        // TearDown also runs when an assertion in SetUp has failed, and then the handle can still
        // be null.
        if (m_library != nullptr)
            AfxFreeLibrary(m_library);
    }
    int Modified()
    {
        // Starting at -1 keeps an unanswered message apart from a real answer of 0 or 1.
        int modified = -1;
        Ask(WM_SCRIPT_GET_MODIFIED, 0, reinterpret_cast<LPARAM>(&modified));
        return modified;
    }

    SlotTableProcess m_process;
    HINSTANCE m_library = nullptr;
};

TEST_F(ScriptManagerTest, CompilesThroughTheCompilerOfTheInstallationWithTheKindOfEachRequest)
{
    ASSERT_NE(GetSlotWindow(SLOT_SCRIPT_MANAGER), nullptr);
    DataBlockRecord script;
    script.m_SourceText = "[PLC1:D100] = 1;";
    // Kind 7 is the result of neither request below, so the 0 read afterwards shows that the plain
    // compile writes its own kind instead of using the one in the record.
    script.SetCompileKind(7);
    EXPECT_EQ(Ask(WM_SCRIPT_COMPILE, 0, reinterpret_cast<LPARAM>(&script)), 1);
    EXPECT_EQ(script.GetCompileKind(), 0u);
    EXPECT_EQ(script.m_FirstArray.GetSize(), 1);
    EXPECT_EQ(Ask(WM_SCRIPT_COMPILE_TRIGGER_CONDITION, 0, reinterpret_cast<LPARAM>(&script)), 0)
        << "a trigger condition is one expression";
    // The same record now holds a comparison without a semicolon. It passes as a trigger condition
    // and leaves kind 1, where the assignment before it was refused.
    script.m_SourceText = "[PLC1:D100] == 1";
    EXPECT_EQ(Ask(WM_SCRIPT_COMPILE_TRIGGER_CONDITION, 0, reinterpret_cast<LPARAM>(&script)), 1);
    EXPECT_EQ(script.GetCompileKind(), 1u);
    // The bracket is never closed, so the compile answers 0. The call after it passes a null
    // record, which must be answered with 0 as well.
    script.m_SourceText = "[PLC1:D100 = 1;";
    EXPECT_EQ(Ask(WM_SCRIPT_COMPILE, 0, reinterpret_cast<LPARAM>(&script)), 0);
    EXPECT_EQ(Ask(WM_SCRIPT_COMPILE, 0, 0), 0);
}

TEST_F(ScriptManagerTest, TheSuspensionKeepsTheModifiedFlag)
{
    Ask(WM_SCRIPT_SET_MODIFIED, 0, 1);
    Ask(WM_SCRIPT_SUSPEND_MODIFIED, 0, 0);
    // This clears the flag during the suspension and must have no effect. The same call after the
    // resume does clear it, so the suspension blocks the change and does not queue it.
    Ask(WM_SCRIPT_SET_MODIFIED, 0, 0);
    EXPECT_EQ(Modified(), 1);
    Ask(WM_SCRIPT_RESUME_MODIFIED, 0, 0);
    Ask(WM_SCRIPT_SET_MODIFIED, 0, 0);
    EXPECT_EQ(Modified(), 0);
}

TEST_F(ScriptManagerTest, LocksAnswerOnlyTheirKindsAndNeverCountBelowZero)
{
    // 3 is neither of the two lock kinds, so both calls answer 0.
    EXPECT_EQ(Ask(WM_SCRIPT_LOCK, 3, 0), 0);
    EXPECT_EQ(Ask(WM_SCRIPT_UNLOCK, 3, 0), 0);
    for (WPARAM kind : {SCRIPT_LOCK_IMPORT, SCRIPT_LOCK_HOLD})
    {
        // The unlock comes before any lock, so it meets a kind that is not held and must still
        // answer 1. The last unlock pairs with the lock before it and leaves nothing held.
        EXPECT_EQ(Ask(WM_SCRIPT_UNLOCK, kind, 0), 1) << kind;
        EXPECT_EQ(Ask(WM_SCRIPT_LOCK, kind, 0), 1) << kind;
        EXPECT_EQ(Ask(WM_SCRIPT_UNLOCK, kind, 0), 1) << kind;
    }
}

// A text with its expected result: failure is 0 for a passing text or else the number of the
// message, and count is how many @ signs the text holds.
struct CheckCase
{
    const char* text;
    int failure;
    int count;
};

TEST(ExpressionCheck, FindsTheFirstRuleThatFails)
{
    // Position decides which rule is reported: a comparison after the closing bracket, as in (@)
    // == 1, is a comparison failure, while (@ == 1) fails as an operator. A text without @ also
    // fails on the operator rule, not on the value count.
    const CheckCase cases[] = {
        {"RETURN = @*2;", 0, 1},
        {"RETURN = 2*@;", 0, 1},
        {"RETURN = @ << 2;", 0, 1},
        {"RETURN = (@) == 1;", TXT_MSG_EXPRESSION_COMPARISON, 1},
        {"RETURN = @ + @;", TXT_MSG_EXPRESSION_VALUE_COUNT, 2},
        {"RETURN = @ <> 1;", TXT_MSG_EXPRESSION_OPERATOR, 1},
        {"RETURN = (@ == 1);", TXT_MSG_EXPRESSION_OPERATOR, 1},
        {"RETURN = @1;", TXT_MSG_EXPRESSION_OPERATOR, 1},
        {"RETURN = 1;", TXT_MSG_EXPRESSION_OPERATOR, 0},
        {"RETURN = ~@;", TXT_MSG_EXPRESSION_TILDE, 1},
        {"RETURN = @; [PLC1:D0] = 5;", TXT_MSG_EXPRESSION_OPERATOR, 1},
        {"RETURN = (@ + 1) = 2;", TXT_MSG_EXPRESSION_ASSIGNMENT, 1},
    };
    for (const CheckCase& c : cases)
    {
        // The count is expected for failing texts too, so -1 would show a check that returned
        // before setting it.
        int count = -1;
        EXPECT_EQ(ExpressionCheck::Check(c.text, count), c.failure) << c.text;
        EXPECT_EQ(count, c.count) << c.text;
    }
}

TEST_F(ScriptManagerTest, AFailedCheckTellsTheOwnerWindowAndCompilesNothing)
{
    CString told;
    RecordingWindow owner(
        [&](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            // The added bar records that the message arrived. Without it an empty text would look
            // the same as no message.
            if (message == WM_SCRIPT_CHECK_MESSAGE)
                told = reinterpret_cast<ScriptCheckMessage*>(lParam)->m_Text + "|";
            return 1;
        });
    DataBlockRecord script;
    // The record itself carries the window that is to be told, so it has to be set before the
    // check is sent.
    script.m_FirstWindow = owner.Handle();
    script.m_SourceText = "RETURN = @; [PLC1:D0] = 5;";
    EXPECT_EQ(Ask(WM_SCRIPT_CHECK_TEXT, 0, reinterpret_cast<LPARAM>(&script)), 0);
    EXPECT_EQ(owner.Count(WM_SCRIPT_CHECK_MESSAGE), 1);
    EXPECT_STREQ(told, "|") << "no string resources in this process: the text is empty";
    // The compiled bytes stay empty after a failed check. The passing text below fills them
    // through the same message, so a check that succeeds also compiles.
    EXPECT_EQ(script.m_Bytes.GetSize(), 0);

    script.m_SourceText = "RETURN = @*2;";
    EXPECT_EQ(Ask(WM_SCRIPT_CHECK_TEXT, 0, reinterpret_cast<LPARAM>(&script)), 1);
    EXPECT_GT(script.m_Bytes.GetSize(), 0);
}
} // namespace
