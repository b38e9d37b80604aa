// The key button's General page in the part sheet (code 22) of the installed library: the key chosen
// through the key choice (code 33, the installed dialog or the test's answer), the labels that follow
// it, the font kinds, the key parameter, the option of key 0xFE1A, and the settings of the file keys
// with their checks, as the record shows them after OK and a refused OK.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <string>
#include <vector>

#include "CPropertySheet.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaKeyPageIds.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "PartSheetPageFixture.h"
#include "Records/Fonts/CFontEntryList.h"
#include "Records/Communication/LinkSetting.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "RecordingWindow.h"
#include "SlotTable.h"

namespace KeyButtonPageTests
{
const char kPage[] = "CKeyButtonGeneralPPage";
const char kEthernet[] = "Lavrin,Corvex,Dunmore Pro/Lite(Ethernet)";

void Type(HWND page, int id, const char* text)
{
    ::SetDlgItemTextA(page, id, text);
}

class KeyButtonPageTest : public PartSheetPageFixture
{
protected:
    static void SetUpTestSuite()
    {
        PartSheetPageFixture::SetUpTestSuite();
        s_fonts = AfxLoadLibrary(InstalledFile("Seva\\SevaFontManager.dll").c_str());
    }
    static void TearDownTestSuite()
    {
        if (s_fonts != nullptr)
            AfxFreeLibrary(s_fonts);
        s_fonts = nullptr;
        PartSheetPageFixture::TearDownTestSuite();
    }
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        m_loader.SetScript([this](UINT message, WPARAM code, LPARAM record) -> LRESULT {
            if (message != WM_DLGLOADER_RUN_DIALOG || code != DLG_KEY_BUTTON_PROPERTIES)
                return 0;
            ++m_choices;
            if (m_realChoice)
                return m_createDialog(static_cast<int>(code), reinterpret_cast<void*>(record));
            auto* request = reinterpret_cast<KeyButtonRecord*>(record);
            m_requestedKind = request->m_TextKind;
            request->m_KeyCode = m_chosenCode;
            request->m_KeyText = m_chosenText;
            return IDOK;
        });
        RegisterSlot(SLOT_DIALOG_LOADER, m_loader.Handle());
        m_projects.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message == WM_PM_GET_PROJECT_SETTINGS)
            {
                auto* settings = reinterpret_cast<ProjectSettings*>(lParam);
                settings->m_ProtocolName = m_protocol;
                settings->m_ProjectName = "Plant";
                settings->m_LinkFlag = m_stationFlag;
                for (const auto& port : m_ports)
                    if (LinkSetting* link = LinkSetting::Create(port.first))
                    {
                        link->Function() = port.second;
                        settings->PortList().m_Links.Add(TakeOwnership(link));
                    }
                return 1;
            }
            if (message == WM_PM_GET_NUMBER_RANGE)
            {
                *reinterpret_cast<uint16_t*>(wParam) = 3;
                *reinterpret_cast<uint16_t*>(lParam) = 40;
                return 1;
            }
            return 0;
        });
        RegisterSlot(SLOT_PROJECT_MANAGER, m_projects.Handle());
        m_database.SetScript([this](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
            if (message == WM_PDB_GET_SCREEN_NUMBER_LIMIT)
                *reinterpret_cast<int32_t*>(lParam) = m_highestPopup;
            return message == WM_PDB_GET_SCREEN_NUMBER_LIMIT ? 1 : 0;
        });
        RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
    }

    static KeyButtonRecord KeyOf(int32_t code, const char* text, uint8_t kind = 2)
    {
        KeyButtonRecord record;
        record.m_KeyCode = code;
        record.m_KeyText = text;
        record.m_OnStateText = text;
        record.m_OffStateText = text;
        record.m_TextKind = kind;
        return record;
    }
    int RunKey(KeyButtonRecord& record, const PageAction& action, int button = IDOK)
    {
        return RunOnPage(record, kPage, action, button);
    }
    std::vector<std::string> BoxTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& box : m_boxes.Boxes())
            texts.push_back(box.text);
        return texts;
    }

    static HINSTANCE s_fonts;
    RecordingWindow m_loader;
    RecordingWindow m_projects;
    RecordingWindow m_database;
    bool m_realChoice = false;
    int32_t m_chosenCode = -1;
    CString m_chosenText;
    int m_requestedKind = -1;
    int m_choices = 0;
    CString m_protocol = "Other";
    uint32_t m_stationFlag = 1;
    int32_t m_highestPopup = 100;
    std::vector<std::pair<int32_t, int32_t>> m_ports; // the project's port list: kind, function
};

HINSTANCE KeyButtonPageTest::s_fonts = nullptr;

// The installed key choice answers the page: the new key and its label go into the key and both
// labels at once when the labels were the old key's text.
TEST_F(KeyButtonPageTest, AKeyOfTheInstalledChoiceReplacesKeyAndLabels)
{
    m_realChoice = true;
    KeyButtonRecord record = KeyOf(48, "0");
    m_driver.Queue([](CDialog& dialog) {
        HWND window = dialog.GetSafeHwnd();
        for (HWND child = ::GetWindow(window, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT))
            if ((::GetWindowLongA(child, GWL_STYLE) & WS_VISIBLE) != 0 && ::GetDlgItem(child, 1033) != nullptr)
                ::PostMessageA(child, WM_COMMAND, MAKEWPARAM(1033, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(child, 1033)));
    });
    std::string shown;
    EXPECT_EQ(IDOK, RunKey(record, [&](CPropertySheet&, HWND page) {
                  ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_KEYBTN_CHOOSE_KEY, BN_CLICKED),
                                 reinterpret_cast<LPARAM>(::GetDlgItem(page, IDC_KEYBTN_CHOOSE_KEY)));
                  shown = ControlText(page, IDC_KEYBTN_KEY_TEXT);
              }));
    EXPECT_EQ(1, m_choices);
    EXPECT_EQ("\"A\"", shown);
    EXPECT_EQ(65, record.m_KeyCode);
    EXPECT_EQ("A", record.m_KeyText);
    EXPECT_EQ("A", record.m_OnStateText);
    EXPECT_EQ("A", record.m_OffStateText);
    EXPECT_EQ(0, record.KeyArgument()) << "a plain key takes no parameter";
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

// Labels that differ from the key's text are replaced only after the question; Cancel keeps the key.
TEST_F(KeyButtonPageTest, ChangedLabelsAreReplacedOnlyAfterTheQuestion)
{
    for (int answer : {IDOK, IDCANCEL})
    {
        KeyButtonRecord record = KeyOf(48, "0");
        record.m_OnStateText = "Start";
        m_chosenCode = 65;
        m_chosenText = "A";
        MessageBoxAnswerer boxes;
        boxes.Queue(answer);
        EXPECT_EQ(IDOK, RunKey(record, [](CPropertySheet&, HWND page) { Click(page, IDC_KEYBTN_CHOOSE_KEY); }));
        ASSERT_EQ(1u, boxes.Count());
        EXPECT_EQ(MessageTextOf(TXT_MSG_KEY_REPLACES_LABELS), boxes.Last().text);
        EXPECT_EQ(answer == IDOK ? 65 : 48, record.m_KeyCode);
        EXPECT_EQ(answer == IDOK ? "A" : "Start", record.m_OnStateText);
        EXPECT_EQ(2, m_requestedKind) << "the request carries the selected font kind";
    }
}

// Without a key OK is refused with message 52; a font kind that cannot show the key clears it. A
// choice that comes back without a key changes nothing.
TEST_F(KeyButtonPageTest, NoKeyIsRefusedAndAKindThatCannotShowTheKeyClearsIt)
{
    KeyButtonRecord none = KeyOf(-1, "");
    m_chosenCode = -1;
    EXPECT_EQ(IDCANCEL, RunKey(none, [](CPropertySheet&, HWND page) { Click(page, IDC_KEYBTN_CHOOSE_KEY); }));
    EXPECT_EQ(std::vector<std::string>{MessageTextOf(TXT_MSG_NO_KEY_CHOSEN)}, BoxTexts());
    EXPECT_EQ(-1, none.m_KeyCode);

    // byte 0x81 is a character of kind 8 but none of kind 2 (the first item in the list's order)
    MessageBoxAnswerer boxes;
    KeyButtonRecord cyrillic = KeyOf(0x81, "\x81", 8);
    std::string before, after;
    EXPECT_EQ(IDCANCEL, RunKey(cyrillic, [&](CPropertySheet&, HWND page) {
                  before = ControlText(page, IDC_KEYBTN_KEY_TEXT);
                  ::SendDlgItemMessageA(page, IDC_KEYBTN_FONT_KIND, CB_SETCURSEL, 0, 0);
                  ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_KEYBTN_FONT_KIND, CBN_SELCHANGE),
                                 reinterpret_cast<LPARAM>(::GetDlgItem(page, IDC_KEYBTN_FONT_KIND)));
                  after = ControlText(page, IDC_KEYBTN_KEY_TEXT);
              }));
    EXPECT_EQ("\"\x81\"", before);
    EXPECT_EQ("", after);
    EXPECT_EQ(std::vector<std::string>{MessageTextOf(TXT_MSG_NO_KEY_CHOSEN)}, std::vector<std::string>{boxes.Last().text});
    EXPECT_EQ(-1, cyrillic.m_KeyCode);
}

// A font list shorter than the entries it leaves out gives empty items and keeps the record's kind.
TEST_F(KeyButtonPageTest, AShortFontListKeepsTheKindAndTheKey)
{
    RecordingWindow fonts([](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message != WM_FONT_GET_FONT_LIST)
            return 0;
        auto* list = reinterpret_cast<CFontEntryList*>(lParam);
        for (uint8_t kind : {2, 8})
        {
            auto* entry = new FontEntry;
            entry->m_FirstText.Format("Font %d", kind);
            entry->m_FontNumber = kind;
            list->m_Entries.Add(entry);
        }
        return 1;
    });
    RegisterSlot(SLOT_FONT_MANAGER, fonts.Handle());
    KeyButtonRecord record = KeyOf(65, "A", 8);
    int items = 0;
    std::string selected;
    EXPECT_EQ(IDOK, RunKey(record, [&](CPropertySheet&, HWND page) {
                  items = static_cast<int>(::SendDlgItemMessageA(page, IDC_KEYBTN_FONT_KIND, CB_GETCOUNT, 0, 0));
                  selected = SelectedText(page, IDC_KEYBTN_FONT_KIND);
              }));
    EXPECT_EQ(5, items);
    EXPECT_EQ("", selected);
    EXPECT_EQ(8, record.m_TextKind);
    EXPECT_EQ(65, record.m_KeyCode);
}

// The repeat keys take a count in the detail view, the popup key a screen number up to the project's
// highest; a number outside is refused with the range (two lines for the popup key).
TEST_F(KeyButtonPageTest, KeyParameterFollowsTheKeyAndItsLimits)
{
    const std::string popup = MessageTextOf(TXT_MSG_KEY_POPUP_LABEL);
    struct Case
    {
        int32_t code;
        const char* text;
        uint32_t detail;
        const char* typed;
        bool refused;
        int32_t stored;
    };
    const Case cases[] = {
        {0xFF89, popup.c_str(), 0, "5", false, 5},
        {0xFF89, popup.c_str(), 0, "100", false, 100},
        {0xFF89, popup.c_str(), 0, "0", true, 7},
        {0xFF89, popup.c_str(), 0, "101", true, 7},
        {0xFFB2, "Repeat Left", 1, "1023", false, 1023},
        {0xFFB2, "Repeat Left", 0, nullptr, false, 1}, // the simple view stores 1
        {65, "A", 0, nullptr, false, 0},
    };
    for (const Case& c : cases)
    {
        KeyButtonRecord record = KeyOf(c.code, c.text);
        record.KeyArgument() = 7;
        record.m_CommentFlag = c.detail;
        MessageBoxAnswerer boxes;
        bool shown = false;
        const int result = RunKey(record, [&](CPropertySheet&, HWND page) {
            shown = Shown(page, IDC_KEYBTN_PARAMETER);
            if (c.typed != nullptr)
                Type(page, IDC_KEYBTN_PARAMETER, c.typed);
        });
        EXPECT_EQ(c.refused ? IDCANCEL : IDOK, result) << c.code << " " << (c.typed ? c.typed : "");
        EXPECT_EQ(c.typed != nullptr, shown) << c.code;
        EXPECT_EQ(c.stored, record.KeyArgument()) << c.code << " " << (c.typed ? c.typed : "");
        if (c.refused)
        {
            EXPECT_EQ(MessageTextOf(TXT_MSG_ENTERED_VALUE_INVALID) + "\nEnter a value of 1 to 100.", boxes.Last().text);
        }
    }
}

TEST_F(KeyButtonPageTest, TheOptionKeyStoresItsChosenOption)
{
    for (int radio : {IDC_KEYBTN_OPTION_0, IDC_KEYBTN_OPTION_1})
    {
        KeyButtonRecord record = KeyOf(0xFE1A, "System 10");
        bool shown = false;
        EXPECT_EQ(IDOK, RunKey(record, [&](CPropertySheet&, HWND page) {
                      shown = Shown(page, IDC_KEYBTN_OPTION_0) && Shown(page, IDC_KEYBTN_OPTION_1);
                      Click(page, radio);
                  }));
        EXPECT_TRUE(shown);
        EXPECT_EQ(radio == IDC_KEYBTN_OPTION_1 ? 1 : 0, record.KeyArgument());
    }
    KeyButtonRecord other = KeyOf(65, "A");
    bool shown = true;
    RunKey(other, [&](CPropertySheet&, HWND page) { shown = Shown(page, IDC_KEYBTN_OPTION_0); });
    EXPECT_FALSE(shown);
}

// An older or Rask build's key page has no file-key settings and no two-way choice: a damaged record
// with a file key or key 0xFE1A opens without their controls, and the file settings stay as they came.
// The older keypads lack these keys: the key is cleared, as a key the font kind lacks is, so OK asks
// for a key (52). The Rask keypad's tables decide on their own whether it keeps the key.
TEST_F(KeyButtonPageTest, AnOlderOrRaskBuildHasNoFileKeySettingsOrTwoWayChoice)
{
    for (const char* library : {"Lobi\\LobiDlg.dll", "Rask\\RaskDlg.dll"})
    {
        UseSeriesLibrary(library);
        const bool older = std::string(library) == "Lobi\\LobiDlg.dll";
        for (int32_t code : {0xFFC0, 0xFFC4, 0xFE1A})
        {
            const std::string at = std::string(library) + " " + std::to_string(code);
            KeyButtonRecord record = KeyOf(code, "File");
            record.m_MiddleKeyText = "B:\\kept.dat";
            record.m_SecondKeyText = "B:\\kept";
            std::vector<bool> shown;
            const int result = RunKey(record, [&](CPropertySheet&, HWND page) {
                for (int id : {IDC_KEYBTN_FILE_FRAME, IDC_KEYBTN_FILE_NAME, IDC_KEYBTN_FOLDER, IDC_KEYBTN_OPTION_0,
                               IDC_KEYBTN_OPTION_1})
                    shown.push_back(Shown(page, id));
                if (older)
                    shown.push_back(Shown(page, IDC_KEYBTN_KEY_MARK));
            });
            EXPECT_EQ(std::vector<bool>(older ? 6 : 5, false), shown) << at;
            if (older)
            {
                EXPECT_EQ(IDCANCEL, result) << at;
                EXPECT_EQ(MessageTextOf(TXT_MSG_NO_KEY_CHOSEN), m_boxes.Last().text) << at;
            }
            EXPECT_EQ("B:\\kept.dat", std::string(record.m_MiddleKeyText)) << at;
            EXPECT_EQ("B:\\kept", std::string(record.m_SecondKeyText)) << at;
        }
    }
}

// The file keys' names and folders: each refused text with its message, and what passes stored
// behind its drive.
TEST_F(KeyButtonPageTest, FileKeysCheckAndStoreTheirNamesAndFolders)
{
    const std::string saveExtension = UiTextOf(TXT_UI_KEY_SAVE_EXTENSION);
    struct Case
    {
        int32_t code;
        const char* name;
        const char* folder;
        int message;
        const char* path1;
        const char* path2;
    };
    const Case cases[] = {
        {0xFFC0, "", nullptr, TXT_MSG_KEY_FILE_NAME_EMPTY, "", ""},
        {0xFFC0, "\\plant.dat\\", nullptr, 0, "A:\\plant.dat", ""},
        {0xFFC0, "PLANT.DAT", nullptr, 0, "A:\\PLANT.DAT", ""},
        {0xFFC0, "pl?nt.dat", nullptr, TXT_MSG_KEY_NAME_FORBIDDEN_CHARACTER, "", ""},
        {0xFFC0, "pl\xE9nt.dat", nullptr, TXT_MSG_KEY_NAME_FORBIDDEN_CHARACTER, "", ""},
        {0xFFC0, ".dat", nullptr, TXT_MSG_KEY_NAME_LEADING_STOP, "", ""},
        {0xFFC0, "plant.txt", nullptr, TXT_MSG_KEY_FILE_EXTENSION, "", ""},
        {0xFFC2, "plant.dat", nullptr, TXT_MSG_KEY_FILE_EXTENSION, "", ""},
        {0xFFC1, nullptr, "logs\\day", 0, "", "A:\\logs\\day"},
        {0xFFC1, nullptr, "a:b", TXT_MSG_KEY_NAME_FORBIDDEN_CHARACTER, "", ""},
        {0xFFC4, "", "", 0, "A:\\", "A:\\"},
        {0xFFC4, "any.thing", "sub", 0, "A:\\any.thing", "A:\\sub"},
    };
    for (const Case& c : cases)
    {
        KeyButtonRecord record = KeyOf(c.code, "File");
        MessageBoxAnswerer boxes;
        const int result = RunKey(record, [&](CPropertySheet&, HWND page) {
            if (c.name != nullptr)
                Type(page, IDC_KEYBTN_FILE_NAME, c.name);
            if (c.folder != nullptr)
                Type(page, IDC_KEYBTN_FOLDER, c.folder);
        });
        EXPECT_EQ(c.message == 0 ? IDOK : IDCANCEL, result) << c.code << " " << (c.name ? c.name : c.folder);
        if (c.message != 0)
        {
            ASSERT_EQ(1u, boxes.Count()) << c.code;
            std::string expected = MessageTextOf(c.message);
            if (c.message == TXT_MSG_KEY_FILE_EXTENSION)
            {
                char text[256] = {};
                std::snprintf(text, sizeof text, expected.c_str(),
                              (c.code == 0xFFC0 ? saveExtension : UiTextOf(TXT_UI_KEY_CONTROLLER_EXTENSION)).c_str());
                expected = text;
            }
            EXPECT_EQ(expected, boxes.Last().text) << c.code;
        }
        else
        {
            EXPECT_EQ(c.path1, std::string(record.m_MiddleKeyText)) << c.code;
            EXPECT_EQ(c.path2, std::string(record.m_SecondKeyText)) << c.code;
            EXPECT_EQ(0, record.KeyArgument());
        }
    }
}

// A stored path shows its drive and the rest; the second drive and a path without a backslash too.
TEST_F(KeyButtonPageTest, StoredPathsShowTheirDriveAndName)
{
    const struct
    {
        const char* stored;
        const char* name;
        std::string drive;
    } cases[] = {
        {"A:\\plant.dat", "plant.dat", UiTextOf(TXT_UI_KEY_DRIVE_A)},
        {"b:\\sub\\plant.dat", "sub\\plant.dat", UiTextOf(TXT_UI_KEY_DRIVE_B)},
        {"plant.dat", "", UiTextOf(TXT_UI_KEY_DRIVE_A)},
    };
    for (const auto& c : cases)
    {
        KeyButtonRecord record = KeyOf(0xFFC0, "File");
        record.m_MiddleKeyText = c.stored;
        std::string name, drive;
        RunKey(record, [&](CPropertySheet&, HWND page) {
            name = ControlText(page, IDC_KEYBTN_FILE_NAME);
            drive = SelectedText(page, IDC_KEYBTN_NAME_DRIVE);
        }, IDCANCEL);
        EXPECT_EQ(c.name, name) << c.stored;
        EXPECT_EQ(c.drive, drive) << c.stored;
    }
}

// A controller key chosen anew on the Ethernet line starts at the lowest station, 0.0.0.0 and port
// 2101 by station; by IP address every field must be filled (a blanked field is refused).
TEST_F(KeyButtonPageTest, EthernetControllerKeyStartsAtTheProjectsDefaultsAndChecksItsTarget)
{
    m_protocol = kEthernet;
    m_stationFlag = 0;
    KeyButtonRecord record = KeyOf(65, "A");
    m_chosenCode = 0xFFC2;
    m_chosenText = "File 3";
    std::string station, port;
    bool stationEnabled = true, byStation = false;
    LRESULT filled = 0;
    DWORD address = 1;
    EXPECT_EQ(IDCANCEL, RunKey(record, [&](CPropertySheet&, HWND page) {
                  Click(page, IDC_KEYBTN_CHOOSE_KEY);
                  station = ControlText(page, IDC_KEYBTN_C2_STATION);
                  port = ControlText(page, IDC_KEYBTN_C2_PORT);
                  stationEnabled = Enabled(page, IDC_KEYBTN_C2_STATION);
                  byStation = Checked(page, IDC_KEYBTN_C2_BY_STATION);
                  filled = ::SendDlgItemMessageA(page, IDC_KEYBTN_C2_ADDRESS, IPM_GETADDRESS, 0, reinterpret_cast<LPARAM>(&address));
                  Type(page, IDC_KEYBTN_FILE_NAME, "prog.prg");
                  Click(page, IDC_KEYBTN_C2_BY_ADDRESS);
                  ::SendDlgItemMessageA(page, IDC_KEYBTN_C2_ADDRESS, IPM_CLEARADDRESS, 0, 0);
              }));
    EXPECT_EQ(4, filled) << "0.0.0.0 fills every field";
    EXPECT_EQ(0u, address);
    EXPECT_EQ("3", station);
    EXPECT_EQ("2101", port);
    EXPECT_FALSE(stationEnabled);
    EXPECT_TRUE(byStation);
    EXPECT_EQ(MessageTextOf(TXT_MSG_KEY_IP_ADDRESS_INCOMPLETE), m_boxes.Last().text);

    MessageBoxAnswerer boxes;
    KeyButtonRecord ethernet = KeyOf(0xFFC2, "File 3");
    EXPECT_EQ(IDOK, RunKey(ethernet, [&](CPropertySheet&, HWND page) {
                  Type(page, IDC_KEYBTN_FILE_NAME, "prog.prg");
                  Click(page, IDC_KEYBTN_C2_BY_ADDRESS);
                  ::SendDlgItemMessageA(page, IDC_KEYBTN_C2_ADDRESS, IPM_SETADDRESS, 0, MAKEIPADDRESS(192, 168, 1, 20));
                  Type(page, IDC_KEYBTN_C2_PORT, "8000");
              }));
    EXPECT_EQ(0u, boxes.Count()) << (boxes.Count() ? boxes.Last().text : "");
    EXPECT_EQ("A:\\prog.prg", std::string(ethernet.m_MiddleKeyText));
    EXPECT_EQ(3, ethernet.KeySubKind()) << "the Ethernet link";
    EXPECT_EQ(1, ethernet.KeyLinkMode());
    EXPECT_EQ("192.168.1.20", std::string(ethernet.KeyLinkText()));
    EXPECT_EQ(8000, ethernet.KeyLinkNumber());
    EXPECT_EQ(kEthernet, std::string(ethernet.m_LastKeyTexts[1])) << "the project's protocol is copied in";
}

// On the serial line a station above 31 is refused as it is typed.
TEST_F(KeyButtonPageTest, SerialStationAbove31IsRefusedAtOnce)
{
    m_protocol = "Lavrin,Corvex,Dunmore Pro/Lite(RS232C/485)";
    KeyButtonRecord record = KeyOf(0xFFC3, "File 4");
    record.m_KeySettingByte = 5;
    std::string shown;
    EXPECT_EQ(IDOK, RunKey(record, [&](CPropertySheet&, HWND page) {
                  shown = ControlText(page, IDC_KEYBTN_C3_SERIAL_STATION);
                  Type(page, IDC_KEYBTN_C3_SERIAL_STATION, "32");
                  Type(page, IDC_KEYBTN_C3_SERIAL_STATION, "12");
                  Type(page, IDC_KEYBTN_FOLDER, "up");
              }));
    EXPECT_EQ("5", shown);
    EXPECT_EQ(std::vector<std::string>{MessageTextOf(TXT_MSG_KEY_SERIAL_STATION_RANGE)}, BoxTexts());
    EXPECT_EQ(12, record.KeyStation());
    EXPECT_EQ("A:\\up", std::string(record.m_SecondKeyText));
}

// The page names a controller line by its exact protocol name: written in other letters it is no
// serial line, and the key shows no station. On the serial line the stored link is that of the
// project's host communication port, SERIAL2 link 1, the last such port deciding.
TEST_F(KeyButtonPageTest, TheSerialLineIsItsExactNameAndItsLinkTheHostPort)
{
    m_protocol = "LAVRIN,CORVEX,DUNMORE PRO/LITE(RS232C/485)";
    KeyButtonRecord other = KeyOf(0xFFC3, "File 4");
    bool stationShown = true;
    EXPECT_EQ(IDOK, RunKey(other, [&](CPropertySheet&, HWND page) {
                  stationShown = Shown(page, IDC_KEYBTN_C3_SERIAL_STATION);
                  Type(page, IDC_KEYBTN_FOLDER, "up");
              }));
    EXPECT_FALSE(stationShown) << "no controller line of that name";

    m_protocol = "Lavrin,Corvex,Dunmore Pro/Lite(RS232C/485)";
    m_ports = {{1, 1}, {2, 1}, {4, 16}};
    KeyButtonRecord serial = KeyOf(0xFFC3, "File 4");
    serial.m_KeySettingByte = 5;
    EXPECT_EQ(IDOK, RunKey(serial, [&](CPropertySheet&, HWND page) {
                  stationShown = Shown(page, IDC_KEYBTN_C3_SERIAL_STATION);
                  Type(page, IDC_KEYBTN_FOLDER, "up");
              }));
    EXPECT_TRUE(stationShown);
    EXPECT_EQ(1, serial.KeySubKind()) << "SERIAL2 carries the host communication last";
}

// A record in the detail view opens with the detail-only pages; back in the simple view OK asks first
// and, on OK, resets the lamp, the trigger condition, the options flag, the groups and a repeat key's
// count.
TEST_F(KeyButtonPageTest, TheSimpleViewResetsTheDetailSettingsAfterTheQuestion)
{
    KeyButtonRecord record = KeyOf(0xFFB2, "Repeat Left");
    record.m_CommentFlag = 1;
    record.m_CommonAddressMode = 1;
    record.m_CheckOption = 1;
    record.m_FirstUserGroup = 3;
    record.m_SecondUserGroup = 4;
    record.m_Trigger.m_SecondConditionKind = 9;
    record.KeyArgument() = 20;
    int detailPages = 0, simplePages = 0;
    bool parameterInDetail = false, parameterInSimple = true;
    m_boxes.Queue(IDOK);
    EXPECT_EQ(IDOK, RunKey(record, [&](CPropertySheet& sheet, HWND page) {
                  detailPages = sheet.GetPageCount();
                  parameterInDetail = Shown(page, IDC_KEYBTN_PARAMETER);
                  ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(100, BN_CLICKED),
                                 reinterpret_cast<LPARAM>(::GetDlgItem(sheet.GetSafeHwnd(), 100)));
                  simplePages = sheet.GetPageCount();
                  parameterInSimple = Shown(page, IDC_KEYBTN_PARAMETER);
              }));
    EXPECT_GT(detailPages, simplePages) << "the detail-only pages this build has";
    EXPECT_EQ(4, simplePages);
    EXPECT_TRUE(parameterInDetail) << "a repeat key's count is a detail setting";
    EXPECT_FALSE(parameterInSimple);
    ASSERT_EQ(1u, m_boxes.Count());
    EXPECT_EQ(MessageTextOf(TXT_MSG_CONFIRM_SIMPLE_MODE), m_boxes.Last().text);
    EXPECT_EQ(0, record.m_CommonAddressMode);
    EXPECT_EQ(0u, record.m_CheckOption);
    EXPECT_EQ(0u, record.m_FirstUserGroup);
    EXPECT_EQ(0u, record.m_SecondUserGroup);
    EXPECT_EQ(65u, record.m_Trigger.m_SecondConditionKind);
    EXPECT_EQ(1, record.KeyArgument()) << "the simple view stores a repeat key's count as 1";
    EXPECT_EQ(0u, record.m_CommentFlag);
}

// The parameter's spin moves the typed number by one towards its arrow within the limits and keeps
// the control from stepping itself.
TEST_F(KeyButtonPageTest, TheParameterSpinStepsWithinTheLimits)
{
    const std::string popup = MessageTextOf(TXT_MSG_KEY_POPUP_LABEL);
    const struct
    {
        const char* typed;
        int delta;
        const char* shown;
    } cases[] = {{"5", 1, "6"}, {"5", -1, "4"}, {"100", 1, "100"}, {"1", -1, "1"}, {"150", -1, "100"}, {"", 1, "1"}};
    for (const auto& c : cases)
    {
        KeyButtonRecord record = KeyOf(0xFF89, popup.c_str());
        std::string shown;
        LRESULT answer = 0;
        RunKey(record, [&](CPropertySheet&, HWND page) {
            Type(page, IDC_KEYBTN_PARAMETER, c.typed);
            NMUPDOWN step = {};
            step.hdr.hwndFrom = ::GetDlgItem(page, IDC_KEYBTN_PARAMETER_SPIN);
            step.hdr.idFrom = IDC_KEYBTN_PARAMETER_SPIN;
            step.hdr.code = UDN_DELTAPOS;
            step.iDelta = c.delta;
            answer = ::SendMessageA(page, WM_NOTIFY, IDC_KEYBTN_PARAMETER_SPIN, reinterpret_cast<LPARAM>(&step));
            shown = ControlText(page, IDC_KEYBTN_PARAMETER);
        }, IDCANCEL);
        EXPECT_EQ(c.shown, shown) << c.typed << " " << c.delta;
        EXPECT_NE(0, answer) << "the spin's own step is suppressed";
    }
}
} // namespace KeyButtonPageTests
