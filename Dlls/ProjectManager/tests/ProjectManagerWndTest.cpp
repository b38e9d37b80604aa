// The Seva project manager as other components reach it: loaded from the installation folder into
// slot 2, its accessors, serial counters and modified state, and the screen list and recipe window
// behind the same slot.
#include <gtest/gtest.h>

#include <iterator>

#include "CProjectManagerWnd.h"
#include "CRecipeWnd.h"
#include "CScreenListWnd.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/DeviceManager/ReferenceUse.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "InstallationFolder.h"
#include "KeyCounter.h"
#include "ProjectManagerFixture.h"
#include "RecordingWindow.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/Screens/ScreenIndexRecord.h"
#include "SevaProjectManagerSeries.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "SlotTableView.h"
#include "SettingsAddressFill.h"

namespace ProjectManagerWndTests
{
// Send, m_window and m_process come from ProjectManagerFixture. Messages mostly return results
// through pointers, so each test passes addresses of its own variables and checks both the answer
// and what was written.
class ProjectManagerSlot : public ProjectManagerFixture
{
protected:
    // Casts to LPARAM only; where a message takes a pointer in WPARAM, the tests write the cast
    // out. The pointed-to variable has to live until Send returns.
    template <class T> static LPARAM Ptr(T* value) { return reinterpret_cast<LPARAM>(value); }
};

// Only kind and number are set. Tests that need an owner key, flags or a title set them on the
// returned record, so whatever else a screen carries is the record's own default.
ScreenFileRequest Screen(int32_t kind, int32_t number)
{
    ScreenFileRequest record;
    record.m_ScreenKind = kind;
    record.m_ScreenNumber = number;
    return record;
}

// Uses the built library instead of the fixture's window, so the DLL must already be in the Seva
// subfolder of the installation folder. The slot table has to be ready before the load, because
// the slot is expected to be filled as soon as LoadLibraryA returns.
TEST(SevaProjectManagerLibrary, LoadsIntoSlotTwoAndLeavesItWhenFreed)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    HMODULE library = ::LoadLibraryA((InstallationFolder() + "Seva\\SevaProjectManager.dll").c_str());
    ASSERT_NE(library, nullptr);
    EXPECT_NE(GetSlotWindow(SLOT_PROJECT_MANAGER), nullptr);
    EXPECT_EQ(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_PING, 0, 0), 1);
    EXPECT_EQ(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_CLOSE_ALL_SCREENS, 0, 0), 0)
        << "the screen list answers nothing before a project was applied";
    ::FreeLibrary(library);
    // A window left in the slot would have its code in an unloaded module, so freeing the library
    // must also empty the slot.
    EXPECT_EQ(GetSlotWindow(SLOT_PROJECT_MANAGER), nullptr);
}

TEST(KeyCounterTest, TakesGivesBackAndRestartsWithinItsLimit)
{
    KeyCounter counter(29);
    int32_t key = 0;
    // Take hands out the current value and then advances: 29 is returned and the next would be 30.
    // The first GiveBack returns to 29 and the second has no effect.
    EXPECT_TRUE(counter.Take(key));
    EXPECT_EQ(key, 29);
    counter.GiveBack();
    counter.GiveBack();
    EXPECT_EQ(counter.m_Next, 29) << "never below the start";
    KeyCounter limited(5);
    // The limit itself is not handed out: with the next key and the limit both 5, Take fails and
    // the counter stays at 5.
    limited.SetLimit(5);
    EXPECT_FALSE(limited.Take(key));
    EXPECT_EQ(limited.m_Next, 5);
    // 7 is set directly to put the counter past its limit of 5, a state the restart has to leave
    // alone.
    limited.m_Next = 7;
    limited.Restart(1);
    EXPECT_EQ(limited.m_Next, 7) << "a counter past its limit is not restarted";
}

TEST_F(ProjectManagerSlot, NullPointersAnswerZeroAndTheGettersCopyTheSettings)
{
    // Send without further arguments passes 0 for both parameters, so each getter here meets a
    // null out-pointer and must answer 0 without writing.
    for (UINT message : {WM_PM_GET_PROJECT_NAME, WM_PM_GET_PROJECT_SETTINGS, WM_PM_GET_MODEL_BYTE,
                         WM_PM_GET_PANEL_SETTING, WM_PM_GET_SETTINGS_MEMBER, WM_PM_GET_PROJECT_SETTING_G})
        EXPECT_EQ(Send(message), 0) << message;
    EXPECT_EQ(Send(WM_PM_GET_PROTOCOL_NAMES), 0);
    EXPECT_EQ(Send(WM_PM_GET_MODEL_VALUES), 0);

    // The settings are written straight into the window, so the getters below are compared with
    // known values and not with what another message stored.
    m_window.Settings().m_ProjectName = "Line1";
    m_window.Settings().m_LinkFlag = 1;
    m_window.Settings().m_NumberBase = 16;
    m_window.Settings().m_NumberRangeLast = 31;
    m_window.Settings().m_LibraryProtocolText = "lib";
    CString name;
    EXPECT_EQ(Send(WM_PM_GET_PROJECT_NAME, 0, Ptr(&name)), 1);
    EXPECT_EQ(name, "Line1");
    // A getter with two results takes one out-pointer in WPARAM and the other in LPARAM. Swapping
    // them here would swap link flag and base, 1 and 16.
    int32_t link = 0, base = 0;
    EXPECT_EQ(Send(WM_PM_GET_LINK_FLAG_AND_BASE, reinterpret_cast<WPARAM>(&link), Ptr(&base)), 1);
    EXPECT_EQ(link, 1);
    EXPECT_EQ(base, 16);
    // Starts at 9 so that the expected 0 proves the handler wrote it; the 7 in conversionLoad
    // below serves the same end.
    uint16_t first = 9, last = 0;
    EXPECT_EQ(Send(WM_PM_GET_NUMBER_RANGE, reinterpret_cast<WPARAM>(&first), Ptr(&last)), 1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 31);
    CString library;
    EXPECT_EQ(Send(WM_PM_GET_PROTOCOL_NAMES, 0, Ptr(&library)), 1);
    EXPECT_EQ(library, "lib");
    int32_t keyed = 5;
    EXPECT_EQ(Send(WM_PM_GET_FLAG_32, 31, Ptr(&keyed)), 0);
    EXPECT_EQ(keyed, 5) << "another key leaves the value alone";
    int32_t conversionLoad = 7;
    EXPECT_EQ(Send(WM_PM_IS_CONVERSION_LOAD, 0, Ptr(&conversionLoad)), 1);
    EXPECT_EQ(conversionLoad, 0);
    int32_t tagKind = 0;
    EXPECT_EQ(Send(WM_PM_GET_MODEL_VALUES, 0, Ptr(&tagKind)), 1);
    EXPECT_EQ(tagKind, -1) << "no model change runs";
    int32_t oldModel = 0, operation = 0;
    EXPECT_EQ(Send(WM_PM_GET_MODEL_VALUES_2, reinterpret_cast<WPARAM>(&oldModel), Ptr(&operation)), 1);
    EXPECT_EQ(oldModel, -1);
    EXPECT_EQ(operation, 24);

    CString target = "C:\\Conv\\";
    // The target folder and the project folder are held apart. The getter picks one by
    // m_ConversionPending, so the same request answers "C:\Conv\" and, once the flag is cleared,
    // "C:\Work\" again without the folder being set anew.
    m_window.Settings().m_TargetFolder = target;
    CString folder = "C:\\Work\\";
    EXPECT_EQ(Send(WM_PM_SET_PROJECT_FOLDER, reinterpret_cast<WPARAM>(&folder)), 1);
    m_window.Settings().m_ConversionPending = 1;
    CString answer;
    Send(WM_PM_GET_PROJECT_FOLDER, 0, Ptr(&answer));
    EXPECT_EQ(answer, target) << "the target folder while a conversion is pending";
    m_window.Settings().m_ConversionPending = 0;
    Send(WM_PM_GET_PROJECT_FOLDER, 0, Ptr(&answer));
    EXPECT_EQ(answer, folder);
}

TEST_F(ProjectManagerSlot, SerialCountersTakeGiveBackAndSet)
{
    // A start value of -5 shows that the first 0 is written by the handler. Then 1 is taken, the
    // release moves the counter from 2 back to 1, and the next take yields 1 again.
    int32_t number = -5;
    EXPECT_EQ(Send(WM_PM_TAKE_OBJECT_ID, 0, Ptr(&number)), 1);
    EXPECT_EQ(number, 0);
    Send(WM_PM_TAKE_OBJECT_ID, 0, Ptr(&number));
    Send(WM_PM_RELEASE_OBJECT_ID);
    Send(WM_PM_TAKE_OBJECT_ID, 0, Ptr(&number));
    EXPECT_EQ(number, 1) << "a released number is taken again";
    // The counter holds the next number to hand out, so setting 500 makes 500 itself the next one
    // taken.
    Send(WM_PM_SET_OBJECT_ID_COUNTER, 0, 500);
    Send(WM_PM_TAKE_OBJECT_ID, 0, Ptr(&number));
    EXPECT_EQ(number, 500);
    // Nothing was taken from the second counter before this release, and it then reads -1: it is
    // not held at its start the way KeyCounter is.
    Send(WM_PM_RELEASE_SECOND_ID);
    Send(WM_PM_GET_SECOND_ID_COUNTER, 0, Ptr(&number));
    EXPECT_EQ(number, -1);
}

TEST_F(ProjectManagerSlot, TheModifiedStateAsksTheComponentsInOrderUntilOneReports)
{
    // Reports a modification by writing 1 through the pointer. The device double below only
    // records the request and leaves the value at 0, so the search goes on past it to the sound
    // manager.
    RecordingWindow sound(
        [](UINT, WPARAM, LPARAM lParam)
        {
            *reinterpret_cast<int32_t*>(lParam) = 1;
            return LRESULT(1);
        });
    RecordingWindow device;
    m_process.Table().RegisterSlot(SLOT_SOUND_MANAGER, sound.Handle());
    m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, device.Handle());
    // The variable is input as well as output and must start at 0. In the second request it still
    // holds 1, and that alone keeps the device manager from being asked.
    int32_t modified = 0;
    EXPECT_EQ(Send(WM_PM_IS_MODIFIED, 0, Ptr(&modified)), 1);
    EXPECT_EQ(modified, 1);
    EXPECT_TRUE(ReceivedInOrder(device, {WM_DM_GET_MODIFIED}));
    device.Clear();
    Send(WM_PM_IS_MODIFIED, 0, Ptr(&modified));
    EXPECT_EQ(device.Count(WM_DM_GET_MODIFIED), 0) << "once set, no component is asked";
    // The doubles are locals and are destroyed at the end of the test, before the fixture's table,
    // so their slots are emptied while the handles are still valid.
    m_process.Table().RegisterSlot(SLOT_SOUND_MANAGER, nullptr);
    m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, nullptr);
}

// A request's lookups of other slots read one held view of the table, which is the live table: a slot
// filled while the request runs is reached by the same request.
TEST_F(ProjectManagerSlot, ARequestAsksThroughTheHeldSlotTableWhichSeesSlotsFilledMeanwhile)
{
    RecordingWindow sound(
        [](UINT, WPARAM, LPARAM lParam)
        {
            *reinterpret_cast<int32_t*>(lParam) = 1;
            return LRESULT(1);
        });
    // Read inside the device double, hence in the middle of the request; the null check after Send
    // covers the time once the request is over.
    bool heldWhileAsked = false;
    RecordingWindow device(
        [&](UINT, WPARAM, LPARAM) -> LRESULT
        {
            heldWhileAsked = SlotTableView::Held() != nullptr;
            // The sound slot is empty when the request starts. The device manager is asked first,
            // so filling the slot here is early enough for the sound manager's turn, but a copy of
            // the table made at the start would miss it.
            m_process.Table().RegisterSlot(SLOT_SOUND_MANAGER, sound.Handle());
            return 1;
        });
    m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, device.Handle());
    int32_t modified = 0;
    EXPECT_EQ(Send(WM_PM_IS_MODIFIED, 0, Ptr(&modified)), 1);
    EXPECT_TRUE(heldWhileAsked);
    EXPECT_EQ(modified, 1) << "the sound component registered during the request was asked";
    EXPECT_EQ(SlotTableView::Held(), nullptr) << "the view is held for the request only";
    m_process.Table().RegisterSlot(SLOT_SOUND_MANAGER, nullptr);
    m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, nullptr);
}

TEST_F(ProjectManagerSlot, RebuildingTheTagListReleasesAndTakesEveryNonzeroAddress)
{
    std::vector<std::pair<UINT, ReferenceUse>> uses;
    RecordingWindow device(
        [&uses](UINT message, WPARAM, LPARAM lParam)
        {
            // The record is copied while the message is being handled, because the sender's
            // ReferenceUse need not exist after the handler returns.
            uses.push_back({message, *reinterpret_cast<ReferenceUse*>(lParam)});
            return LRESULT(1);
        });
    m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, device.Handle());
    ProjectSettings settings;
    // Nine addresses, of which positions 0, 4 and 5 are nonzero. Zeros cause no message, so three
    // withdrawals and three additions make the six expected.
    FillSettingsAddresses(settings, {11, 0, 0, 0, 12, 13, 0, 0, 0});
    // The same settings stand on both sides, so even unchanged addresses are withdrawn and added
    // again. All withdrawals come first: entries 0 to 2 remove, entries 3 to 5 add.
    EXPECT_EQ(Send(WM_PM_REBUILD_TAG_LIST, reinterpret_cast<WPARAM>(&settings), Ptr(&settings)), 1);
    ASSERT_EQ(uses.size(), 6u);
    EXPECT_EQ(uses[0].first, WM_DM_REMOVE_ADDRESS_USE);
    EXPECT_EQ(uses[0].second.m_UsageKind, 1u);
    EXPECT_EQ(uses[3].first, WM_DM_ADD_ADDRESS_USE);
    EXPECT_EQ(uses[3].second.m_UsageKind, 14u);
    EXPECT_EQ(uses[4].second.m_UsageKind, 15u);
    EXPECT_EQ(uses[5].second.m_UsageKind, 16u);
    EXPECT_EQ(device.WParamsOf(WM_DM_ADD_ADDRESS_USE), (std::vector<WPARAM>{11, 12, 13}));
    m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, nullptr);
}

TEST_F(ProjectManagerSlot, TheScreenListAnswersBehindTheSlotOnceMade)
{
    uint32_t packed = 5;
    // Before CreateSubHandlers there is no screen list, and the request has to answer 0 instead of
    // reaching for one.
    EXPECT_EQ(Send(WM_PM_GET_SCREEN_NUMBER_AND_KIND, 29, Ptr(&packed)), 0);
    m_window.CreateSubHandlers();
    CScreenListWnd& list = *m_window.ScreenList();
    ScreenFileRequest base = Screen(SCREEN_KIND_BASE, 12);
    ScreenFileRequest popup = Screen(SCREEN_KIND_POPUP, 3);
    // AddScreen writes the key it assigned into the record passed in. Both kinds draw from one
    // sequence starting at 29, so the popup gets 30 and a key identifies a screen without its
    // kind.
    ASSERT_TRUE(list.AddScreen(base, FALSE));
    ASSERT_TRUE(list.AddScreen(popup, TRUE));
    EXPECT_EQ(base.m_OwnerKey, 29u);
    EXPECT_EQ(popup.m_OwnerKey, 30u);
    ScreenFileRequest unknownKind = Screen(7, 1);
    EXPECT_FALSE(list.AddScreen(unknownKind, FALSE));
    int32_t next = 0;
    EXPECT_EQ(Send(WM_PM_PEEK_NEXT_SCREEN_KEY, 0, Ptr(&next)), 1);
    EXPECT_EQ(next, 31) << "a failed add uses no key";
    EXPECT_EQ(Send(WM_PM_PEEK_NEXT_SCREEN_KEY, 0, Ptr(&next)), 1);
    EXPECT_EQ(next, 31) << "peeking uses no key";

    EXPECT_EQ(Send(WM_PM_GET_SCREEN_NUMBER_AND_KIND, 29, Ptr(&packed)), 1);
    // The screen number is in the high word and the kind in the low word: base screen 12 gives
    // 0x000C0000, popup screen 3 gives 0x00030001.
    EXPECT_EQ(packed, 0x000C0000u);
    EXPECT_EQ(Send(WM_PM_GET_SCREEN_NUMBER_AND_KIND, 30, Ptr(&packed)), 1);
    EXPECT_EQ(packed, 0x00030001u);
    // An unknown key answers 0 and also clears the output, so the value of the preceding lookup
    // cannot be mistaken for a result. The dimensions below are cleared in the same way.
    EXPECT_EQ(Send(WM_PM_GET_SCREEN_NUMBER_AND_KIND, 99, Ptr(&packed)), 0);
    EXPECT_EQ(packed, 0u);
    EXPECT_EQ(Send(WM_PM_GET_SCREEN_NUMBER_AND_KIND, 29, 0), 0) << "a null out-pointer is never written";
    // The reverse lookup takes the number in WPARAM and the kind in LPARAM, and its answer is the
    // key itself, not a success flag.
    EXPECT_EQ(Send(WM_PM_FIND_SCREEN, 12, SCREEN_KIND_BASE), 29);
    int32_t size[2] = {7, 7};
    EXPECT_EQ(Send(WM_PM_GET_SCREEN_DIMENSIONS, 99, Ptr(size)), 0);
    EXPECT_EQ(size[0] + size[1], 0);
    int32_t count = 0;
    Send(WM_PM_GET_SCREEN_COUNT, PM_COUNT_BASE_AND_POPUP, Ptr(&count));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(Send(WM_COMPONENT_CLAIM_CURRENT_SLOT, 0, 31), 1) << "the base map still answers";
    // The claim concerns the current owner's slot, which is emptied so that no entry outlasts the
    // test.
    m_process.Table().RegisterSlot(SLOT_CURRENT_OWNER, nullptr);
}

TEST_F(ProjectManagerSlot, AListFileWithRepeatedOrOutOfRangeNumbersLoadsOnlyTheSoundScreens)
{
    m_window.CreateSubHandlers();
    CScreenIndexRecord index;
    // Traced in order: base 1 is added, its repeat refused, base 0 and popup 99999 are out of
    // range, kind 9 is unknown, and popup 2 is added. That leaves two screens.
    for (auto [kind, number] : std::vector<std::pair<int32_t, int32_t>>{{SCREEN_KIND_BASE, 1},
                                                                        {SCREEN_KIND_BASE, 1},
                                                                        {SCREEN_KIND_BASE, 0},
                                                                        {SCREEN_KIND_POPUP, 99999},
                                                                        {9, 2},
                                                                        {SCREEN_KIND_POPUP, 2}})
        index.AddScreen(new ScreenFileRequest(Screen(kind, number)));
    // The answer is 1 although four of the six entries were refused, so it does not tell whether
    // everything was loaded; the count does.
    EXPECT_EQ(Send(WM_PM_ADD_SCREENS, 0, Ptr(&index)), 1);
    EXPECT_EQ(m_window.ScreenList()->GetScreenCount(), 2);
    EXPECT_EQ(Send(WM_PM_ADD_SCREENS, 0, 0), 0);
    // This request takes the kind in WPARAM and a pointer to the number in LPARAM, unlike
    // WM_PM_FIND_SCREEN, which takes both by value.
    int32_t number = 2;
    EXPECT_EQ(Send(WM_PM_SCREEN_NUMBER_EXISTS, SCREEN_KIND_POPUP, Ptr(&number)), 1);
}

// A list file read into a list that already holds screens: a number listed before is refused as one
// listed twice in the file is, a provisional copy (not yet numbered) holds no number, and the other
// kind's numbers are its own.
TEST_F(ProjectManagerSlot, AListFileAddsNoNumberTheListAlreadyHolds)
{
    m_window.CreateSubHandlers();
    CScreenListWnd& list = *m_window.ScreenList();
    ScreenFileRequest listed = Screen(SCREEN_KIND_BASE, 3);
    ASSERT_TRUE(list.AddScreen(listed, FALSE));
    ScreenFileRequest pasted = Screen(SCREEN_KIND_BASE, 4);
    // The flag has to be set before AddScreen, so that number 4 stays free for the file's base
    // screen 4.
    pasted.m_ScreenFlags = SCREEN_FLAG_PROVISIONAL;
    ASSERT_TRUE(list.AddScreen(pasted, FALSE));
    const struct
    {
        int32_t kind;
        int32_t number;
        // Whether the list should end up holding this very record under its number. An entry
        // marked false still has a screen of that number, but one that came earlier.
        bool added;
    } cases[] = {{SCREEN_KIND_BASE, 3, false}, {SCREEN_KIND_BASE, 4, true},  {SCREEN_KIND_POPUP, 3, true},
                 {SCREEN_KIND_BASE, 5, true},  {SCREEN_KIND_BASE, 5, false}, {SCREEN_KIND_POPUP, 3, false}};
    CScreenIndexRecord index;
    for (const auto& screen : cases)
    {
        auto* record = new ScreenFileRequest(Screen(screen.kind, screen.number));
        // GetCount is read before the record is added, so entry i carries the title "file i",
        // which tells afterwards whose record was kept.
        record->m_Title.Format("file %d", index.GetCount());
        index.AddScreen(record);
    }
    EXPECT_EQ(Send(WM_PM_ADD_SCREENS, 0, Ptr(&index)), 1);
    // Two screens were there before, the provisional one included, and three of the six cases are
    // added: base 4, popup 3 and base 5.
    EXPECT_EQ(list.GetScreenCount(), 5);
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        const auto key = static_cast<uint32_t>(Send(WM_PM_FIND_SCREEN, cases[i].number, cases[i].kind));
        const ScreenFileRequest* found = list.LookupScreen(key);
        ASSERT_NE(found, nullptr) << i;
        CString title;
        title.Format("file %d", static_cast<int>(i));
        // For base 4 the lookup must find "file 1", so it passes over the provisional copy with
        // the same number. For the repeated base 5, entry 4, it finds "file 3", the first of the
        // two.
        EXPECT_EQ(found->m_Title == title, cases[i].added) << "screen " << i << " is " << found->m_Title;
    }
}

// A taken-over screen file's objects are filed under a key of its own before the screen is listed:
// each pop hands out another key, and the screen added with it keeps it.
TEST_F(ProjectManagerSlot, EachPendingScreenGetsItsOwnKeyAndKeepsItWhenAdded)
{
    int32_t first = 0, second = 0, next = 0;
    EXPECT_EQ(Send(WM_PM_POP_PENDING_SCREEN, 0, Ptr(&first)), 0) << "no screen list yet";
    m_window.CreateSubHandlers();
    // A pop uses its key up at once, whether or not a screen is ever added with it: after 29 and
    // 30 the next key is 31.
    EXPECT_EQ(Send(WM_PM_POP_PENDING_SCREEN, 0, Ptr(&first)), 1);
    EXPECT_EQ(Send(WM_PM_POP_PENDING_SCREEN, 0, Ptr(&second)), 1);
    EXPECT_EQ(first, 29);
    EXPECT_EQ(second, 30);
    EXPECT_EQ(Send(WM_PM_POP_PENDING_SCREEN, 0, 0), 0) << "a null out-pointer takes no key";
    EXPECT_EQ(Send(WM_PM_PEEK_NEXT_SCREEN_KEY, 0, Ptr(&next)), 1);
    EXPECT_EQ(next, 31);

    CScreenIndexRecord index;
    // The keys are given out of order on purpose: screen 4 gets 30, screen 6 gets 29, and 0 stands
    // for no pending key. Keys simply assigned in list order would fail the lookups below.
    for (auto [number, key] : std::vector<std::pair<int32_t, int32_t>>{{4, second}, {5, 0}, {6, first}})
    {
        auto* screen = new ScreenFileRequest(Screen(SCREEN_KIND_POPUP, number));
        screen->m_OwnerKey = static_cast<uint32_t>(key);
        index.AddScreen(screen);
    }
    EXPECT_EQ(Send(WM_PM_ADD_SCREENS, 0, Ptr(&index)), 1);
    EXPECT_EQ(Send(WM_PM_FIND_SCREEN, 4, SCREEN_KIND_POPUP), second);
    EXPECT_EQ(Send(WM_PM_FIND_SCREEN, 5, SCREEN_KIND_POPUP), 31) << "a screen without a pending key takes the next";
    EXPECT_EQ(Send(WM_PM_FIND_SCREEN, 6, SCREEN_KIND_POPUP), first);
    // Key 29 now belongs to popup 6. A base screen asking for it is still added, but under the
    // next free key, 32, since 31 went to screen 5; keys are unique across kinds.
    ScreenFileRequest again = Screen(SCREEN_KIND_BASE, 7);
    again.m_OwnerKey = static_cast<uint32_t>(first);
    ASSERT_TRUE(m_window.ScreenList()->AddScreen(again, FALSE));
    EXPECT_EQ(again.m_OwnerKey, 32u) << "a listed key is not handed out twice";
}

TEST_F(ProjectManagerSlot, TheRecipeWindowMovesItsDeviceUses)
{
    m_window.CreateSubHandlers();
    std::vector<std::pair<UINT, ReferenceUse>> uses;
    RecordingWindow device(
        [&uses](UINT message, WPARAM, LPARAM lParam)
        {
            uses.push_back({message, *reinterpret_cast<ReferenceUse*>(lParam)});
            return LRESULT(1);
        });
    m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, device.Handle());
    CRecipeSettings oldSettings;
    CRecipeSettings newSettings;
    // The old settings hold one nonzero reference, 40 in the block itself; the new ones hold 41 in
    // item 2 of their block. Only blocks counted by m_BlocksInUse are expected to produce
    // messages.
    oldSettings.m_BlocksInUse = 1;
    oldSettings.m_Blocks[0].m_Reference1 = 40;
    newSettings.m_BlocksInUse = 1;
    newSettings.m_Blocks[0].m_Items[2].m_Reference = 41;
    EXPECT_EQ(Send(WM_PM_COMPARE_RECIPE_SETTINGS, reinterpret_cast<WPARAM>(&oldSettings), Ptr(&newSettings)),
              1);
    ASSERT_EQ(uses.size(), 1u + 2u + 16u) << "one withdrawal, then every new reference, 0 included";
    EXPECT_EQ(uses[0].first, WM_DM_REMOVE_ADDRESS_USE);
    EXPECT_EQ(uses[0].second.m_Number, 1u);
    EXPECT_EQ(uses[0].second.m_UsageKind, 4u);
    // Entry 0 is the withdrawal, entries 1 and 2 are the block's own two references, and the items
    // start at entry 3, so item 2 is entry 5. Among the additions alone it is at position 4.
    EXPECT_EQ(uses[5].second.m_Index, 2u);
    EXPECT_EQ(device.WParamsOf(WM_DM_ADD_ADDRESS_USE)[4], 41u);

    CRecipeSettings fewer;
    // Applies settings with only 3 blocks, so the handler must cope with a list shorter than the
    // 64 that a copy always has.
    fewer.m_Blocks.resize(3);
    EXPECT_EQ(Send(WM_PM_APPLY_RECIPE_SETTINGS, 0, Ptr(&fewer)), 1);
    CRecipeSettings copy;
    EXPECT_EQ(Send(WM_PM_GET_RECIPE_SETTINGS, 0, Ptr(&copy)), 1);
    EXPECT_EQ(copy.m_Blocks.size(), 64u) << "a copy keeps 64 blocks";
    EXPECT_EQ(m_window.RecipeWindow()->GetModifiedFlag(), 1);
    EXPECT_EQ(Send(WM_PM_GET_RECIPE_SETTINGS, 0, 0), 0);
    m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, nullptr);
}
} // namespace ProjectManagerWndTests
