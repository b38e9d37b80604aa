// The Seva workspace's workspace-value, online, object-file, window and settings commands, and the
// enable rules that ask the components or the workspace's flags.
#include <gtest/gtest.h>

#include "Contracts/DeviceManager/AddressChangeRequest.h"
#include "Contracts/DeviceManager/DeviceBrowserRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "OlderCoreSeries.h"
#include "RaskSeries.h"
#include "SevaEditorCommandsFixture.h"
#include "SevaSeries.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/Values/TextEntryListRecord.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/Online/OnlineMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "EditorCommandMessages.h"
#include "FileDialogAnswerer.h"
#include "Contracts/DialogLibrary/DialogCodes.h"

using namespace SevaEditorCommandsFixture;

namespace
{
// A suite of its own: each file's fixture is a class of its own file.
class SevaEditorRulesTest : public SevaEditorCommandsTest
{
};

// --- workspace values ----------------------------------------------------------------------------------

TEST_F(SevaEditorRulesTest, AddressIncrementIsInvertedInMemoryAndShownOnTheRibbon)
{
    // A reference into the workspace, so changes made by the commands show here without asking
    // again.
    ProjectFlagsSetting& settings = m_workspace->UserSettingsRecord();
    // 4 is the increment that has to come back in the ribbon message's wParam below.
    UserSettings::Word(settings, UserSetting::IncrementAddress) = 4;
    UserSettings::Word(settings, UserSetting::EnableIncrementAddress) = 1;
    EXPECT_EQ(Update(CMD_INCREMENT_ADDRESS).m_checked, 1);
    Run(CMD_INCREMENT_ADDRESS);
    EXPECT_EQ(UserSettings::Word(settings, UserSetting::EnableIncrementAddress), 0u);
    // The message carries the increment, 4, in wParam and the flag after the toggle, 0, in lParam.
    // Turning the option off leaves the increment itself alone.
    const Call* ribbon = m_main.Find(WM_CORE_MAIN_SET_RIBBON_NUMBER);
    ASSERT_NE(ribbon, nullptr);
    EXPECT_EQ(ribbon->wParam, 4u);
    EXPECT_EQ(ribbon->lParam, 0);
    EXPECT_EQ(Update(CMD_INCREMENT_ADDRESS).m_checked, 0);

    // This word starts at 0, so a single run has to bring it to 1 and check the item.
    Run(CMD_TEXT_AUTO_RESIZE);
    EXPECT_EQ(UserSettings::Word(settings, UserSetting::TextAutoResize), 1u);
    EXPECT_EQ(Update(CMD_TEXT_AUTO_RESIZE).m_checked, 1);
}

// Checks the command by the message it sends, then varies the two conditions of its update rule
// one at a time.
TEST_F(SevaEditorRulesTest, OnlineListRefreshPassesTheNewFlagAndNeedsTheFrameAndTheOnlineMode)
{
    Run(CMD_ONLINE_LIST_REFRESH_RIBBON);
    // Read after the run: the message has to carry this same value, 0.
    EXPECT_EQ(m_workspace->OnlineListRefreshFlag(), 0);
    ASSERT_NE(m_online.Find(WM_ONLINE_REFRESH_LIST), nullptr);
    EXPECT_EQ(m_online.Find(WM_ONLINE_REFRESH_LIST)->lParam, 0);

    // The main window agrees from here on, so the disabled item below can be put down to the
    // missing online mode alone.
    m_main.Answer(WM_CORE_MAIN_PANE_REQUEST_6054, 1);
    RecordingCmdUI offline = Update(CMD_ONLINE_LIST_REFRESH);
    EXPECT_EQ(offline.m_enabled, 0);
    EXPECT_EQ(offline.m_checked, 0);
    GoOnline();
    EXPECT_EQ(Update(CMD_ONLINE_LIST_REFRESH).m_enabled, 1);
    // The reverse case: still online, but the main window answers 0, and that is enough to disable
    // the item.
    m_main.Answer(WM_CORE_MAIN_PANE_REQUEST_6054, 0);
    EXPECT_EQ(Update(CMD_ONLINE_LIST_REFRESH).m_enabled, 0);
}

// --- online monitors and navigation --------------------------------------------------------------------

TEST_F(SevaEditorRulesTest, MonitorCommandsOfMenuAndRibbonSendTheSameRequest)
{
    // Seven requests, each reached by two commands: 32897 and 32936 both send 1050. The numbers
    // are written out, so a constant changed in a header would not quietly change what is expected
    // here.
    const std::pair<UINT, UINT> cases[] = {
        {32897, 1050}, {32936, 1050}, {32901, 1051}, {32937, 1051}, {32873, 1026},
        {32938, 1026}, {32899, 1027}, {32939, 1027}, {32900, 1028}, {32940, 1028},
        {32965, 1029}, {32942, 1029}, {33026, 1072}, {32960, 1072},
    };
    for (const auto& [command, request] : cases)
    {
        // Without clearing, the second command of a pair would find the first one's request still
        // in the log and count 2.
        m_online.Clear();
        EXPECT_TRUE(Run(command));
        EXPECT_EQ(m_online.Count(request), 1) << command;
    }
}

// Starts from the offline state SetUp leaves, then goes online and gives the monitors different
// answers so that each rule shows which one it follows.
TEST_F(SevaEditorRulesTest, MonitorRulesWithoutAndWithTheOnlineMode)
{
    for (UINT command : {CMD_ONLINE_GO_BACK, CMD_ONLINE_SCREEN_MONITOR_RIBBON, CMD_ONLINE_HOST_MONITOR})
    {
        // Offline, these rules actively clear the check mark: 0 means SetCheck was called, where
        // -1 would mean it was left alone.
        RecordingCmdUI ui = Update(command);
        EXPECT_EQ(ui.m_enabled, 0) << command;
        EXPECT_EQ(ui.m_checked, 0) << command;
    }
    // The second history keeps its check mark.
    EXPECT_EQ(Update(CMD_ONLINE_GO_BACK_2).m_checked, -1);
    EXPECT_EQ(Update(CMD_ONLINE_RESEND).m_enabled, 0);

    GoOnline();
    // Back and forward answer differently on purpose. The plain back item is disabled by this 0,
    // while CMD_ONLINE_GO_BACK_2 is enabled all the same, so it does not depend on this answer.
    m_online.Answer(WM_ONLINE_CAN_GO_BACK, 0);
    m_online.Answer(WM_ONLINE_CAN_GO_FORWARD, 1);
    // Visibility drives the check mark and not the enable state: the register monitor, answering
    // 1, is checked, and the word block monitor, answering 0, is unchecked.
    m_online.AnswerInt(WM_ONLINE_IS_REGISTER_MONITOR_VISIBLE, 1);
    m_online.AnswerInt(WM_ONLINE_IS_WORD_BLOCK_MONITOR_VISIBLE, 0);
    EXPECT_EQ(Update(CMD_ONLINE_GO_BACK_RIBBON).m_enabled, 0);
    EXPECT_EQ(Update(CMD_ONLINE_GO_BACK_2).m_enabled, 1);
    RecordingCmdUI registers = Update(CMD_ONLINE_REGISTER_MONITOR_RIBBON);
    EXPECT_EQ(registers.m_enabled, 1);
    EXPECT_EQ(registers.m_checked, 1);
    EXPECT_EQ(Update(CMD_ONLINE_WORD_BLOCK_MONITOR).m_checked, 0);
    EXPECT_EQ(Update(CMD_ONLINE_RESEND_RIBBON).m_enabled, 1);

    // The host monitor needs a first count of exactly one.
    m_online.AnswerInt(WM_ONLINE_IS_HOST_MONITOR_VISIBLE, 1);
    // Captured by reference below, so assigning it later changes the project manager's answer
    // without scripting it again.
    int32_t first = 2;
    // The count is returned through the pointer in wParam, which is why AnswerInt, writing through
    // lParam, cannot be used here.
    m_projectManager.Answer(WM_PM_GET_LINK_FLAG_AND_BASE,
                            [&first](WPARAM wParam, LPARAM)
                            {
                                *reinterpret_cast<int32_t*>(wParam) = first;
                                return LRESULT(1);
                            });
    // Online mode and a visible monitor are both in place, so the count of 2 is what disables the
    // item.
    EXPECT_EQ(Update(CMD_ONLINE_HOST_MONITOR_RIBBON).m_enabled, 0);
    first = 1;
    RecordingCmdUI host = Update(CMD_ONLINE_HOST_MONITOR_RIBBON);
    EXPECT_EQ(host.m_enabled, 1);
    EXPECT_EQ(host.m_checked, 1);
}

// Walks through three kinds of rule: first and last compare screen numbers, next and previous ask
// for a neighbour, and the screen list needs a screen count.
TEST_F(SevaEditorRulesTest, NavigationRulesCompareWithTheScreenShown)
{
    RecordingCmdUI offline = Update(CMD_ONLINE_FIRST_SCREEN);
    EXPECT_EQ(offline.m_enabled, 0);
    EXPECT_EQ(offline.m_checked, 0);
    RecordingCmdUI offlineList = Update(CMD_ONLINE_SCREEN_LIST);
    EXPECT_EQ(offlineList.m_enabled, 0);
    // Unlike the navigation items, the list item is disabled offline without its check mark being
    // touched.
    EXPECT_EQ(offlineList.m_checked, -1);

    GoOnline();
    m_frame.m_currentScreen = 5;
    // The screen keys are made up: 0x700 for the first screen, 0x800 for any other direction.
    m_projectManager.Answer(WM_PM_FIND_NEIGHBOUR_SCREEN, [](WPARAM direction, LPARAM)
                            { return direction == PM_NEIGHBOUR_FIRST ? LRESULT(0x700) : LRESULT(0x800); });
    // The screen number sits in the high word, so MAKELONG(0, 5) is 0x00050000. Key 0x700 thus
    // reads as screen 5 and any other key as screen 9.
    m_projectManager.Answer(WM_PM_GET_SCREEN_NUMBER_AND_KIND,
                            [](WPARAM screen, LPARAM packed)
                            {
                                *reinterpret_cast<uint32_t*>(packed) = screen == 0x700 ? MAKELONG(0, 5) : MAKELONG(0, 9);
                                return LRESULT(1);
                            });
    // The first screen is 5, the one already shown, so there is nowhere to go. The last is 9, so
    // that command stays available.
    EXPECT_EQ(Update(CMD_ONLINE_FIRST_SCREEN).m_enabled, 0);
    EXPECT_EQ(Update(CMD_ONLINE_LAST_SCREEN_RIBBON).m_enabled, 1);
    // No neighbour found: the item keeps its state.
    m_projectManager.Answer(WM_PM_FIND_NEIGHBOUR_SCREEN, 0);
    EXPECT_EQ(Update(CMD_ONLINE_LAST_SCREEN).m_enabled, -1);

    // Next and previous start from the screen shown, found by its number.
    m_projectManager.Answer(WM_PM_FIND_SCREEN, [](WPARAM number, LPARAM) { return number == 5 ? 0x500 : 0; });
    m_projectManager.Answer(WM_PM_FIND_NEIGHBOUR_SCREEN, [](WPARAM direction, LPARAM screen)
                            { return direction == PM_NEIGHBOUR_NEXT && screen == 0x500 ? 0x600 : 0; });
    EXPECT_EQ(Update(CMD_ONLINE_NEXT_SCREEN).m_enabled, 1);
    // Here a missing neighbour disables the item, whereas the first and last rules leave it
    // untouched.
    EXPECT_EQ(Update(CMD_ONLINE_PREVIOUS_SCREEN_RIBBON).m_enabled, 0);
    // A negative number makes the frame report that no screen is shown, and the rule then disables
    // and unchecks the item.
    m_frame.m_currentScreen = -1;
    RecordingCmdUI noScreen = Update(CMD_ONLINE_NEXT_SCREEN_RIBBON);
    EXPECT_EQ(noScreen.m_enabled, 0);
    EXPECT_EQ(noScreen.m_checked, 0);

    m_projectManager.AnswerInt(WM_PM_GET_SCREEN_COUNT, 2);
    EXPECT_EQ(Update(CMD_ONLINE_SCREEN_LIST).m_enabled, 1);
    // State 2 disables the list although the screen count is still 2, so being online in any
    // nonzero state is not enough.
    GoOnline(2);
    EXPECT_EQ(Update(CMD_ONLINE_SCREEN_LIST_RIBBON).m_enabled, 0);
}

// --- object files ----------------------------------------------------------------------------------------

TEST(ObjectFileName, TheExtensionIsAddedUnlessTheNameCarriesIt)
{
    // The extension counts in all-lower or all-upper case, and anywhere in the path: a folder
    // named parts.nmf is enough to leave the name alone. Mixed case such as .Nmf does not count
    // and gets .NMF added behind it.
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\parts\\valves", "C:\\parts\\valves.NMF"},
        {"C:\\parts\\valves.nmf", "C:\\parts\\valves.nmf"},
        {"C:\\parts\\valves.NMF", "C:\\parts\\valves.NMF"},
        {"C:\\parts.nmf\\valves", "C:\\parts.nmf\\valves"},
        {"C:\\parts\\valves.Nmf", "C:\\parts\\valves.Nmf.NMF"},
        {"C:\\parts\\valves.txt", "C:\\parts\\valves.txt.NMF"},
    };
    for (const auto& [chosen, expected] : cases)
        EXPECT_STREQ(WithObjectFileExtension(chosen), expected) << chosen;
}

// Runs the command twice, first cancelled and then with a name, and catches what reaches the
// serializer.
TEST_F(SevaEditorRulesTest, ExportWritesTheSelectionUnderTheChosenNameWithItsExtension)
{
    ShowDocument();
    Select({ObjectOfType(2, 1), ObjectOfType(5, 2)});
    FileDialogAnswerer dialogs;
    // Answers are queued before Run, because the dialog is modal and Run does not return until it
    // has been closed.
    dialogs.Cancel();
    Run(CMD_EXPORT_OBJECTS);
    EXPECT_EQ(m_serializer.Count(WM_SER_EXPORT_OBJECTS_FILE), 0);
    ASSERT_EQ(dialogs.Count(), 1u);
    // A copy, so the dialog of the second run cannot affect what is checked here.
    const FileDialogAnswerer::Dialog asked = dialogs.Dialogs()[0];
    EXPECT_FALSE(asked.open);
    // The save dialog itself asks before an existing file is overwritten.
    EXPECT_EQ(asked.flags, static_cast<DWORD>(OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_EXPLORER));
    EXPECT_EQ(asked.defaultExtension, "NMF");

    CString writtenName;
    int writtenCount = 0;
    // Name and count are taken out inside the handler, while the sender's record is sure to exist.
    m_serializer.Answer(WM_SER_EXPORT_OBJECTS_FILE,
                        [&](WPARAM wParam, LPARAM lParam)
                        {
                            writtenName = TextAt(wParam);
                            writtenCount =
                                reinterpret_cast<ScreenObjectRecord*>(lParam)->m_Objects.GetItemCount();
                            return LRESULT(1);
                        });
    dialogs.Choose("C:\\export\\valves");
    Run(CMD_EXPORT_OBJECTS);
    // The chosen name had no extension, so the serializer has to receive it with .NMF added.
    EXPECT_STREQ(writtenName, "C:\\export\\valves.NMF");
    EXPECT_EQ(writtenCount, 2);
}

// Changes one condition at a time between screen count and selection, so each disabled result has
// a single cause.
TEST_F(SevaEditorRulesTest, TheExportRuleNeedsScreensASelectionAndNoGroupOrCodeFourteen)
{
    ShowDocument();
    m_projectManager.AnswerInt(WM_PM_GET_SCREEN_COUNT, 1);
    EXPECT_EQ(Update(CMD_EXPORT_OBJECTS).m_enabled, 0); // nothing selected
    Select({ObjectOfType(2)});
    EXPECT_EQ(Update(CMD_EXPORT_OBJECTS).m_enabled, 1);
    EXPECT_EQ(Update(CMD_OBJECTS_TO_PICTURES).m_enabled, 1);
    // Select adds to the selection, which now holds types 2 and 14: one object of type 14 is
    // enough to disable the export.
    Select({ObjectOfType(14)});
    EXPECT_EQ(Update(CMD_EXPORT_OBJECTS).m_enabled, 0);
    m_document.GetSelection().RemoveAll();
    // The type 2 object between the two of type 15 does not rescue the selection; a single object
    // of a refused type rules it out.
    Select({ObjectOfType(15), ObjectOfType(2), ObjectOfType(15)});
    EXPECT_EQ(Update(CMD_OBJECTS_TO_PICTURES).m_enabled, 0);
    m_document.GetSelection().RemoveAll();
    Select({ObjectOfType(2)});
    // The selection is acceptable again, so the empty project alone disables the command.
    m_projectManager.AnswerInt(WM_PM_GET_SCREEN_COUNT, 0);
    EXPECT_EQ(Update(CMD_EXPORT_OBJECTS).m_enabled, 0);
}

// The first run is refused by the format check and must change nothing; the second goes through
// and shows where the objects end up.
TEST_F(SevaEditorRulesTest, ImportAppendsTheFilesObjectsToTheFirstLayerAndMarksThem)
{
    ShowDocument();
    // An object in section 1 beforehand, so the checks below can tell that the import fills
    // section 0 and leaves this one alone.
    m_document.InsertObjectCopy(CObjectGroupItem(ObjectOfType(2, 1), 0, ""), 1);
    FileDialogAnswerer dialogs;
    // Two identical answers, one for each run: the file is chosen before its format is checked, so
    // the refused run uses up a dialog as well.
    dialogs.Choose("C:\\export\\valves.NMF");
    dialogs.Choose("C:\\export\\valves.NMF");
    // With the format refused, the serializer must not be asked and the document must stay
    // unmodified.
    m_projectManager.Answer(WM_PM_CHECK_FILE_FORMAT, 0);
    Run(CMD_IMPORT_OBJECTS);
    ASSERT_EQ(dialogs.Count(), 1u);
    EXPECT_TRUE(dialogs.Dialogs()[0].open);
    EXPECT_EQ(dialogs.Dialogs()[0].flags, static_cast<DWORD>(OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_EXPLORER));
    EXPECT_EQ(m_serializer.Count(WM_SER_IMPORT_OBJECTS_FILE), 0);
    EXPECT_FALSE(m_document.IsModified());

    // Accepts just mode 4 with exactly the chosen path, so the import below also proves that both
    // were passed correctly.
    m_projectManager.Answer(
        WM_PM_CHECK_FILE_FORMAT, [](WPARAM mode, LPARAM lParam)
        { return mode == 4 && TextAt(static_cast<WPARAM>(lParam)) == "C:\\export\\valves.NMF"; });
    m_serializer.Answer(WM_SER_IMPORT_OBJECTS_FILE,
                        [](WPARAM, LPARAM lParam)
                        {
                            auto* record = reinterpret_cast<ScreenObjectRecord*>(lParam);
                            // Three entries with references 31, 0 and 42; the empty reference in
                            // the middle has to be dropped on the way into the document.
                            for (uint32_t reference : {ObjectOfType(3, 1), 0u, ObjectOfType(4, 2)})
                                record->m_Objects.InsertAt(new CObjectGroupItem(reference, 0, ""), 0, -1);
                            return LRESULT(1);
                        });
    Run(CMD_IMPORT_OBJECTS);
    CObjectGroupList* objects = m_document.GetObjectList();
    // Two of the three entries arrive, in file order: the one after the section's start is 42.
    ASSERT_EQ(objects->GetSectionSize(0), 2);
    CObjectGroupItem item;
    objects->GetAt(objects->GetSectionStart(0) + 1, item);
    EXPECT_EQ(item.GetReference(), ObjectOfType(4, 2));
    EXPECT_EQ(objects->GetSectionSize(1), 1);
    // The imported objects are marked through the screen-entities slot, with 1 in wParam.
    ASSERT_NE(m_entities.Find(WM_SE_MARK_OBJECTS_2), nullptr);
    EXPECT_EQ(m_entities.Find(WM_SE_MARK_OBJECTS_2)->wParam, 1u);
    EXPECT_TRUE(m_document.IsModified());
    // A single refresh for the whole import, and none from the refused run before it.
    EXPECT_EQ(m_frame.m_viewUpdates, 1);
}

// The zoom is a float in the frame but travels in wParam, so 2.5 has to arrive as 2, not rounded
// up to 3.
TEST_F(SevaEditorRulesTest, ObjectsGoToThePictureManagerWithTheZoomAsAnInteger)
{
    ShowDocument();
    Select({ObjectOfType(2)});
    m_frame.m_zoom = 2.5f;
    Run(CMD_OBJECTS_TO_PICTURES);
    ASSERT_NE(m_pictures.Find(WM_PIC_EXPORT_OBJECTS), nullptr);
    EXPECT_EQ(m_pictures.Find(WM_PIC_EXPORT_OBJECTS)->wParam, 2u);
}

// --- windows ---------------------------------------------------------------------------------------------

TEST_F(SevaEditorRulesTest, WindowListActivatesEveryScreenTheDialogReturns)
{
    // Their addresses travel in the list as DWORDs, which hold a whole pointer just in a 32-bit
    // process. Both objects have to live until Run returns.
    ScreenViewInfo first, second;
    first.m_ScreenKey = 41;
    second.m_ScreenKey = 42;
    m_dialogs.Answer(WM_DLGLOADER_RUN_DIALOG,
                     [&](WPARAM code, LPARAM lParam)
                     {
                         auto* list = reinterpret_cast<ScreenListRecord*>(lParam);
                         list->m_ChosenScreens.Add(static_cast<DWORD>(reinterpret_cast<uintptr_t>(&first)));
                         list->m_ChosenScreens.Add(static_cast<DWORD>(reinterpret_cast<uintptr_t>(&second)));
                         // Confirms just the expected dialog. Any other code is cancelled, so a
                         // wrong dialog would leave no screen activated.
                         return code == DLG_OPEN_SCREENS ? LRESULT(IDOK) : LRESULT(IDCANCEL);
                     });
    std::vector<WPARAM> activated;
    m_projectManager.Answer(WM_PM_ACTIVATE_SCREEN,
                            [&](WPARAM key, LPARAM lParam)
                            {
                                // Logs the keys in the order they are asked for, then hands back a
                                // real window handle for the command to work with.
                                activated.push_back(key);
                                *reinterpret_cast<HWND*>(lParam) = m_main.Handle();
                                return LRESULT(1);
                            });
    Run(CMD_WINDOW_LIST);
    EXPECT_EQ(m_projectManager.Count(WM_PM_LIST_BASE_AND_POPUP), 1);
    // Both chosen screens, by their m_ScreenKey and in the dialog's order.
    EXPECT_EQ(activated, (std::vector<WPARAM>{41, 42}));
}

// The rule is checked through the owner key in the document's screen record, the command itself
// through a real MDI window.
TEST_F(SevaEditorRulesTest, TheLibraryScreenIsClosedOnlyForALibraryScreen)
{
    ShowDocument();
    m_document.GetScreenRecord().m_OwnerKey = 77;
    // Key 77 alone belongs to a library screen, so changing the document's key to 78 flips the
    // rule without scripting a new answer.
    m_projectManager.Answer(WM_PM_IS_LIBRARY_SCREEN, [](WPARAM key, LPARAM) { return key == 77 ? 1 : 0; });
    EXPECT_EQ(Update(CMD_CLOSE_LIBRARY_SCREEN).m_enabled, 1);
    m_document.GetScreenRecord().m_OwnerKey = 78;
    EXPECT_EQ(Update(CMD_CLOSE_LIBRARY_SCREEN).m_enabled, 0);

    OpenScreenWindow();
    // The key is still 78 here: Run does not ask the update rule, so this checks just that the
    // command closes the active window.
    Run(CMD_CLOSE_LIBRARY_SCREEN);
    EXPECT_EQ(m_workspace->CountScreenWindows(), 0);
}

// Follows the title from the screen number over the screen's key to the text handed to the frame.
TEST_F(SevaEditorRulesTest, PreviewShowsTheScreenTitleAndSize)
{
    // Neither a screen window nor an active document exists yet.
    EXPECT_EQ(Update(CMD_PREVIEW).m_enabled, 0);
    OpenScreenWindow();
    ShowDocument();
    EXPECT_EQ(Update(CMD_PREVIEW).m_enabled, 1);
    m_frame.m_screenNumber = 3;
    // The title is asked by the screen's key, which its number finds: a number below the first key would
    // name one of the system's titles.
    constexpr LRESULT kScreenKey = 40;
    m_projectManager.Answer(WM_PM_FIND_SCREEN, [](WPARAM number, LPARAM) { return number == 3 ? kScreenKey : 0; });
    m_projectManager.Answer(WM_PM_GET_SCREEN_TITLE,
                            [](WPARAM key, LPARAM lParam)
                            {
                                // Any key other than 40 yields a question mark, so passing the
                                // number 3 instead of the key would show up in the title.
                                TextAt(static_cast<WPARAM>(lParam)) = key == kScreenKey ? "Pumps" : "?";
                                return LRESULT(1);
                            });
    Run(CMD_PREVIEW);
    // Without the string resources the title text itself stays empty.
    EXPECT_STREQ(m_frame.m_previewTitle, " - Pumps");
    // Compared by address: the frame has to be given the active document itself.
    EXPECT_EQ(m_frame.m_previewDocument, &m_document);
}

// The panes' answers decide both the item's state and whether the command has to look for a start
// screen.
TEST_F(SevaEditorRulesTest, StructureDiagramRuleAndCommandFollowThePanesOffer)
{
    // Captured by reference, so the assignments below change the panes' answers. Pane 2 gives
    // tree, any other pane gives list.
    LRESULT tree = 2, list = 0;
    m_main.Answer(WM_CORE_MAIN_FORWARD_TO_PANE, [&](WPARAM pane, LPARAM) { return pane == 2 ? tree : list; });
    m_projectManager.AnswerInt(WM_PM_GET_SCREEN_COUNT, 3);
    // An answer of 2 disables the item whichever pane gives it: first the tree with the list at 0,
    // then the list with the tree at 0. An answer of 1 from the list enables it.
    EXPECT_EQ(Update(CMD_STRUCTURE_DIAGRAM).m_enabled, 0);
    tree = 0;
    list = 2;
    EXPECT_EQ(Update(CMD_STRUCTURE_DIAGRAM).m_enabled, 0);
    list = 1;
    EXPECT_EQ(Update(CMD_STRUCTURE_DIAGRAM).m_enabled, 1);

    // The list still offers a screen with 1, so the command opens the diagram without asking for
    // the start screen, as the zero count below shows.
    Run(CMD_STRUCTURE_DIAGRAM);
    EXPECT_EQ(m_core.Count(WM_CORE_OPEN_STRUCTURE_DIAGRAM), 1);
    EXPECT_EQ(m_core.Count(WM_CORE_STRUCTURE_DIAGRAM_REQUEST), 1);
    EXPECT_EQ(m_core.Count(WM_CORE_GET_STRUCTURE_DIAGRAM), 1);
    EXPECT_EQ(m_projectManager.Count(WM_PM_GET_START_SCREEN), 0);
}

// Neither pane offers a screen: the project's start screen, the first free screen only when the
// project's start screen does not exist, and nothing to open without either.
TEST_F(SevaEditorRulesTest, StructureDiagramOpensOnTheProjectsStartScreenFirst)
{
    // Both panes answer 0, which sends the command on to the project's own start screen.
    m_main.Answer(WM_CORE_MAIN_FORWARD_TO_PANE, 0);
    // This and freeScreen are captured by reference and changed between the runs, so one set of
    // handlers serves all three cases.
    uint16_t startScreen = 5;
    LRESULT freeScreen = 1;
    m_projectManager.Answer(WM_PM_GET_PROJECT_SETTINGS,
                            [&](WPARAM, LPARAM lParam)
                            {
                                reinterpret_cast<ProjectSettings*>(lParam)->m_StartScreenNumber = startScreen;
                                return LRESULT(1);
                            });
    // Screen 5 is the only one the project has, under key 0x500, and it is found just when asked
    // with kind 0.
    m_projectManager.Answer(WM_PM_FIND_SCREEN,
                            [](WPARAM number, LPARAM kind) { return number == 5 && kind == 0 ? 0x500 : 0; });
    m_projectManager.Answer(WM_PM_GET_SCREEN_RECORD,
                            [](WPARAM screen, LPARAM lParam)
                            {
                                // Turns the made-up key back into its number: 0x500 >> 8 is 5.
                                reinterpret_cast<ScreenFileRequest*>(lParam)->ScreenNumber() =
                                    static_cast<int32_t>(screen >> 8);
                                return LRESULT(1);
                            });
    m_projectManager.Answer(WM_PM_GET_START_SCREEN,
                            [&](WPARAM, LPARAM lParam)
                            {
                                // Number 2 differs from both start screens used here, 5 and 6, so
                                // a 2 among the diagram's screens can only have come from this
                                // answer.
                                reinterpret_cast<ScreenFileRequest*>(lParam)->ScreenNumber() = 2;
                                return freeScreen;
                            });
    std::vector<int32_t> diagramScreens;
    m_core.Answer(WM_CORE_STRUCTURE_DIAGRAM_REQUEST,
                  [&](WPARAM, LPARAM lParam)
                  {
                      // The number is copied during the call, since the request belongs to the
                      // sender.
                      diagramScreens.push_back(reinterpret_cast<ScreenFileRequest*>(lParam)->ScreenNumber());
                      return LRESULT(1);
                  });

    Run(CMD_STRUCTURE_DIAGRAM);
    // Screen 5 exists, so the first free screen must not even be asked for.
    EXPECT_EQ(m_projectManager.Count(WM_PM_GET_START_SCREEN), 0);
    startScreen = 6; // a start screen the project does not have
    Run(CMD_STRUCTURE_DIAGRAM);
    EXPECT_EQ(m_projectManager.Count(WM_PM_GET_START_SCREEN), 1);
    // The first run opens on 5. In the second, 6 is not found, so the free screen 2 is used.
    EXPECT_EQ((std::vector<int32_t>{5, 2}), diagramScreens);
    EXPECT_EQ(m_core.Count(WM_CORE_OPEN_STRUCTURE_DIAGRAM), 2);

    // Start screen 6 is still missing and now there is no free screen either, so the count of
    // opened diagrams stays at 2.
    freeScreen = 0;
    Run(CMD_STRUCTURE_DIAGRAM);
    EXPECT_EQ(m_core.Count(WM_CORE_OPEN_STRUCTURE_DIAGRAM), 2);
    EXPECT_EQ(m_core.Count(WM_CORE_GET_STRUCTURE_DIAGRAM), 3); // the frame is shown when there is one
}

// --- device list and user settings ------------------------------------------------------------------------

// The Seva core leaves out the devices of address kinds 2 and 3, the Rask core those of kind 3; an
// older core lists every device and asks no device's kind.
TEST_F(SevaEditorRulesTest, DeviceListLeavesOutTheSeriesAddressKinds)
{
    // Fills each request with four devices numbered 1 to 4. The number doubles as the address
    // kind, so the kinds listed can be read straight from the device numbers.
    m_devices.Answer(WM_DM_FILL_BROWSER_REQUEST,
                     [](WPARAM, LPARAM lParam)
                     {
                         auto* request = reinterpret_cast<DeviceBrowserRequest*>(lParam);
                         for (uint8_t kind : {1, 2, 3, 4})
                         {
                             auto* entry = new DeviceListEntry;
                             entry->m_DeviceNumber = kind;
                             request->m_Devices.Add(TakeOwnership(entry));
                         }
                         return LRESULT(1);
                     });
    // Answers with the number it was asked about: device 3 has address kind 3.
    m_devices.Answer(WM_DM_GET_DEVICE_ADDRESS_KIND,
                     [](WPARAM kind, LPARAM lParam)
                     {
                         *reinterpret_cast<int32_t*>(lParam) = static_cast<int32_t>(kind);
                         return LRESULT(1);
                     });
    // The project manager answers 0 for its setting, so the notation handed to the dialog has to
    // be the 9 the core reports.
    m_projectManager.Answer(WM_PM_GET_PROJECT_SETTING_A, 0);
    m_core.AnswerInt(WM_CORE_GET_HOST_PROTOCOL_CODE, 9);
    std::vector<int> listedKinds;
    uint32_t settingA = 0;
    m_dialogs.Answer(WM_DLGLOADER_RUN_DIALOG,
                     [&](WPARAM code, LPARAM lParam)
                     {
                         EXPECT_EQ(code, static_cast<WPARAM>(DLG_ADDRESS_CHANGE));
                         auto* change = reinterpret_cast<AddressChangeRequest*>(lParam);
                         settingA = static_cast<uint32_t>(change->m_Notation);
                         // The numbers are collected while the dialog is open, because the request
                         // and its list belong to the command.
                         for (int index = 0; index < change->m_Devices.GetSize(); ++index)
                             listedKinds.push_back(
                                 static_cast<DeviceListEntry*>(change->m_Devices[index])->m_DeviceNumber);
                         return LRESULT(IDOK);
                     });
    const struct
    {
        const SeriesTable& (*table)();
        std::vector<int> listed;
        // Tells a series that filters from one that does not: 4 means one question per device, 0
        // that none was asked.
        int kindsAsked;
    } cases[] = {{&SevaSeries, {1, 4}, 4}, {&RaskSeries, {1, 2, 4}, 4}, {&LobiSeries, {1, 2, 3, 4}, 0}};
    for (const auto& c : cases)
    {
        // Sets the series for one pass of the loop; being a local of the loop body, it is gone
        // before the next table is chosen.
        CoreSeriesScope series(c.table());
        listedKinds.clear();
        // Clears the log alone; the scripted device answers stay, so each series starts from the
        // same four devices.
        m_devices.Clear();
        Run(CMD_DEVICE_LIST);
        EXPECT_EQ(listedKinds, c.listed) << CoreSeries().name;
        EXPECT_EQ(m_devices.Count(WM_DM_GET_DEVICE_ADDRESS_KIND), c.kindsAsked) << CoreSeries().name;
        EXPECT_EQ(settingA, 9u);
    }
    EXPECT_EQ(Update(CMD_DEVICE_LIST).m_enabled, 1);
}

// Runs the command three times: cancelled, accepted with changes and accepted unchanged, checking
// each time who is told.
TEST_F(SevaEditorRulesTest, UserSettingsAreTakenOverOnOkAndTheirConsumersTold)
{
    ShowDocument();
    ProjectFlagsSetting& settings = m_workspace->UserSettingsRecord();
    // The dialog writes 30 into the record it is given and then cancels, so the workspace's own
    // value shows whether that record was a copy.
    m_dialogs.Answer(WM_DLGLOADER_RUN_DIALOG,
                     [](WPARAM code, LPARAM lParam)
                     {
                         auto* edited = reinterpret_cast<ProjectFlagsSetting*>(lParam);
                         EXPECT_EQ(code, static_cast<WPARAM>(DLG_USER_SETTINGS_PSHEET));
                         EXPECT_EQ(edited->m_OrderedIndex.m_field3, 7); // the frame's layout
                         edited->m_AutoSaveInterval = 30;                         // auto-save interval
                         return LRESULT(IDCANCEL);
                     });
    Run(CMD_USER_SETTINGS);
    // Still the default of 15: an edit that is cancelled must not reach the workspace.
    EXPECT_EQ(settings.m_AutoSaveInterval, 15u);
    EXPECT_EQ(m_online.Count(WM_ONLINE_SETTINGS_CHANGED), 0);
    // The views are refreshed once even after Cancel, and the count of 2 further down builds on
    // this one.
    EXPECT_EQ(m_frame.m_viewUpdates, 1);

    // Accepted with only the screen-list word changed: the list refreshes, the layout stays.
    m_dialogs.Answer(WM_DLGLOADER_RUN_DIALOG,
                     [](WPARAM, LPARAM lParam)
                     {
                         auto* edited = reinterpret_cast<ProjectFlagsSetting*>(lParam);
                         edited->m_AutoSaveInterval = 30;
                         // XOR flips the word whatever its default is, so it is sure to differ
                         // from the stored one.
                         edited->m_OrderedIndex.m_ShowImageName ^= 1;
                         return LRESULT(IDOK);
                     });
    Run(CMD_USER_SETTINGS);
    EXPECT_EQ(settings.m_AutoSaveInterval, 30u);
    // The layout filled in by the frame comes along with the accepted record.
    EXPECT_EQ(settings.m_OrderedIndex.m_field3, 7);
    EXPECT_EQ(m_online.Count(WM_ONLINE_SETTINGS_CHANGED), 1);
    EXPECT_EQ(m_projectManager.Count(WM_PM_REFRESH_SCREEN_LIST), 1);
    EXPECT_EQ(m_main.Count(WM_CORE_MAIN_REFRESH_PANES), 1);
    // The timer is stopped once and started once, so it does not go on running with the old
    // interval of 15. The counts do not check which comes first.
    EXPECT_EQ(m_main.Count(WM_CORE_MAIN_STOP_AUTOSAVE_TIMER), 1);
    EXPECT_EQ(m_main.Count(WM_CORE_MAIN_START_AUTOSAVE_TIMER), 1);
    EXPECT_EQ(m_main.Count(WM_CORE_MAIN_SET_RIBBON_NUMBER), 1);
    EXPECT_EQ(m_frame.m_appliedSettings, (std::vector<int>{1}));
    EXPECT_EQ(m_frame.m_viewUpdates, 2);
    // The word changed is part of the view layout, which the frame is told about too.
    EXPECT_EQ(m_main.Count(WM_CORE_MAIN_NOTIFY_TEXT_VIEW), 1);

    // Accepted unchanged: no layout or list notice.
    m_main.Clear();
    m_projectManager.Clear();
    // A fixed answer leaves the dialog's record as it was, so old and new settings are equal
    // although the user confirmed.
    m_dialogs.Answer(WM_DLGLOADER_RUN_DIALOG, IDOK);
    Run(CMD_USER_SETTINGS);
    EXPECT_EQ(m_main.Count(WM_CORE_MAIN_NOTIFY_PART_PANE), 0);
    EXPECT_EQ(m_projectManager.Count(WM_PM_REFRESH_SCREEN_LIST), 0);
}

// --- rules that ask the components or the workspace ----------------------------------------------------

TEST_F(SevaEditorRulesTest, ProjectCommandsAreDisabledForALaunchedStart)
{
    // The first pass, before the flag is set, shows that these commands are enabled by default and
    // that the second result comes from the flag.
    for (UINT command : {32865u, 59417u, 35120u, 35121u, 32968u})
        EXPECT_EQ(Update(command).m_enabled, 1) << command;
    // The accessor gives a reference, so the test can set the workspace's flag directly.
    m_workspace->LaunchedFlag() = 1;
    for (UINT command : {32865u, 59417u, 35120u, 35121u, 32968u})
        EXPECT_EQ(Update(command).m_enabled, 0) << command;
}

// Each rule here hangs on one component's answer, so changing that answer alone has to flip the
// item.
TEST_F(SevaEditorRulesTest, RulesThatAskOneComponent)
{
    // Captured by reference: 3 disables the communication settings, and changing it to 2 enables
    // them.
    uint32_t communicateWith = 3;
    m_core.Answer(WM_CORE_LOAD_COMM_SETTINGS,
                  [&](WPARAM, LPARAM lParam)
                  {
                      reinterpret_cast<CommunicationSettings*>(lParam)->m_CommunicateWith = communicateWith;
                      return LRESULT(1);
                  });
    EXPECT_EQ(Update(CMD_COMMUNICATION_SETTINGS).m_enabled, 0);
    communicateWith = 2;
    EXPECT_EQ(Update(CMD_COMMUNICATION_SETTINGS).m_enabled, 1);

    // This rule runs the other way round from the monitor commands: enabled offline, disabled
    // online.
    EXPECT_EQ(Update(CMD_DEVICE_COMM_3).m_enabled, 1);
    GoOnline();
    EXPECT_EQ(Update(CMD_DEVICE_COMM_3).m_enabled, 0);

    // Needs a scripted 0, because an unscripted message is answered with 1.
    m_security.Answer(WM_SEC_IS_ACTIVE, 0);
    EXPECT_EQ(Update(CMD_SECURITY_SETTINGS).m_enabled, 0);
    // Says yes to edit 122 alone, so the two results below show that the second command asks with
    // 122 and the first with some other number.
    m_messages.Answer(WM_MSGM_CAN_STEP_LANGUAGE, [](WPARAM edit, LPARAM) { return edit == 122 ? 1 : 0; });
    EXPECT_EQ(Update(CMD_APPLY_MESSAGE_EDIT_1).m_enabled, 0);
    EXPECT_EQ(Update(CMD_APPLY_MESSAGE_EDIT_2).m_enabled, 1);
    // -1 means that the state was left alone, which differs from being disabled.
    EXPECT_EQ(Update(CMD_OPEN_SCREENS).m_enabled, -1);
    EXPECT_EQ(Update(CMD_ALWAYS_ENABLED_32878).m_enabled, 1);
}

// The count depends on the letter passed in wParam, so an enabled item reveals which letter its
// rule asked with.
TEST_F(SevaEditorRulesTest, ScreenCountRulesAskTheirLetter)
{
    // Two screens under 84 and none under any other letter: just 25305 and 25306 become enabled.
    m_projectManager.Answer(WM_PM_GET_SCREEN_COUNT,
                            [](WPARAM letter, LPARAM lParam)
                            {
                                *reinterpret_cast<int32_t*>(lParam) = letter == 84 ? 2 : 0;
                                return LRESULT(1);
                            });
    const std::pair<UINT, int> cases[] = {{25303, 0}, {25304, 0}, {32956, 0},
                                          {25305, 1}, {25306, 1}, {59405, 0}};
    for (const auto& [command, enabled] : cases)
        EXPECT_EQ(Update(command).m_enabled, enabled) << command;
    // Now one screen under 83 alone, which enables 59405; under 84 it had been disabled.
    m_projectManager.Answer(WM_PM_GET_SCREEN_COUNT,
                            [](WPARAM letter, LPARAM lParam)
                            {
                                *reinterpret_cast<int32_t*>(lParam) = letter == 83 ? 1 : 0;
                                return LRESULT(1);
                            });
    EXPECT_EQ(Update(59405).m_enabled, 1);
}

// Uses real files in the host's folder, since the rule depends on what lies there.
TEST_F(SevaEditorRulesTest, CompareAgainNeedsAComparisonFileInTheHubsFolder)
{
    std::string folder = m_host.Folder() + "COMPARE";
    CreateDirectoryA(folder.c_str(), nullptr);
    BOOL hubHasFolder = FALSE;
    m_host.SetHubExtra(
        [&](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            // Answers 0 until hubHasFolder is set, so the first check sees a hub without a
            // comparison folder.
            if (message != WM_HUB_GET_COMPARE_FOLDER || !hubHasFolder)
                return 0;
            TextAt(static_cast<WPARAM>(lParam)) = folder.c_str();
            return 1;
        });
    // The project database names the screen files as our projects keep them.
    m_host.Register(SLOT_PROJECT_DB, m_projectDb.Window());
    m_projectDb.Answer(WM_PDB_GET_SCREEN_EXTENSION,
                       [](WPARAM, LPARAM lParam)
                       {
                           *reinterpret_cast<CString*>(lParam) = "SCS";
                           return LRESULT(1);
                       });
    // Kind 0 gives the prefix B and any other kind W. Together with the extension, that makes
    // B0001.SCS and W0003.SCS screen files, while X0001.SCS has a prefix that does not match.
    m_projectDb.Answer(WM_PDB_GET_KIND_TEXT,
                       [](WPARAM kind, LPARAM lParam)
                       {
                           *reinterpret_cast<CString*>(lParam) = kind == 0 ? "B" : "W";
                           return LRESULT(1);
                       });
    // Without a folder the item is left alone; with a folder that is still empty it is disabled.
    EXPECT_EQ(Update(CMD_COMPARE_AGAIN).m_enabled, -1);
    hubHasFolder = TRUE;
    EXPECT_EQ(Update(CMD_COMPARE_AGAIN).m_enabled, 0);
    // Each comparison file alone in the folder: a file of another kind does not count.
    const std::pair<const char*, int> files[] = {
        {"Project.o2f", 1}, {"B0001.SCS", 1}, {"W0003.SCS", 1}, {"Project.DAT", 0}, {"X0001.SCS", 0}};
    for (const auto& [name, enabled] : files)
    {
        const std::string path = folder + "\\" + name;
        WriteTextFile(path, "x");
        EXPECT_EQ(Update(CMD_COMPARE_AGAIN).m_enabled, enabled) << name;
        // Removed before the next pass, or a matching file would keep the item enabled for the
        // names that must not count.
        DeleteFileA(path.c_str());
    }
}

// Updates the same item three times, once before the tag editor runs and twice after, and counts
// what reaches the hub.
TEST_F(SevaEditorRulesTest, TheRunningTagEditorIsAnnouncedOnce)
{
    EXPECT_EQ(Update(CMD_TAG_EDITOR_ADDRESS_HELP).m_enabled, 0);
    // The hub hook reads this field at each request, so the next update sees the editor running.
    m_tagEditorStarted = 1;
    EXPECT_EQ(Update(CMD_TAG_EDITOR_ADDRESS_HELP).m_enabled, 1);
    EXPECT_EQ(Update(CMD_TAG_EDITOR_ADDRESS_HELP).m_enabled, 1);
    // Two updates saw the running editor, but one announcement went out.
    EXPECT_EQ(m_tagFileAnnouncements, 1);
    // The workspace's flag is set along with the announcement, so its state can be read apart from
    // the hub's count.
    EXPECT_EQ(m_workspace->TagEditorSettingsReloadedFlag(), 1);
}

// Here the update rule is checked by what it sends: it fetches the library screens and passes
// their file names to the main window.
TEST_F(SevaEditorRulesTest, TheLibraryScreenListGoesToTheFrameFromItsLastEntry)
{
    ScreenViewInfo first, second;
    first.m_FileName = "Lib A";
    second.m_FileName = "Lib B";
    m_projectManager.Answer(WM_PM_LIST_SCREENS_OF_LIST_4,
                            [&](WPARAM, LPARAM lParam)
                            {
                                auto* list = reinterpret_cast<ScreenListRecord*>(lParam);
                                list->m_Screens.Add(static_cast<DWORD>(reinterpret_cast<uintptr_t>(&first)));
                                list->m_Screens.Add(static_cast<DWORD>(reinterpret_cast<uintptr_t>(&second)));
                                return LRESULT(1);
                            });
    CStringArray shown;
    m_main.Answer(WM_CORE_MAIN_NOP_6064,
                  [&](WPARAM, LPARAM lParam)
                  {
                      // Copied during the call, because the array belongs to the sender.
                      shown.Copy(*reinterpret_cast<CStringArray*>(lParam));
                      return LRESULT(1);
                  });
    // The item's own state is not touched; filling the list is the effect looked for.
    EXPECT_EQ(Update(CMD_IMPORT_LIBRARY_SCREEN).m_enabled, -1);
    ASSERT_EQ(shown.GetSize(), 2);
    // The project manager listed Lib A before Lib B, so the names have to arrive in reverse.
    EXPECT_STREQ(shown[0], "Lib B");
    EXPECT_STREQ(shown[1], "Lib A");
}
} // namespace
