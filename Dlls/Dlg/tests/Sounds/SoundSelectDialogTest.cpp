// The sound selection of a part (code 108) and of a screen (code 109) through the installed library:
// the lists from the numbered lists of the user manager (a recording window in its slot), the one-sound
// kinds, a mixed screen number, the manager's own choice, a library screen's names, and what OK takes.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaChannelDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "Records/Project/AddressListSetting.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SlotTable.h"
#include "SmallDialogsFixture.h"

namespace
{
constexpr uint32_t kScreen = 0x30005;

class SoundSelectDialogTest : public SmallDialogsFixture
{
protected:
    void SetUp() override
    {
        SmallDialogsFixture::SetUp();
        m_users.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message == WM_SEC_GET_SECURITY_RECORD)
                {
                    auto* record = reinterpret_cast<AddressListSetting*>(lParam);
                    for (const auto& sound :
                         std::vector<std::pair<int16_t, const char*>>{{4, "Chime"}, {5, ""}, {21, "Horn"}})
                    {
                        auto* entry = new IndexedNameSetting;
                        entry->m_Index = sound.first;
                        entry->m_Name = sound.second;
                        record->m_Names.Add(TakeOwnership(entry));
                    }
                    return 1;
                }
                if (message == WM_UM_GET_LIST_TEXT && wParam == ((30u << 16) | (kScreen & 0xFFFF)))
                    *reinterpret_cast<CString*>(lParam) = "Library bell";
                if (message == WM_SEC_GET_GROUP_NUMBER)
                {
                    *reinterpret_cast<int32_t*>(lParam) =
                        *reinterpret_cast<CString*>(wParam) == "Horn" ? 44 : 0;
                    return 1;
                }
                if (message == WM_UM_EDIT_GROUPS)
                {
                    auto* request = reinterpret_cast<AddressListSetting*>(lParam);
                    m_chooseRequests.push_back(std::to_string(request->m_ListFlag5) + ":" +
                                               std::string(request->m_GroupChoiceName));
                    request->m_GroupChoiceNumber = m_chosenNumber;
                    return 1;
                }
                return 0;
            });
        m_projectManager.SetScript([this](UINT message, WPARAM, LPARAM) -> LRESULT
                                   { return message == WM_PM_IS_LIBRARY_SCREEN && m_libraryScreen ? 1 : 0; });
        s_process->Table().RegisterSlot(SLOT_USER_MANAGER, m_users.Handle());
    }
    void TearDown() override
    {
        s_process->Table().RegisterSlot(SLOT_USER_MANAGER, nullptr);
        SmallDialogsFixture::TearDown();
    }

    static std::string Selected(HWND dialog, int combo)
    {
        const int selection = static_cast<int>(::SendDlgItemMessageA(dialog, combo, CB_GETCURSEL, 0, 0));
        if (selection < 0)
            return "(none)";
        char text[64] = {};
        ::SendDlgItemMessageA(dialog, combo, CB_GETLBTEXT, selection, reinterpret_cast<LPARAM>(text));
        return text;
    }
    static void Choose(HWND dialog, int combo, int item)
    {
        ::SendDlgItemMessageA(dialog, combo, CB_SETCURSEL, item, 0);
        ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(combo, CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(::GetDlgItem(dialog, combo)));
    }

    RecordingWindow m_users;
    bool m_libraryScreen = false;
    int32_t m_chosenNumber = 0;
    std::vector<std::string> m_chooseRequests;
};

PartsRecord Part(int32_t type, uint32_t first, uint32_t second)
{
    PartsRecord part;
    part.m_TypeCode = type;
    part.m_OwnerKey = kScreen;
    part.m_FirstUserGroup = first;
    part.m_SecondUserGroup = second;
    return part;
}

// A button has two lists, a lamp one; the none entry, then the named lists; a number no list holds
// selects nothing. OK takes the selections.
TEST_F(SoundSelectDialogTest, APartShowsItsListsAndOkTakesTheSelections)
{
    PartsRecord button = Part(501, 21, 9);
    std::string first, second, label;
    int items = 0;
    bool secondShown = false;
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            HWND window = dialog.GetSafeHwnd();
            first = Selected(window, IDC_SOUNDSEL_FIRST);
            second = Selected(window, IDC_SOUNDSEL_SECOND);
            label = Text(window, IDC_SOUNDSEL_FIRST_LABEL);
            items = static_cast<int>(::SendDlgItemMessageA(window, IDC_SOUNDSEL_FIRST, CB_GETCOUNT, 0, 0));
            secondShown =
                ::IsWindowVisible(::GetDlgItem(window, IDC_SOUNDSEL_SECOND)) != FALSE ||
                (::GetWindowLongA(::GetDlgItem(window, IDC_SOUNDSEL_SECOND), GWL_STYLE) & WS_VISIBLE) != 0;
            Choose(window, IDC_SOUNDSEL_SECOND, 1); // Chime
            Click(window, IDOK);
        });
    ASSERT_EQ(Run(DLG_SOUND_SELECT, &button), IDOK);
    EXPECT_EQ(first, "Horn");
    EXPECT_EQ(second, "(none)");
    EXPECT_EQ(label, Ui(TXT_UI_SOUND_SELECT_FIRST_LABEL));
    EXPECT_EQ(items, 3); // none, Chime, Horn: the entry without a name is left out
    EXPECT_TRUE(secondShown);
    EXPECT_EQ(button.m_FirstUserGroup, 21u);
    EXPECT_EQ(button.m_SecondUserGroup, 4u);

    PartsRecord lamp = Part(509, 0, 4);
    bool lampSecondShown = true;
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            HWND window = dialog.GetSafeHwnd();
            first = Selected(window, IDC_SOUNDSEL_FIRST);
            lampSecondShown =
                (::GetWindowLongA(::GetDlgItem(window, IDC_SOUNDSEL_SECOND), GWL_STYLE) & WS_VISIBLE) != 0;
            Click(window, IDOK);
        });
    ASSERT_EQ(Run(DLG_SOUND_SELECT, &lamp), IDOK);
    EXPECT_EQ(first, Ui(TXT_UI_NO_USER_GROUP));
    EXPECT_FALSE(lampSecondShown);
    EXPECT_EQ(lamp.m_SecondUserGroup, 0u);
}

// The older builds choose the groups at 108 and 109 with the same dialog: a part of kind 534 one group
// (its second stored as 0), a part standing for several objects its first group only (the second
// disabled and kept), a screen one group.
TEST_F(SoundSelectDialogTest, EveryBuildChoosesTheGroupsOfPartsAndScreens)
{
    for (const char* library : {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll", "Cimo\\CimoDlg.dll"})
    {
        const auto secondControls = [](HWND window)
        {
            const LONG style = ::GetWindowLongA(::GetDlgItem(window, IDC_SOUNDSEL_SECOND), GWL_STYLE);
            return std::make_pair((style & WS_VISIBLE) != 0, (style & WS_DISABLED) == 0);
        };
        std::pair<bool, bool> shownEnabled;
        PartsRecord oneGroup = Part(534, 21, 4);
        m_driver.Queue(
            [&](CDialog& dialog)
            {
                shownEnabled = secondControls(dialog.GetSafeHwnd());
                Click(dialog.GetSafeHwnd(), IDOK);
            });
        ASSERT_EQ(RunInSeries(library, DLG_SOUND_SELECT, &oneGroup), IDOK) << library;
        EXPECT_FALSE(shownEnabled.first) << library;
        EXPECT_EQ(oneGroup.m_FirstUserGroup, 21u) << library;
        EXPECT_EQ(oneGroup.m_SecondUserGroup, 0u) << library;

        PartsRecord several = Part(501, 21, 9);
        several.m_MultiObjectFlag = 1;
        m_driver.Queue(
            [&](CDialog& dialog)
            {
                shownEnabled = secondControls(dialog.GetSafeHwnd());
                Choose(dialog.GetSafeHwnd(), IDC_SOUNDSEL_FIRST, 1); // Chime
                Click(dialog.GetSafeHwnd(), IDOK);
            });
        ASSERT_EQ(RunInSeries(library, DLG_SOUND_SELECT, &several), IDOK) << library;
        EXPECT_TRUE(shownEnabled.first) << library;
        EXPECT_FALSE(shownEnabled.second) << library;
        EXPECT_EQ(several.m_FirstUserGroup, 4u) << library;
        EXPECT_EQ(several.m_SecondUserGroup, 9u) << library;

        ScreenFileRequest screens;
        m_driver.Queue(
            [&](CDialog& dialog)
            {
                shownEnabled = secondControls(dialog.GetSafeHwnd());
                Choose(dialog.GetSafeHwnd(), IDC_SOUNDSEL_FIRST, 2); // Horn
                Click(dialog.GetSafeHwnd(), IDOK);
            });
        ASSERT_EQ(RunInSeries(library, DLG_SOUND_SELECT_FOR_SCREENS, &screens), IDOK) << library;
        EXPECT_FALSE(shownEnabled.first) << library;
        EXPECT_EQ(screens.m_SecurityGroup, 21u) << library;
    }
}

// Several screens that differ (-1) show no selection and stay so through OK; a selection writes at once,
// and Cancel keeps what it wrote.
TEST_F(SoundSelectDialogTest, AMixedScreenNumberStaysUntilTheUserChooses)
{
    ScreenFileRequest screens;
    screens.m_SecurityGroup = static_cast<uint32_t>(-1);
    std::string shown;
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            shown = Selected(dialog.GetSafeHwnd(), IDC_SOUNDSEL_FIRST);
            Click(dialog.GetSafeHwnd(), IDOK);
        });
    ASSERT_EQ(Run(DLG_SOUND_SELECT_FOR_SCREENS, &screens), IDOK);
    EXPECT_EQ(shown, "(none)");
    EXPECT_EQ(screens.m_SecurityGroup, static_cast<uint32_t>(-1));

    bool secondShown = true;
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            HWND window = dialog.GetSafeHwnd();
            secondShown =
                (::GetWindowLongA(::GetDlgItem(window, IDC_SOUNDSEL_SECOND), GWL_STYLE) & WS_VISIBLE) != 0;
            Choose(window, IDC_SOUNDSEL_FIRST, 2); // Horn
            Click(window, IDCANCEL);
        });
    EXPECT_EQ(Run(DLG_SOUND_SELECT_FOR_SCREENS, &screens), IDCANCEL);
    EXPECT_FALSE(secondShown);
    EXPECT_EQ(screens.m_SecurityGroup, 21u);
}

// The manager's choice starts from the selected text with request 163; a number below 1 is no sound.
TEST_F(SoundSelectDialogTest, TheManagersChoiceSetsTheNumberAndBelowOneIsNoSound)
{
    PartsRecord button = Part(501, 4, 21);
    std::string afterChoice;
    m_chosenNumber = 21;
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            HWND window = dialog.GetSafeHwnd();
            ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_SOUNDSEL_FIRST_CHOOSE, BN_CLICKED),
                           reinterpret_cast<LPARAM>(::GetDlgItem(window, IDC_SOUNDSEL_FIRST_CHOOSE)));
            afterChoice = Selected(window, IDC_SOUNDSEL_FIRST);
            m_chosenNumber = -3;
            ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_SOUNDSEL_SECOND_CHOOSE, BN_CLICKED),
                           reinterpret_cast<LPARAM>(::GetDlgItem(window, IDC_SOUNDSEL_SECOND_CHOOSE)));
            Click(window, IDCANCEL);
        });
    Run(DLG_SOUND_SELECT, &button);
    EXPECT_EQ(afterChoice, "Horn");
    EXPECT_EQ(m_chooseRequests, (std::vector<std::string>{"163:Chime", "163:Horn"}));
    EXPECT_EQ(button.m_FirstUserGroup, 21u);
    EXPECT_EQ(button.m_SecondUserGroup, 0u);
}

// On a library screen a list of its own (above 15) shows the library's name, inside the bracket, and
// OK asks the numbers of the selected names.
TEST_F(SoundSelectDialogTest, ALibraryScreenShowsItsOwnNamesAndAsksTheNumbers)
{
    m_libraryScreen = true;
    PartsRecord button = Part(501, 30, 21);
    m_driver.Queue(DialogDriver::Press(IDOK));
    ASSERT_EQ(Run(DLG_SOUND_SELECT, &button), IDOK);
    // both numbers above 15 have their names asked by number and screen
    EXPECT_EQ(m_users.WParamsOf(WM_UM_GET_LIST_TEXT),
              (std::vector<WPARAM>{(30u << 16) | (kScreen & 0xFFFF), (21u << 16) | (kScreen & 0xFFFF)}));
    EXPECT_GE(m_users.Count(WM_UM_BEGIN_LIBRARY_SCREEN), 1);
    EXPECT_EQ(m_users.Count(WM_UM_BEGIN_LIBRARY_SCREEN), m_users.Count(WM_UM_END_LIBRARY_SCREEN));
    // the second list's "Horn" is 44 on the library screen; the first had no selection and stays
    EXPECT_EQ(button.m_SecondUserGroup, 44u);
    EXPECT_EQ(button.m_FirstUserGroup, 30u);
}
} // namespace
