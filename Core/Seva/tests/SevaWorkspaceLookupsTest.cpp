// The Seva workspace's lookup and value requests, sent to SLOT_CORE of the built core as the other
// components send them: the fixed tables, the model-dependent code 1, the echo, the address
// increment kept in memory and the diagram options.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "CStringArray.h"
#include "Contracts/Core/CoreMessages.h"
#include "Records/Editor/GridFrameSettings.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Records/Project/ProjectFlagsSetting.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/GridFrameManager/GridFrameManagerMessages.h"
#include "CSevaWorkspace.h"
#include "WorkspaceHost.h"
#include "Contracts/Core/StructureDiagramOptions.h"
#include "Contracts/Core/WorkspaceLookupMessages.h"
#include "Contracts/Core/WorkspaceValueId.h"

namespace SevaWorkspaceLookupsTests
{
std::string SevaCorePath()
{
    return InstalledFile("PLUGINS\\SevaCore.dll");
}

// Both scripts capture the fixture and read m_model and m_extensions when a request arrives, so a
// test changes the answers by assigning these members, without setting a new script.
class SevaLookupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_host.IsReady());
        // Set before the library is loaded, so that a slot registration sent during loading
        // already reaches the host's table.
        m_host.SetHubExtra(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                // Registration carries the slot number in wParam and the window in lParam;
                // unregistration carries the window alone, also in lParam.
                if (message == WM_HUB_REGISTER_SLOT)
                    return m_host.Process().Table().RegisterSlot(static_cast<int>(wParam),
                                                                 reinterpret_cast<HWND>(lParam));
                if (message == WM_HUB_UNREGISTER_SLOT)
                    return m_host.Process().Table().UnregisterSlot(reinterpret_cast<HWND>(lParam));
                // The handle goes out through lParam and the request is answered with 1. It is
                // this window whose text the caption test reads back.
                if (message == WM_HUB_GET_MAIN_WINDOW)
                    *reinterpret_cast<HWND*>(lParam) = m_mainWindow.Handle();
                return message == WM_HUB_GET_MAIN_WINDOW ? 1 : 0;
            });
        m_projectDb.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                switch (message)
                {
                case WM_PDB_GET_MODEL:
                    *reinterpret_cast<int32_t*>(lParam) = m_model;
                    return 1;
                case WM_PDB_GET_APP_TITLE:
                    TextAt(static_cast<WPARAM>(lParam)) = "Screen Editor";
                    return 1;
                case WM_PDB_GET_PROJECT_EXTENSIONS:
                    // A request for another model's extensions gets 0 and an untouched array. A
                    // caption with an extension therefore also shows that the core asked with the
                    // model it was given, 48 unless a test changes it.
                    if (static_cast<int32_t>(wParam) != m_model)
                        return 0;
                    for (const char* extension : m_extensions)
                        reinterpret_cast<CStringArray*>(lParam)->Add(extension);
                    return 1;
                }
                return 0;
            });
        m_host.Register(SLOT_PROJECT_DB, m_projectDb);
        m_core = AfxLoadLibrary(SevaCorePath().c_str());
        ASSERT_NE(m_core, nullptr);
    }
    void TearDown() override
    {
        // Google Test calls TearDown even after a failed assertion in SetUp, so the handle can be
        // null here. Unloading happens before the fixture's members are destroyed, which keeps the
        // host and the database window there for messages sent while the core goes.
        if (m_core != nullptr)
            AfxFreeLibrary(m_core);
    }

    LRESULT Ask(UINT message, WPARAM wParam, LPARAM lParam)
    {
        return SendToSlot(SLOT_CORE, message, wParam, lParam);
    }
    // The answer and the output of a request that takes its input by value.
    std::pair<LRESULT, int32_t> AskByValue(UINT message, int32_t input)
    {
        // No successful row of kLookups expects -7, so finding it afterwards means that the
        // request did not write its output.
        int32_t output = -7;
        LRESULT answer = Ask(message, static_cast<WPARAM>(input), reinterpret_cast<LPARAM>(&output));
        return {answer, output};
    }
    // The answer and the output of a request that takes its input through a pointer.
    std::pair<LRESULT, int32_t> AskByPointer(UINT message, int32_t input)
    {
        int32_t output = -7;
        // Both addresses are those of locals and end with this call; the core may use them only
        // while it answers.
        LRESULT answer = Ask(message, reinterpret_cast<WPARAM>(&input), reinterpret_cast<LPARAM>(&output));
        return {answer, output};
    }

    WorkspaceHost m_host;
    RecordingWindow m_projectDb;
    RecordingWindow m_mainWindow;
    // One of the models for which code 1 has index 0.
    int32_t m_model = 48;
    std::vector<const char*> m_extensions;
    HINSTANCE m_core = nullptr;
};

struct LookupCase
{
    UINT message;
    // Chooses between AskByPointer and AskByValue, since the requests differ in how wParam carries
    // the input.
    bool byPointer;
    int32_t input;
    LRESULT answer;
    int32_t output; // -7: left untouched
};

// The index and code groups are inverse to each other: index 2 gives code 3 and code 3 gives index
// 2, and likewise 7 with 2 and 13 with 11. Code 1 is left out as an input of the second group
// because its index depends on the model and has a test of its own. Help kind 102 lies between the
// known kinds 97 and 109, so a number inside the range can still be unknown.
const LookupCase kLookups[] = {
    // help topics; unknown kinds answer 0 and leave the output alone
    {WM_CORE_GET_HELP_CONTEXT, false, 5, 1, 5004},
    {WM_CORE_GET_HELP_CONTEXT, false, 97, 1, 204583},
    {WM_CORE_GET_HELP_CONTEXT, false, 109, 1, 5006},
    {WM_CORE_GET_HELP_CONTEXT, false, 111, 1, 5007},
    {WM_CORE_GET_HELP_CONTEXT, false, 197, 1, 5058},
    {WM_CORE_GET_HELP_CONTEXT, false, 102, 0, -7},
    {WM_CORE_GET_HELP_CONTEXT, false, 0, 0, -7},
    // list index to code, any other index is code 1
    {WM_CORE_INDEX_TO_CODE, false, 2, 1, 3},
    {WM_CORE_INDEX_TO_CODE, false, 7, 1, 2},
    {WM_CORE_INDEX_TO_CODE, false, 13, 1, 11},
    {WM_CORE_INDEX_TO_CODE, false, 1, 1, 1},
    {WM_CORE_INDEX_TO_CODE, false, 5, 1, 1},
    {WM_CORE_INDEX_TO_CODE, false, 14, 1, 1},
    // code to list index, any other code is index 0
    {WM_CORE_CODE_TO_INDEX, true, 2, 1, 7},
    {WM_CORE_CODE_TO_INDEX, true, 3, 1, 2},
    {WM_CORE_CODE_TO_INDEX, true, 11, 1, 13},
    {WM_CORE_CODE_TO_INDEX, true, 0, 1, 0},
    {WM_CORE_CODE_TO_INDEX, true, 12, 1, 0},
    // pattern images, anything outside 1-11 is the first pattern's
    {WM_CORE_GET_PATTERN_BITMAP_ID, true, 1, 1, 165},
    {WM_CORE_GET_PATTERN_BITMAP_ID, true, 2, 1, 154},
    {WM_CORE_GET_PATTERN_BITMAP_ID, true, 11, 1, 169},
    {WM_CORE_GET_PATTERN_BITMAP_ID, true, 0, 1, 165},
    {WM_CORE_GET_PATTERN_BITMAP_ID, true, 12, 1, 165},
    {WM_CORE_GET_PATTERN_ICON_ID, true, 2, 1, 5006},
    {WM_CORE_GET_PATTERN_ICON_ID, true, 10, 1, 175},
    {WM_CORE_GET_PATTERN_ICON_ID, true, 0, 1, 179},
    {WM_CORE_GET_PATTERN_ICON_ID, true, 12, 1, 179},
};

TEST_F(SevaLookupTest, AnswersTheFixedTables)
{
    for (const LookupCase& row : kLookups)
    {
        auto [answer, output] =
            row.byPointer ? AskByPointer(row.message, row.input) : AskByValue(row.message, row.input);
        // The message and the input are printed because all rows share these two lines, and a
        // failure would otherwise not tell which row it was.
        EXPECT_EQ(answer, row.answer) << row.message << " " << row.input;
        EXPECT_EQ(output, row.output) << row.message << " " << row.input;
    }
}

// The request answers 1 for every model here; only the index differs. Models 2 and 6 give index 1,
// the others, 999 among them, give 0, the same index as a code that is not in the list.
TEST_F(SevaLookupTest, CodeOneHasAnIndexOnlyForTheModelsThatListIt)
{
    for (auto [model, index] :
         {std::pair<int32_t, int32_t>{2, 1}, {6, 1}, {48, 0}, {52, 0}, {54, 0}, {999, 0}})
    {
        // Changed between lookups with the core still loaded: a model remembered from 6 would give
        // index 1 for 48, where 0 is expected.
        m_model = model;
        EXPECT_EQ(AskByPointer(WM_CORE_CODE_TO_INDEX, 1), std::make_pair(LRESULT{1}, index)) << model;
    }
    // Six lookups and six model requests: the model is asked for once per lookup, and the core has
    // not asked for it while loading.
    EXPECT_EQ(m_projectDb.Count(WM_PDB_GET_MODEL), 6);
}

TEST_F(SevaLookupTest, MissingPointersAnswerZero)
{
    int32_t value = 1;
    // The input 5 is one that the help and index requests answer with 1 when they have an output,
    // so the 0 comes from the null pointer and not from the input.
    for (UINT message : {WM_CORE_GET_HELP_CONTEXT, WM_CORE_INDEX_TO_CODE, WM_CORE_GET_DIAGRAM_OPTIONS,
                         WM_CORE_SET_DIAGRAM_OPTIONS})
        EXPECT_EQ(Ask(message, 5, 0), 0) << message;
    // These take two pointers, so each is left out in turn while the other one is valid.
    for (UINT message : {WM_CORE_CODE_TO_INDEX, WM_CORE_GET_PATTERN_BITMAP_ID, WM_CORE_GET_PATTERN_ICON_ID})
    {
        EXPECT_EQ(Ask(message, 0, reinterpret_cast<LPARAM>(&value)), 0) << message;
        EXPECT_EQ(Ask(message, reinterpret_cast<WPARAM>(&value), 0), 0) << message;
    }
    // The calls without an input had this variable as their output and must not have written to
    // it.
    EXPECT_EQ(value, 1);
}

// The echo gives back lParam whatever wParam holds, and -1 shows that the sign survives. The empty
// request gets 1 in both parameters, so its 0 cannot be an echo.
TEST_F(SevaLookupTest, EchoAndTheEmptyRequest)
{
    EXPECT_EQ(Ask(WM_CORE_ECHO, 3, 12345), 12345);
    EXPECT_EQ(Ask(WM_CORE_ECHO, 0, -1), -1);
    EXPECT_EQ(Ask(WM_CORE_NOP_6116, 1, 1), 0);
}

TEST_F(SevaLookupTest, ToolbarIncrementReplacesTheAddressIncrementInMemory)
{
    // Read before the first change, as the reference for the switch that the loop expects to stay
    // the same.
    ProjectFlagsSetting before;
    ASSERT_EQ(Ask(WM_CORE_GET_VALUE, WSV_ALL_SETTINGS, reinterpret_cast<LPARAM>(&before)), 1);
    for (int32_t increment : {-999, 0, 7, 999})
    {
        // The increment travels in lParam; the values include zero and both signs.
        EXPECT_EQ(Ask(WM_CORE_SET_TOOLBAR_STATE, 0, increment), 1);
        ProjectFlagsSetting after;
        ASSERT_EQ(Ask(WM_CORE_GET_VALUE, WSV_ALL_SETTINGS, reinterpret_cast<LPARAM>(&after)), 1);
        // The cast makes the comparison signed, so that -999 has to come back as -999.
        EXPECT_EQ(static_cast<int32_t>(after.m_AddressIncrement), increment);
        EXPECT_EQ(after.m_AddressIncrementInForce, before.m_AddressIncrementInForce); // the increment's switch stays as it was
    }
    // Four changes later there is still no settings file, so the new increment was not written to
    // disk.
    EXPECT_FALSE(PathExists(m_host.SettingsFile()));
}

TEST_F(SevaLookupTest, DiagramOptionsAreKeptAsSet)
{
    StructureDiagramOptions options;
    // 9 is neither of the default values 0 and 1, so a field that the request leaves out fails the
    // comparison below.
    for (int32_t code = 1; code <= 6; ++code)
        *options.Field(code) = 9;
    ASSERT_EQ(Ask(WM_CORE_GET_DIAGRAM_OPTIONS, 0, reinterpret_cast<LPARAM>(&options)), 1);
    const int32_t defaults[] = {0, 1, 1, 1, 1, 0}; // all, callers, callees, popups, overlays, names
    // The fields are named directly instead of being reached through Field(), so this part does
    // not depend on the mapping from codes to fields. The order must match that of the defaults
    // above.
    const int32_t* fields[] = {&options.m_ShowAll,      &options.m_ShowCallers,  &options.m_ShowCallees,
                               &options.m_ShowPopups,   &options.m_ShowOverlays, &options.m_ShowNames};
    for (int index = 0; index < 6; ++index)
        EXPECT_EQ(*fields[index], defaults[index]) << index;
    StructureDiagramOptions changed;
    // Three options get the opposite of their defaults, in both directions: all and names go from
    // 0 to 1, callers from 1 to 0.
    changed.m_ShowAll = 1;
    changed.m_ShowCallers = 0;
    changed.m_ShowNames = 1;
    EXPECT_EQ(Ask(WM_CORE_SET_DIAGRAM_OPTIONS, 0, reinterpret_cast<LPARAM>(&changed)), 1);
    StructureDiagramOptions read;
    ASSERT_EQ(Ask(WM_CORE_GET_DIAGRAM_OPTIONS, 0, reinterpret_cast<LPARAM>(&read)), 1);
    for (int32_t code = 1; code <= 6; ++code)
        EXPECT_EQ(*read.Field(code), *changed.Field(code)) << code;
    // Codes run from 1 to 6. The view's option handler relies on the null pointer to turn away any
    // other code.
    EXPECT_EQ(read.Field(0), nullptr);
    EXPECT_EQ(read.Field(7), nullptr);
}

TEST_F(SevaLookupTest, SaveRelaysToTheProjectManagerAndAFailureIsNotZero)
{
    RecordingWindow projectManager;
    m_host.Register(SLOT_PROJECT_MANAGER, projectManager);
    // Only a 0 from the manager is replaced, by -101; 1 and -3 come back unchanged. A caller can
    // thus tell a failed save from a request that nobody answered.
    for (auto [managerAnswer, answer] : {std::pair<LRESULT, LRESULT>{1, 1}, {0, -101}, {-3, -3}})
    {
        // The value is copied into a capture of its own, because a structured binding cannot be
        // captured directly in C++17.
        projectManager.SetScript([managerAnswer = managerAnswer](UINT message, WPARAM, LPARAM)
                                  { return message == WM_PM_SAVE_PROJECT ? managerAnswer : 0; });
        EXPECT_EQ(Ask(WM_CORE_SAVE_PROJECT, 0, 0), answer) << managerAnswer;
    }
    // One relayed request for each save, so a failed save is not tried again.
    EXPECT_EQ(projectManager.Count(WM_PM_SAVE_PROJECT), 3);
}

TEST_F(SevaLookupTest, GridValueIsTheGridDisplayFlagOfTheManagersSettings)
{
    RecordingWindow gridFrame;
    int32_t shown = 0;
    // The flag is captured by reference, so the loop below changes the next answer by assigning to
    // it.
    gridFrame.SetScript(
        [&shown](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message != WM_GRID_LOAD_SETTINGS)
                return 0;
            auto* settings = reinterpret_cast<GridFrameSettings*>(lParam);
            settings->m_GridShown = shown;
            return 1;
        });
    m_host.Register(SLOT_GRID_FRAME, gridFrame);
    for (int32_t flag : {0, 1})
    {
        shown = flag;
        int32_t value = -7;
        // The value starts at -7, so the expected 0 has to be written by the request and is not
        // just left over.
        EXPECT_EQ(Ask(WM_CORE_GET_GRID_FRAME_VALUE, 0, reinterpret_cast<LPARAM>(&value)), 1);
        EXPECT_EQ(value, flag);
    }
    EXPECT_EQ(Ask(WM_CORE_GET_GRID_FRAME_VALUE, 0, 0), 0);
}

TEST_F(SevaLookupTest, CaptionNamesTheProjectFileAndTheProductTitle)
{
    struct CaptionCase
    {
        std::vector<const char*> extensions;
        int32_t readOnly;
        const char* caption;
    };
    // The first row shows that only the first extension is used, the second that the read-only
    // mark follows the title without a space, and the third that the dot stays when there is no
    // extension.
    const CaptionCase cases[] = {
        {{"VQP", "VQX"}, 0, "Line 4.VQP - Screen Editor"},
        {{"VQP"}, 1, "Line 4.VQP - Screen Editor(Read-Only)"},
        {{}, 0, "Line 4. - Screen Editor"},
    };
    RecordingWindow projectManager;
    m_host.Register(SLOT_PROJECT_MANAGER, projectManager);
    for (const CaptionCase& row : cases)
    {
        m_extensions = row.extensions;
        projectManager.SetScript(
            [&row](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                // The two requests return their results differently: the name as text through
                // lParam, the setting as a number through wParam.
                if (message == WM_PM_GET_PROJECT_NAME)
                    TextAt(static_cast<WPARAM>(lParam)) = "Line 4";
                else if (message == WM_PM_GET_PROJECT_SETTING_B)
                    *reinterpret_cast<int32_t*>(wParam) = row.readOnly;
                else
                    return 0;
                return 1;
            });
        EXPECT_EQ(Ask(WM_CORE_UPDATE_TITLE, 0, 0), 1);
        // The longest expected caption has 37 characters, so the buffer does not cut any of them.
        char caption[128] = {};
        GetWindowTextA(m_mainWindow.Handle(), caption, sizeof(caption));
        EXPECT_STREQ(caption, row.caption);
    }
}
} // namespace SevaWorkspaceLookupsTests
