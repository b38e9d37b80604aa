// The user settings sheet (code 88) through the library's dispatcher: the Edit page's modes,
// increments and switches as the project and device managers allow them, the workspace settings run
// from it (the loader double hands code 103 to the same library), the General page's folders,
// automatic saving and font list, and what OK and Cancel leave in the record.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <cstring>
#include <string>
#include <vector>

#include "CPropertySheet.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/Hub/HubLinkMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaSettingsDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/Fonts/CFontEntryList.h"
#include "Records/Project/ProjectFlagsSetting.h"
#include "Records/Project/UserSettingsRecord.h"
#include "SlotTable.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "SmallDialogsFixture.h"

namespace UserSettingsSheetTests
{
HWND Page(CPropertySheet& sheet)
{
    return PropSheet_GetCurrentPageHwnd(sheet.GetSafeHwnd());
}

void ClickNow(HWND page, int button)
{
    ::SendMessageA(::GetDlgItem(page, button), BM_CLICK, 0, 0);
}

bool IsShown(HWND page, int control)
{
    return ::IsWindowVisible(::GetDlgItem(page, control)) != FALSE;
}

bool IsChecked(HWND page, int control)
{
    return ::IsDlgButtonChecked(page, control) == BST_CHECKED;
}

std::string Cell(HWND page, int row, int column)
{
    char text[64] = {};
    LVITEMA item = {};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = sizeof(text);
    ::SendDlgItemMessageA(page, IDC_USERGEN_FONTS, LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
    return text;
}

class UserSettingsSheetTest : public SmallDialogsFixture
{
protected:
    void SetUp() override
    {
        SmallDialogsFixture::SetUp();
        auto validate = m_hub.GetScript();
        m_hub.SetScript([this, validate](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message != WM_HUB_IS_LAUNCHED)
                return validate(message, wParam, lParam);
            *reinterpret_cast<int32_t*>(lParam) = m_launched;
            return m_launched;
        });
        m_projectManager.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message == WM_PM_GET_LINK_FLAG_AND_BASE)
            {
                *reinterpret_cast<int32_t*>(wParam) = m_stationFlag;
                *reinterpret_cast<int32_t*>(lParam) = 10;
                return 1;
            }
            if (message != WM_PM_GET_PROJECT_FILE_FOLDER)
                return 0;
            *reinterpret_cast<CString*>(lParam) = "C:\\Projects\\Line5\\";
            return 1;
        });
        m_devices.SetScript([this](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
            if (message != WM_DM_GET_PERMIT_NO_SPACE)
                return 0;
            *reinterpret_cast<int32_t*>(lParam) = m_permitSpace;
            return 1;
        });
        // The loader hands the workspace settings to the library itself and answers the folder and
        // font dialogs of the other libraries.
        m_loader.SetScript([this](UINT message, WPARAM code, LPARAM lParam) -> LRESULT {
            if (message != WM_DLGLOADER_RUN_DIALOG)
                return 0;
            if (code == DLG_WORKSPACE_SETTINGS_PSHEET)
                return Run(static_cast<int>(code), reinterpret_cast<void*>(lParam));
            if (code == DLG_PROJECT_CHOOSER)
            {
                auto* request = reinterpret_cast<UserSettingsRecord*>(lParam);
                m_folderRequests.push_back(std::to_string(request->m_PurposeCode) + " " +
                                           static_cast<LPCSTR>(request->m_InitialFolder));
                request->m_WorkingFolder = m_chosenFolder.c_str();
                return m_folderAnswer;
            }
            if (code == DLG_MODIFIED_FONT)
            {
                auto* font = reinterpret_cast<LOGFONTA*>(lParam);
                m_fontAsked.push_back(font->lfFaceName);
                std::strcpy(font->lfFaceName, "Courier New");
                font->lfHeight = -13;
                return IDOK;
            }
            return IDCANCEL;
        });
        m_fontManager.SetScript([this](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
            auto* fonts = reinterpret_cast<CFontEntryList*>(lParam);
            if (message == WM_FONT_GET_FONT_LIST)
            {
                for (const char* name : {"Editor", "Windows", "Report"})
                {
                    auto* entry = new FontEntry;
                    entry->m_FirstText = name;
                    entry->m_SecondText = std::string(name).append(" Face").c_str();
                    std::strcpy(entry->m_Font.lfFaceName, entry->m_SecondText);
                    fonts->m_Entries.Add(entry);
                }
                return 1;
            }
            if (message != WM_FONT_SET_FONT_LIST)
                return 0;
            m_storedFaces.clear();
            for (int i = 0; i < fonts->GetSize(); ++i)
                m_storedFaces.push_back(std::string(fonts->GetAt(i)->m_FirstText) + "=" +
                                        static_cast<LPCSTR>(fonts->GetAt(i)->m_SecondText) + "/" +
                                        std::to_string(fonts->GetAt(i)->m_Font.lfHeight));
            return 1;
        });
        s_process->Table().RegisterSlot(SLOT_FONT_MANAGER, m_fontManager.Handle());
    }
    void TearDown() override
    {
        s_process->Table().RegisterSlot(SLOT_FONT_MANAGER, nullptr);
        SmallDialogsFixture::TearDown();
    }

    // Presses OK; the text of the one box it shows (empty for none) and the control with the focus.
    std::pair<std::string, int> PressOk(CPropertySheet& sheet)
    {
        const size_t before = m_boxes.Count();
        ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, IDOK, 0);
        const std::string text = m_boxes.Count() == before + 1 ? m_boxes.Last().text : std::string();
        return {text, ::GetDlgCtrlID(::GetFocus())};
    }

    int32_t m_launched = 0;
    int32_t m_stationFlag = 0x101; // only the low byte counts
    int32_t m_permitSpace = 1;
    std::string m_chosenFolder = "D:\\Saves";
    LRESULT m_folderAnswer = IDOK;
    std::vector<std::string> m_folderRequests;
    std::vector<std::string> m_fontAsked;
    std::vector<std::string> m_storedFaces;
    RecordingWindow m_fontManager;
};

// The increments within their ranges pass; outside them, empty or no number they are refused while
// their switch is on, with message 179 and its range, the focus in the edit and nothing stored. With
// the switch off a bad text is not refused and the record keeps its increment.
TEST_F(UserSettingsSheetTest, TheEditPageChecksTheIncrementsOnlyWhileTheirSwitchesAreOn)
{
    const struct
    {
        int edit;
        const char* text;
        bool switchOn;
        int low; // 0: accepted
        int32_t storedAddress;
        int32_t storedStation;
    } cases[] = {
        {IDC_USEREDIT_ADDRESS_INCREMENT, "-999", true, 0, -999, 3},
        {IDC_USEREDIT_ADDRESS_INCREMENT, "999", true, 0, 999, 3},
        {IDC_USEREDIT_ADDRESS_INCREMENT, "-1000", true, -999, 0, 0},
        {IDC_USEREDIT_ADDRESS_INCREMENT, "1000", true, -999, 0, 0},
        {IDC_USEREDIT_ADDRESS_INCREMENT, "", true, -999, 0, 0},
        {IDC_USEREDIT_ADDRESS_INCREMENT, "1x", true, -999, 0, 0},
        {IDC_USEREDIT_ADDRESS_INCREMENT, "abc", false, 0, 7, 3},
        {IDC_USEREDIT_STATION_INCREMENT, "-255", true, 0, 7, -255},
        {IDC_USEREDIT_STATION_INCREMENT, "256", true, -255, 0, 0},
        {IDC_USEREDIT_STATION_INCREMENT, "x", false, 0, 7, 3},
    };
    for (const auto& c : cases)
    {
        ProjectFlagsSetting record;
        record.m_AddressIncrement = 7;
        record.m_StationNumberIncrement = 3;
        record.m_StationIncrementInForce = 1;
        std::pair<std::string, int> answer;
        m_driver.QueueSheet([&](CPropertySheet& sheet) {
            HWND page = Page(sheet);
            const int toggle = c.edit == IDC_USEREDIT_ADDRESS_INCREMENT ? IDC_USEREDIT_ADDRESS_SWITCH
                                                                         : IDC_USEREDIT_STATION_SWITCH;
            if (IsChecked(page, toggle) != c.switchOn)
                ClickNow(page, toggle);
            DialogDriver::SetControlText(page, c.edit, c.text);
            answer = PressOk(sheet);
        });
        const int result = Run(DLG_USER_SETTINGS_PSHEET, &record);
        const std::string label = std::string(c.text) + (c.switchOn ? " on" : " off");
        if (c.low == 0)
        {
            EXPECT_EQ(result, IDOK) << label;
            EXPECT_EQ(answer.first, "") << label;
            EXPECT_EQ(static_cast<int32_t>(record.m_AddressIncrement), c.storedAddress) << label;
            EXPECT_EQ(static_cast<int32_t>(record.m_StationNumberIncrement), c.storedStation) << label;
            continue;
        }
        EXPECT_EQ(result, IDCANCEL) << label;
        EXPECT_EQ(answer.first, RangeMessage(TXT_MSG_VALUE_OUT_OF_RANGE, c.low, -c.low)) << label;
        EXPECT_EQ(answer.second, c.edit) << label;
        EXPECT_EQ(record.m_AddressIncrement, 7u) << label;
        EXPECT_EQ(record.m_StationNumberIncrement, 3u) << label;
    }
}

// Without the project's station flag the station controls are hidden and OK stores the switch off;
// without the device manager's permission the space box is disabled and its state still stored; the
// modes and switches reach the record on OK only.
TEST_F(UserSettingsSheetTest, TheEditPageFollowsTheManagersAndStoresTheModesOnOk)
{
    m_stationFlag = 0x100;
    m_permitSpace = 0;
    for (int button : {IDCANCEL, IDOK})
    {
        ProjectFlagsSetting record;
        record.m_StationIncrementInForce = 1;
        record.m_NotationMode = 2; // only 1 shows as the second button
        record.m_SpaceBetweenSymbolAndAddress = 1;
        bool stationShown = true, spaceEnabled = true, notationSecond = true, addressEnabledAfter = true;
        m_driver.QueueSheet([&](CPropertySheet& sheet) {
            HWND page = Page(sheet);
            stationShown = IsShown(page, IDC_USEREDIT_STATION_SWITCH) || IsShown(page, IDC_USEREDIT_STATION_INCREMENT) ||
                           IsShown(page, IDC_USEREDIT_STATION_SPIN);
            spaceEnabled = IsEnabled(page, IDC_USEREDIT_SPACE);
            notationSecond = IsChecked(page, IDC_USEREDIT_NOTATION_SECOND);
            ClickNow(page, IDC_USEREDIT_OPERATION_SECOND);
            ClickNow(page, IDC_USEREDIT_NOTATION_SECOND);
            ClickNow(page, IDC_USEREDIT_ADDRESS_SWITCH);
            addressEnabledAfter = IsEnabled(page, IDC_USEREDIT_ADDRESS_INCREMENT);
            ClickNow(page, IDC_USEREDIT_TEXT_RESIZE);
            ClickNow(page, IDC_USEREDIT_IME);
            DialogDriver::PressSheetButton(sheet, button);
        });
        EXPECT_EQ(Run(DLG_USER_SETTINGS_PSHEET, &record), button);
        EXPECT_FALSE(stationShown);
        EXPECT_FALSE(spaceEnabled);
        EXPECT_FALSE(notationSecond);
        EXPECT_FALSE(addressEnabledAfter) << "the switch turned off disables its edit";
        const bool ok = button == IDOK;
        EXPECT_EQ(record.m_StationIncrementInForce, ok ? 0u : 1u);
        EXPECT_EQ(record.m_SpaceBetweenSymbolAndAddress, 1u);
        EXPECT_EQ(record.m_OperationMode, ok ? 1u : 0u);
        EXPECT_EQ(record.m_NotationMode, ok ? 1u : 2u);
        EXPECT_EQ(record.m_AddressIncrementInForce, ok ? 0u : 1u);
        EXPECT_EQ(record.m_TextAutoResize, ok ? 1u : 0u);
        EXPECT_EQ(record.m_ImeInDeviceSettings, ok ? 1u : 0u);
    }
}

// The workspace button runs code 103 on a copy: its OK reaches the record only with the user
// settings' OK; its Cancel changes nothing.
TEST_F(UserSettingsSheetTest, TheWorkspaceSettingsFromTheEditPageFollowTheOuterSheet)
{
    const struct
    {
        int inner;
        int outer;
        uint32_t zoom;
    } cases[] = {{IDOK, IDOK, 2}, {IDCANCEL, IDOK, 0}, {IDOK, IDCANCEL, 0}};
    for (const auto& c : cases)
    {
        ProjectFlagsSetting record;
        uint32_t zoomDuringOuter = 99;
        m_driver.QueueSheet([&](CPropertySheet& sheet) {
            m_driver.QueueSheet([&](CPropertySheet& inner) {
                DialogDriver::ShowPage(inner, 0);
                DialogDriver::ChooseListItem(Page(inner), IDC_WORKSPACE_ZOOM, "150");
                DialogDriver::PressSheetButton(inner, c.inner);
            });
            ClickNow(Page(sheet), IDC_USEREDIT_WORKSPACE);
            zoomDuringOuter = record.m_OrderedIndex.m_ThumbNailZoomFactor;
            DialogDriver::PressSheetButton(sheet, c.outer);
        });
        EXPECT_EQ(Run(DLG_USER_SETTINGS_PSHEET, &record), c.outer);
        EXPECT_EQ(zoomDuringOuter, c.inner == IDOK ? 2u : 0u);
        // The caller drops the record on Cancel; here the record shows what the sheet wrote.
        EXPECT_EQ(record.m_OrderedIndex.m_ThumbNailZoomFactor, c.inner == IDOK ? 2u : 0u);
    }
}

// The General page: an empty default path is proposed as the program's folder with "Projects\"; the
// fonts but "Windows" are listed and a changed face reaches the font manager on OK; the folders come
// from code 38; a path without its last backslash is stored with one.
TEST_F(UserSettingsSheetTest, TheGeneralPageProposesFoldersAndSendsTheEditedFonts)
{
    ProjectFlagsSetting record;
    record.m_AutoSave = 1;
    record.m_AutoSaveFolder = "E:\\Old";
    std::string proposed, afterBrowse, autoFolder;
    std::vector<std::string> rows;
    m_driver.QueueSheet([&](CPropertySheet& sheet) {
        DialogDriver::ShowPage(sheet, 1);
        HWND page = Page(sheet);
        proposed = Text(page, IDC_USERGEN_DEFAULT_PATH);
        for (int row = 0; row < ::SendDlgItemMessageA(page, IDC_USERGEN_FONTS, LVM_GETITEMCOUNT, 0, 0); ++row)
            rows.push_back(Cell(page, row, 0) + "|" + Cell(page, row, 1));
        LVITEMA state = {};
        state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        state.state = LVIS_SELECTED | LVIS_FOCUSED;
        ::SendDlgItemMessageA(page, IDC_USERGEN_FONTS, LVM_SETITEMSTATE, 1, reinterpret_cast<LPARAM>(&state));
        ClickNow(page, IDC_USERGEN_CHANGE_FONT);
        rows.push_back(Cell(page, 1, 1));
        ClickNow(page, IDC_USERGEN_AUTOSAVE_BROWSE);
        autoFolder = Text(page, IDC_USERGEN_AUTOSAVE_FOLDER);
        m_chosenFolder = "C:\\Work";
        ClickNow(page, IDC_USERGEN_DEFAULT_BROWSE);
        afterBrowse = Text(page, IDC_USERGEN_DEFAULT_PATH);
        DialogDriver::PressSheetButton(sheet, IDOK);
    });
    EXPECT_EQ(Run(DLG_USER_SETTINGS_PSHEET, &record), IDOK);
    char program[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, program, MAX_PATH);
    std::string programFolder(program);
    programFolder.erase(programFolder.rfind('\\') + 1);
    EXPECT_EQ(proposed, programFolder + Ui(TXT_UI_USER_SETTINGS_PROJECT_FOLDER) + "\\");
    EXPECT_EQ(rows, (std::vector<std::string>{"Editor|Editor Face", "Report|Report Face", "Courier New"}));
    EXPECT_EQ(m_fontAsked, (std::vector<std::string>{"Report Face"}));
    EXPECT_EQ(m_storedFaces,
              (std::vector<std::string>{"Editor=Editor Face/0", "Windows=Windows Face/0", "Report=Courier New/-13"}));
    EXPECT_EQ(m_folderRequests, (std::vector<std::string>{"60 E:\\Old", "60 " + proposed}));
    EXPECT_EQ(autoFolder, "D:\\Saves");
    EXPECT_EQ(afterBrowse, "C:\\Work");
    EXPECT_STREQ(record.m_DefaultProjectFolder, "C:\\Work\\");
    EXPECT_STREQ(record.m_AutoSaveFolder, "D:\\Saves");
    EXPECT_EQ(record.m_AutoSave, 1u);
}

// Automatic saving: the interval within 1 to 120 (message 179 with the range), never into the project
// file's folder (message 148, also without the last backslash), never on without a folder (the sheet
// asks for one); a launching program's start keeps the switch off and disabled.
TEST_F(UserSettingsSheetTest, AutomaticSavingChecksItsIntervalAndFolder)
{
    const struct
    {
        const char* interval;
        const char* folder;
        std::string message; // empty: accepted
        int focus;
        uint32_t storedFlag;
        uint32_t storedInterval;
        bool switchedOff = false;
    } cases[] = {
        {"1", "D:\\Saves", "", 0, 1, 1},
        {"120", "D:\\Saves", "", 0, 1, 120},
        {"0", "D:\\Saves", RangeMessage(TXT_MSG_VALUE_OUT_OF_RANGE, 1, 120), IDC_USERGEN_INTERVAL, 1, 15},
        {"121", "D:\\Saves", RangeMessage(TXT_MSG_VALUE_OUT_OF_RANGE, 1, 120), IDC_USERGEN_INTERVAL, 1, 15},
        {"", "D:\\Saves", RangeMessage(TXT_MSG_VALUE_OUT_OF_RANGE, 1, 120), IDC_USERGEN_INTERVAL, 1, 15},
        {"30", "C:\\Projects\\Line5", Msg(TXT_MSG_AUTOSAVE_FOLDER_IS_PROJECT_FOLDER),
         IDC_USERGEN_AUTOSAVE_FOLDER, 1, 15},
        // The same folder in other letters is the same folder.
        {"30", "c:\\projects\\LINE5\\", Msg(TXT_MSG_AUTOSAVE_FOLDER_IS_PROJECT_FOLDER),
         IDC_USERGEN_AUTOSAVE_FOLDER, 1, 15},
        {"30", "C:\\Projects\\Line5", "", 0, 0, 30, true},
        {"30", "", Msg(TXT_MSG_AUTOSAVE_FOLDER_NEEDED), IDC_USERGEN_AUTOSAVE_BROWSE, 1, 15},
    };
    for (const char* library : {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"})
    {
        m_series = library;
        for (const auto& c : cases)
        {
            ProjectFlagsSetting record;
            record.m_AutoSave = 1;
            record.m_AutoSaveFolder = "D:\\Saves";
            std::pair<std::string, int> answer;
            m_driver.QueueSheet([&](CPropertySheet& sheet) {
                DialogDriver::ShowPage(sheet, 1);
                HWND page = Page(sheet);
                if (c.switchedOff)
                    ::SendDlgItemMessageA(page, IDC_USERGEN_AUTOSAVE, BM_CLICK, 0, 0);
                DialogDriver::SetControlText(page, IDC_USERGEN_INTERVAL, c.interval);
                DialogDriver::SetControlText(page, IDC_USERGEN_AUTOSAVE_FOLDER, c.folder);
                answer = PressOk(sheet);
            });
            const int result = Run(DLG_USER_SETTINGS_PSHEET, &record);
            const std::string label = std::string(library) + " " + c.interval + " " + c.folder;
            EXPECT_EQ(answer.first, c.message) << label;
            EXPECT_EQ(result, c.message.empty() ? IDOK : IDCANCEL) << label;
            if (!c.message.empty())
            {
                EXPECT_EQ(answer.second, c.focus) << label;
            }
            EXPECT_EQ(record.m_AutoSave, c.storedFlag) << label;
            EXPECT_EQ(record.m_AutoSaveInterval, c.storedInterval) << label;
        }
    }
    m_series = nullptr;

    m_launched = 1;
    ProjectFlagsSetting record;
    record.m_AutoSave = 1;
    record.m_AutoSaveFolder = "D:\\Saves";
    bool checked = true, enabled = true;
    m_driver.QueueSheet([&](CPropertySheet& sheet) {
        DialogDriver::ShowPage(sheet, 1);
        HWND page = Page(sheet);
        checked = IsChecked(page, IDC_USERGEN_AUTOSAVE);
        enabled = IsEnabled(page, IDC_USERGEN_AUTOSAVE) || IsEnabled(page, IDC_USERGEN_INTERVAL);
        DialogDriver::PressSheetButton(sheet, IDOK);
    });
    EXPECT_EQ(Run(DLG_USER_SETTINGS_PSHEET, &record), IDOK);
    EXPECT_FALSE(checked);
    EXPECT_FALSE(enabled);
    EXPECT_EQ(record.m_AutoSave, 0u);
}

// The sheet with the installed font manager in place of the double.
class UserSettingsWithFontManagerTest : public UserSettingsSheetTest
{
protected:
    void SetUp() override
    {
        UserSettingsSheetTest::SetUp();
        auto loader = m_loader.GetScript();
        m_loader.SetScript([loader](UINT message, WPARAM code, LPARAM lParam) -> LRESULT {
            if (message != WM_DLGLOADER_RUN_DIALOG || code != DLG_MODIFIED_FONT)
                return loader(message, code, lParam);
            auto* font = reinterpret_cast<LOGFONTA*>(lParam);
            std::strcpy(font->lfFaceName, "Arial");
            font->lfHeight = -15;
            return IDOK;
        });
        // The library registers its window with the process's hub, not the fixture's double.
        s_process->Table().RegisterSlot(SLOT_FONT_MANAGER, nullptr);
        s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
        m_fonts = AfxLoadLibrary(InstalledFile("Seva\\SevaFontManager.dll").c_str());
        s_process->Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
        ASSERT_NE(GetSlotWindow(SLOT_FONT_MANAGER), nullptr);
        ASSERT_NE(GetSlotWindow(SLOT_FONT_MANAGER), m_fontManager.Handle());
    }
    void TearDown() override
    {
        s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
        if (m_fonts != nullptr)
            AfxFreeLibrary(m_fonts);
        s_process->Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
        UserSettingsSheetTest::TearDown();
    }
    static CFontEntryList ManagersFonts()
    {
        CFontEntryList fonts;
        SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_FONT_LIST, 0, reinterpret_cast<LPARAM>(&fonts));
        return fonts;
    }

    HINSTANCE m_fonts = nullptr;
};

// The installed font manager's list is what the General page shows; a face changed there is the
// manager's after OK, and the sheet shows it the next time; Cancel hands nothing back.
TEST_F(UserSettingsWithFontManagerTest, AFaceChangedOnTheGeneralPageIsTheFontManagersAfterOk)
{
    const CFontEntryList before = ManagersFonts();
    ASSERT_GT(before.GetSize(), 1);
    for (int button : {IDCANCEL, IDOK})
    {
        ProjectFlagsSetting record;
        std::string firstFace;
        m_driver.QueueSheet([&](CPropertySheet& sheet) {
            DialogDriver::ShowPage(sheet, 1);
            HWND page = Page(sheet);
            firstFace = Cell(page, 0, 1);
            LVITEMA state = {};
            state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
            state.state = LVIS_SELECTED | LVIS_FOCUSED;
            ::SendDlgItemMessageA(page, IDC_USERGEN_FONTS, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&state));
            ClickNow(page, IDC_USERGEN_CHANGE_FONT);
            DialogDriver::PressSheetButton(sheet, button);
        });
        EXPECT_EQ(Run(DLG_USER_SETTINGS_PSHEET, &record), button);
        EXPECT_EQ(firstFace, static_cast<LPCSTR>(before.GetAt(0)->m_SecondText)) << button;
        const CFontEntryList after = ManagersFonts();
        ASSERT_EQ(after.GetSize(), before.GetSize());
        if (button == IDCANCEL)
        {
            EXPECT_EQ(after.GetAt(0)->m_SecondText, before.GetAt(0)->m_SecondText);
            continue;
        }
        EXPECT_EQ(after.GetAt(0)->m_SecondText, CString("Arial"));
        EXPECT_EQ(after.GetAt(0)->m_Font.lfHeight, -15);
        EXPECT_EQ(after.GetAt(1)->m_SecondText, before.GetAt(1)->m_SecondText);
    }
    std::string shownAgain;
    ProjectFlagsSetting record;
    m_driver.QueueSheet([&](CPropertySheet& sheet) {
        DialogDriver::ShowPage(sheet, 1);
        shownAgain = Cell(Page(sheet), 0, 1);
        DialogDriver::PressSheetButton(sheet, IDCANCEL);
    });
    Run(DLG_USER_SETTINGS_PSHEET, &record);
    EXPECT_EQ(shownAgain, "Arial");
}
} // namespace UserSettingsSheetTests
