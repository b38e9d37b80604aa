// The condition monitor that the data-acquisition library keeps in SLOT_CONDITION_MONITOR while it is
// loaded: the built "PLUGINS\Harvel.dll" in a process that owns a slot table, a watch list registered
// as the object list registers it, and the conditions its panel finds met set through the panel's
// control message.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "InstallationFolder.h"
#include "Module.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "Contracts/ConditionMonitor/ConditionMonitorMessages.h"
#include "Contracts/DataAcquisition/PanelControl.h"

namespace ConditionMonitorTests
{
// The two screens must stay different from each other, and the condition numbers used below must
// differ from both, so that an answer cannot pass for the value that was sent in.
constexpr int32_t kScreen = 5;
constexpr int32_t kOtherScreen = 6;

// Builds an entry that watches only a trigger condition: the third member is its number, followed
// by its text, while the visible condition's number and text stay zero and empty.
TriggerWatchEntry Trigger(int32_t screen, uint32_t reference, uint32_t number)
{
    return {screen, reference, number, "M100 == 1", 3, 0, 0, CString(), 0};
}

// The mirror of Trigger: the number goes into the seventh member, and the trigger half stays zero
// and empty. A part with both conditions is registered as two entries with the same reference.
TriggerWatchEntry Visible(int32_t screen, uint32_t reference, uint32_t number)
{
    return {screen, reference, 0, CString(), 0, 0, number, "M200 == 0", 6};
}

LRESULT Monitor(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    return SendToSlot(SLOT_CONDITION_MONITOR, message, wParam, lParam);
}

// reference and state of every entry of an answer, in its order
using States = std::vector<std::pair<uint32_t, int32_t>>;

// Each test loads the library for itself and frees it afterwards, so a test registers the list it
// needs and counts on none from another test.
class ConditionMonitorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The slot table has to stand before the library is loaded, because loading is what puts
        // the monitor into its slot.
        ASSERT_TRUE(m_process.IsReady());
        m_library = AfxLoadLibrary(InstalledFile("PLUGINS\\Harvel.dll").c_str());
        ASSERT_NE(m_library, nullptr);
    }
    void TearDown() override
    {
        // The handle is null when loading failed, since TearDown runs even after a failed SetUp,
        // and when a test has already freed the library itself.
        if (m_library != nullptr)
            AfxFreeLibrary(m_library);
    }

    // The list lives only until this call returns, yet the states are asked for later, so the
    // monitor has to keep a copy and not the pointer.
    static LRESULT Register(std::vector<TriggerWatchEntry> entries)
    {
        TriggerWatchList list;
        list.m_Entries = std::move(entries);
        return Monitor(WM_CONDMON_REGISTER, 0, reinterpret_cast<LPARAM>(&list));
    }
    // The condition goes to the data-acquisition slot and not to the monitor, because the panel
    // holds it. Screen, reference and the visible flag together name one condition. A failed
    // assertion leaves only this helper, and the calling test goes on.
    static void SetMet(int32_t screen, uint32_t reference, bool visible, bool met = true)
    {
        PanelCondition condition;
        condition.m_ScreenNumber = screen;
        condition.m_Reference = reference;
        condition.m_Visible = visible;
        condition.m_Met = met;
        ASSERT_EQ(SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_PANEL_SET_CONDITION, 0,
                             reinterpret_cast<LPARAM>(&condition)),
                  1);
    }
    // The answer to a states request as the object list sends it: an empty list to fill.
    static States StatesOf(UINT message, int32_t screen, LRESULT* answer = nullptr)
    {
        TriggerWatchList list;
        const LRESULT result = Monitor(message, static_cast<WPARAM>(screen), reinterpret_cast<LPARAM>(&list));
        if (answer != nullptr)
            *answer = result;
        States states;
        // The pairs keep the order of the answer, so comparing them also checks that entries come
        // back in the order they were registered.
        for (const TriggerWatchEntry& entry : list.m_Entries)
            states.emplace_back(entry.reference, entry.state);
        return states;
    }

    SlotTableProcess m_process;
    HINSTANCE m_library = nullptr;
};

TEST_F(ConditionMonitorTest, TheMonitorStandsInSlot25WhileTheLibraryIsLoaded)
{
    HWND monitor = GetSlotWindow(SLOT_CONDITION_MONITOR);
    ASSERT_NE(monitor, nullptr);
    EXPECT_NE(monitor, GetSlotWindow(SLOT_DATA_ACQUISITION));
    // With a list registered, freeing the library below also covers a monitor that is still
    // watching something.
    ASSERT_EQ(Register({Trigger(kScreen, 11, 4)}), 1);

    AfxFreeLibrary(m_library);
    // Clearing the handle keeps TearDown from freeing the library a second time.
    m_library = nullptr;
    EXPECT_EQ(GetSlotWindow(SLOT_CONDITION_MONITOR), nullptr);
    EXPECT_FALSE(IsWindow(monitor));
}

TEST_F(ConditionMonitorTest, StatesAnswerTheWatchedConditionsOfTheScreenAsThePanelFindsThem)
{
    LRESULT answer = -1;
    EXPECT_TRUE(StatesOf(WM_CONDMON_GET_TRIGGER_STATES, kScreen, &answer).empty());
    EXPECT_EQ(answer, 0) << "nothing registered";

    // Part 13 has both a trigger and a visible condition on one screen, and part 11 has a trigger
    // on two screens. The answers come out right only if screen, reference and kind of condition
    // are all told apart.
    ASSERT_EQ(Register({Trigger(kScreen, 11, 4), Visible(kScreen, 12, 7), Trigger(kScreen, 13, 8),
                        Visible(kScreen, 13, 9), Trigger(kOtherScreen, 11, 4)}),
              1);
    SetMet(kScreen, 11, false);
    SetMet(kScreen, 12, true);
    SetMet(kScreen, 13, true); // its visible condition, not its trigger
    EXPECT_EQ(StatesOf(WM_CONDMON_GET_TRIGGER_STATES, kScreen, &answer), (States{{11, 1}, {13, 0}}));
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(StatesOf(WM_CONDMON_GET_VISIBLE_STATES, kScreen), (States{{12, 1}, {13, 1}}));
    EXPECT_EQ(StatesOf(WM_CONDMON_GET_TRIGGER_STATES, kOtherScreen), (States{{11, 0}}))
        << "the same part met on another screen";

    // A condition no longer met stays in the answer with state 0; it does not drop out.
    SetMet(kScreen, 11, false, false);
    EXPECT_EQ(StatesOf(WM_CONDMON_GET_TRIGGER_STATES, kScreen), (States{{11, 0}, {13, 0}}));

    ASSERT_EQ(Register({Trigger(kScreen, 13, 8)}), 1) << "a new list replaces the one before";
    EXPECT_EQ(StatesOf(WM_CONDMON_GET_TRIGGER_STATES, kScreen), (States{{13, 0}}));
    EXPECT_TRUE(StatesOf(WM_CONDMON_GET_VISIBLE_STATES, kScreen).empty());

    EXPECT_EQ(Monitor(WM_CONDMON_UNREGISTER), 1);
    EXPECT_TRUE(StatesOf(WM_CONDMON_GET_TRIGGER_STATES, kScreen, &answer).empty());
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(Monitor(WM_CONDMON_REGISTER, 0, 0), 0) << "no list";
}

// The last argument is read and written: it holds the screen number on the way in and the
// condition number on the way out. When the part's condition is not watched on that screen, the
// answer is 0 and the value is left as it was.
TEST_F(ConditionMonitorTest, TheConditionNumberOfAWatchedPartReplacesTheScreenNumber)
{
    ASSERT_EQ(Register({Trigger(kScreen, 11, 4), Visible(kScreen, 12, 7), Trigger(kOtherScreen, 12, 30)}), 1);
    struct Case
    {
        UINT message;
        uint32_t reference;
        int32_t screen;
        LRESULT answer;
        int32_t written;
    } cases[] = {
        {WM_CONDMON_GET_TRIGGER_NUMBER, 11, kScreen, 1, 4},
        {WM_CONDMON_GET_VISIBLE_NUMBER, 12, kScreen, 1, 7},
        {WM_CONDMON_GET_TRIGGER_NUMBER, 12, kOtherScreen, 1, 30},
        {WM_CONDMON_GET_VISIBLE_NUMBER, 11, kScreen, 0, kScreen},  // its visible condition is not watched
        {WM_CONDMON_GET_TRIGGER_NUMBER, 12, kScreen, 0, kScreen},  // nor this trigger on this screen
        {WM_CONDMON_GET_TRIGGER_NUMBER, 99, kScreen, 0, kScreen},  // an unknown part
    };
    for (const Case& c : cases)
    {
        int32_t inOut = c.screen;
        EXPECT_EQ(Monitor(c.message, c.reference, reinterpret_cast<LPARAM>(&inOut)), c.answer) << c.reference;
        // For a refused case this proves that the screen number was not overwritten, for example 5
        // stays 5 for part 99.
        EXPECT_EQ(inOut, c.written) << c.reference;
    }
    EXPECT_EQ(Monitor(WM_CONDMON_GET_TRIGGER_NUMBER, 11, 0), 0) << "no screen number to read";
}
} // namespace ConditionMonitorTests
