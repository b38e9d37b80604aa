// The key operation dialog (code 126) of the installed "Seva\SevaDlg.dll" through its dispatcher, on
// the key button page's template of "Seva\LexiroEn.dll" shown as a dialog, beside the installed font
// manager: what it opens with, the stepping and counted keys' counts, the keypad font, the two-way key,
// the file keys' folder checks and the controller link, as the record shows them after OK, a refused
// OK and Cancel. The key choice (code 33) is the loader double's answer.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaKeyPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Communication/LinkSetting.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "ScreenDialogsFixture.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "UiText.h"

namespace
{
constexpr int kExtraButton = 100;
const char kEthernet[] = "Lavrin,Corvex,Dunmore Pro/Lite(Ethernet)";
const char kSerial[] = "Lavrin,Corvex,Dunmore Pro/Lite(RS232C/485)";

std::string UiOf(int number)
{
    CString text;
    FetchUiText(static_cast<UINT>(number), text);
    return static_cast<LPCSTR>(text);
}

std::string MessageOf(int number)
{
    CString text;
    FetchMessageText(static_cast<UINT>(number), text);
    return static_cast<LPCSTR>(text);
}

std::string Formatted(int number, int first, int second)
{
    CString text;
    text.Format(MessageOf(number).c_str(), first, second);
    return static_cast<LPCSTR>(text);
}

bool Shown(HWND dialog, int control)
{
    return (::GetWindowLongA(::GetDlgItem(dialog, control), GWL_STYLE) & WS_VISIBLE) != 0;
}

bool IsChecked(HWND dialog, int control)
{
    return ::SendDlgItemMessageA(dialog, control, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void ClickNow(HWND dialog, int control)
{
    ::SendMessageA(::GetDlgItem(dialog, control), BM_CLICK, 0, 0);
}

// What the dialog posted to itself while the action ran.
void Pump(HWND dialog)
{
    MSG message;
    while (::PeekMessageA(&message, dialog, 0, 0, PM_REMOVE))
    {
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
    }
}

// A press of an up-down control's upper (up) or lower arrow, as the mouse makes it.
void PressArrow(HWND dialog, int spin, bool up)
{
    HWND control = ::GetDlgItem(dialog, spin);
    RECT area = {};
    ::GetClientRect(control, &area);
    const LPARAM point = MAKELPARAM(area.right / 2, up ? area.bottom / 4 : area.bottom * 3 / 4);
    ::SendMessageA(control, WM_LBUTTONDOWN, MK_LBUTTON, point);
    ::SendMessageA(control, WM_LBUTTONUP, 0, point);
}

KeyButtonRecord KeyOf(int32_t code, const char* text, uint8_t font = 2)
{
    KeyButtonRecord record;
    record.m_KeyCode = code;
    record.m_KeyText = text;
    record.m_TextKind = font;
    return record;
}

class KeyOperationDialogTest : public ScreenDialogsFixture
{
protected:
    static void SetUpTestSuite()
    {
        ScreenDialogsFixture::SetUpTestSuite();
        s_fonts = AfxLoadLibrary(InstalledFile("Seva\\SevaFontManager.dll").c_str());
    }
    static void TearDownTestSuite()
    {
        if (s_fonts != nullptr)
            AfxFreeLibrary(s_fonts);
        s_fonts = nullptr;
        ScreenDialogsFixture::TearDownTestSuite();
    }
    void SetUp() override
    {
        ScreenDialogsFixture::SetUp();
        ASSERT_NE(s_fonts, nullptr);
        m_loader.SetScript(
            [this](UINT message, WPARAM code, LPARAM record) -> LRESULT
            {
                if (message != WM_DLGLOADER_RUN_DIALOG || code != DLG_KEY_BUTTON_PROPERTIES)
                    return 0;
                auto* request = reinterpret_cast<KeyButtonRecord*>(record);
                request->m_KeyCode = m_chosenCode;
                request->m_KeyText = m_chosenText.c_str();
                return IDOK;
            });
        m_projectManager.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message == WM_PM_GET_PROJECT_SETTINGS)
                {
                    auto* settings = reinterpret_cast<ProjectSettings*>(lParam);
                    settings->m_ProtocolName = m_protocol.c_str();
                    settings->m_ProjectName = "Plant";
                    settings->m_LinkFlag = 1;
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
        s_process->Table().RegisterSlot(SLOT_DIALOG_LOADER, m_loader.Handle());
    }
    void TearDown() override
    {
        s_process->Table().RegisterSlot(SLOT_DIALOG_LOADER, nullptr);
        ScreenDialogsFixture::TearDown();
    }

    static HINSTANCE s_fonts;
    RecordingWindow m_loader;
    int32_t m_chosenCode = -1;
    std::string m_chosenText;
    std::string m_protocol = "Other";
    std::vector<std::pair<int32_t, int32_t>> m_ports; // the project's port list: kind, function
};

HINSTANCE KeyOperationDialogTest::s_fonts = nullptr;

// The dialog form of the page's template: a framed popup with its title and note, OK, Cancel, the
// extra button and Help in a row 5 pixels apart, the condition and label controls hidden; OK stores
// the name, the key and the view.
TEST_F(KeyOperationDialogTest, OpensAsADialogOfItsOwnAndOkStoresNameKeyAndView)
{
    KeyButtonRecord record = KeyOf(65, "A");
    record.m_KindName = "Key1";
    bool popup = false;
    std::string title, note, keyText, extra;
    std::vector<bool> shown;
    std::vector<LONG> lefts, rights;
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            HWND window = dialog.GetSafeHwnd();
            const LONG style = ::GetWindowLongA(window, GWL_STYLE);
            popup = (style & WS_POPUP) != 0 && (style & WS_CHILD) == 0 && (style & WS_CAPTION) == WS_CAPTION;
            char text[128] = {};
            ::GetWindowTextA(window, text, sizeof text);
            title = text;
            note = Text(window, IDC_KEYBTN_NOTE);
            keyText = Text(window, IDC_KEYBTN_KEY_TEXT);
            extra = Text(window, kExtraButton);
            for (int id :
                 {IDOK, IDCANCEL, kExtraButton, IDC_KEYBTN_HELP, IDC_KEYBTN_NOTE, IDC_KEYBTN_KEY_MARK,
                  IDC_KEYBTN_LAMP_OWN, IDC_KEYBTN_LAMP_ADDRESS, IDC_KEYBTN_COPY_FIRST, IDC_KEYBTN_PARAMETER})
                shown.push_back(Shown(window, id));
            for (int id : {IDOK, IDCANCEL, kExtraButton, IDC_KEYBTN_HELP})
            {
                RECT place = {};
                ::GetWindowRect(::GetDlgItem(window, id), &place);
                lefts.push_back(place.left);
                rights.push_back(place.right);
            }
            DialogDriver::SetControlText(window, IDC_KEYBTN_NAME, "Start");
            Click(window, IDOK);
        });
    EXPECT_EQ(Run(DLG_KEY_BUTTON_OPERATION, &record), IDOK);
    EXPECT_EQ(m_driver.Opened().back(), static_cast<UINT>(IDD_SEVA_KEY_BUTTON_PAGE));
    EXPECT_TRUE(popup);
    EXPECT_EQ(title, UiOf(TXT_UI_KEY_OPERATION_TITLE));
    EXPECT_EQ(note, UiOf(TXT_UI_OPERATION_NOTE));
    EXPECT_EQ(keyText, "\"A\"");
    EXPECT_EQ(extra, UiOf(TXT_UI_SHOW_DETAIL_VIEW));
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, true, true, true, false, false, false, false}));
    ASSERT_EQ(lefts.size(), 4u);
    for (size_t i = 0; i + 1 < lefts.size(); ++i)
        EXPECT_EQ(lefts[i + 1] - rights[i], 5) << "button " << i;
    EXPECT_EQ(std::string(record.m_KindName), "Start");
    EXPECT_EQ(record.m_KeyCode, 65);
    EXPECT_EQ(record.KeyArgument(), 0);
    EXPECT_EQ(record.m_CommentFlag, 0u);
}

// The stepping keys count only while the extended settings show (1 to 1023), else they store 1; the
// counted key always counts, up to the project database's limit; a count out of range is refused
// with message 48 (150 and 48 for the counted key) and nothing is stored.
TEST_F(KeyOperationDialogTest, SteppingAndCountedKeysTakeTheirCountWithinItsRange)
{
    const std::string counted = MessageOf(TXT_MSG_KEY_POPUP_LABEL);
    m_highestNumber[1] = 100;
    const struct
    {
        int32_t code;
        std::string label;
        uint32_t extended;
        bool pressExtra;
        const char* typed;
        bool countShown;
        int32_t stored; // -1: refused
        std::string message;
    } cases[] = {
        {0xFFB2, "Repeat Left", 0, false, "7", false, 1, ""},
        {0xFFB2, "Repeat Left", 1, false, "7", true, 7, ""},
        {0xFFF3, "Repeat Down", 0, true, "1023", true, 1023, ""},
        {0xFFB3, "Repeat Right", 1, false, "1024", true, -1, Formatted(TXT_MSG_VALUE_RANGE_FORMAT, 1, 1023)},
        {0xFF89, counted, 0, false, "100", true, 100, ""},
        {0xFF89, counted, 1, false, "101", true, -1,
         MessageOf(TXT_MSG_ENTERED_VALUE_INVALID) + "\n" + Formatted(TXT_MSG_VALUE_RANGE_FORMAT, 1, 100)},
        {0x41, "A", 1, false, "9", false, 0, ""},
    };
    for (const auto& c : cases)
    {
        KeyButtonRecord record = KeyOf(c.code, c.label.c_str());
        record.m_CommentFlag = c.extended;
        record.KeyArgument() = 5;
        bool countShown = false;
        m_driver.Queue(
            [&](CDialog& dialog)
            {
                HWND window = dialog.GetSafeHwnd();
                if (c.pressExtra)
                    ClickNow(window, kExtraButton);
                countShown = Shown(window, IDC_KEYBTN_PARAMETER);
                DialogDriver::SetControlText(window, IDC_KEYBTN_PARAMETER, c.typed);
                Click(window, IDOK);
            });
        const size_t boxes = m_boxes.Count();
        const int result = Run(DLG_KEY_BUTTON_OPERATION, &record);
        const std::string at = c.label + " " + c.typed;
        EXPECT_EQ(countShown, c.countShown) << at;
        if (c.stored >= 0)
        {
            EXPECT_EQ(result, IDOK) << at;
            EXPECT_EQ(record.KeyArgument(), c.stored) << at;
            EXPECT_EQ(record.m_CommentFlag, c.extended != 0 || c.pressExtra ? 1u : 0u) << at;
        }
        else
        {
            EXPECT_EQ(result, IDCANCEL) << at;
            ASSERT_EQ(m_boxes.Count(), boxes + 1) << at;
            EXPECT_EQ(m_boxes.Last().text, c.message) << at;
            EXPECT_EQ(m_boxes.Last().type & MB_ICONMASK, 0u) << at;
            EXPECT_EQ(record.KeyArgument(), 5) << at;
        }
    }
}

// A keypad font whose layout lacks the key clears it (code 0 in the record, the label emptied); OK is
// then refused with message 52 until a key is chosen.
TEST_F(KeyOperationDialogTest, AKeypadFontWithoutTheKeyClearsItAndOkWantsAKey)
{
    KeyButtonRecord record = KeyOf(0x81, "\x81", 8);
    int32_t codeAfter = 9;
    std::string labelAfter = "?";
    bool markShown = true;
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            HWND window = dialog.GetSafeHwnd();
            // the font order 0 (the database does not answer) puts code 2 first and code 1 second
            ::SendDlgItemMessageA(window, IDC_KEYBTN_FONT_KIND, CB_SETCURSEL, 1, 0);
            ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_KEYBTN_FONT_KIND, CBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(::GetDlgItem(window, IDC_KEYBTN_FONT_KIND)));
            codeAfter = record.m_KeyCode;
            labelAfter = record.m_KeyText;
            markShown = Shown(window, IDC_KEYBTN_KEY_MARK);
            Click(window, IDOK);
        });
    const size_t boxes = m_boxes.Count();
    EXPECT_EQ(Run(DLG_KEY_BUTTON_OPERATION, &record), IDCANCEL);
    EXPECT_EQ(codeAfter, 0);
    EXPECT_EQ(labelAfter, "");
    EXPECT_FALSE(markShown);
    ASSERT_EQ(m_boxes.Count(), boxes + 1);
    EXPECT_EQ(m_boxes.Last().text, MessageOf(TXT_MSG_NO_KEY_CHOSEN));
    EXPECT_EQ(m_boxes.Last().type & MB_ICONMASK, static_cast<UINT>(MB_ICONSTOP));
}

// The two-way key shows its choice, which reaches the record at once and is its parameter at OK; a key
// chosen through the key choice takes the label into both button texts without a question.
TEST_F(KeyOperationDialogTest, TheTwoWayKeysChoiceIsItsParameterAndAChosenKeyTakesTheLabels)
{
    KeyButtonRecord record = KeyOf(65, "A");
    record.m_OnStateText = "Mine";
    m_chosenCode = 0xFE1A;
    m_chosenText = "System 10";
    bool choiceShown = false;
    uint32_t choiceAtOnce = 9;
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            HWND window = dialog.GetSafeHwnd();
            ClickNow(window, IDC_KEYBTN_CHOOSE_KEY);
            choiceShown = Shown(window, IDC_KEYBTN_OPTION_1) && IsChecked(window, IDC_KEYBTN_OPTION_0);
            ClickNow(window, IDC_KEYBTN_OPTION_1);
            choiceAtOnce = record.m_Choice;
            Click(window, IDOK);
        });
    const size_t boxes = m_boxes.Count();
    EXPECT_EQ(Run(DLG_KEY_BUTTON_OPERATION, &record), IDOK);
    EXPECT_TRUE(choiceShown);
    EXPECT_EQ(choiceAtOnce, 1u);
    EXPECT_EQ(m_boxes.Count(), boxes) << "no question before the labels change";
    EXPECT_EQ(record.m_KeyCode, 0xFE1A);
    EXPECT_EQ(record.KeyArgument(), 1);
    EXPECT_EQ(std::string(record.m_OnStateText), "System 10");
    EXPECT_EQ(std::string(record.m_OffStateText), "System 10");
}

// The copy key 0xFFC4 stores its two folders only when both pass: a refused first folder (an invalid
// character, a leading period) is not stored even when the second passes.
TEST_F(KeyOperationDialogTest, TheCopyKeyStoresItsFoldersOnlyWhenBothPass)
{
    const struct
    {
        const char* first;
        const char* second;
        int message; // 0: stored
        int focus;
    } cases[] = {
        {"bad*name", "dir", 532, IDC_KEYBTN_FILE_NAME},
        {".hidden", "dir", 536, IDC_KEYBTN_FILE_NAME},
        {"data\\log.csv", "d|r", 532, IDC_KEYBTN_FOLDER},
        {"\\\\copy.any\\\\", "", 0, 0},
        {"data\\log.csv", "backup", 0, 0},
    };
    for (const auto& c : cases)
    {
        KeyButtonRecord record = KeyOf(0xFFC4, "File 5");
        record.m_MiddleKeyText = "A:\\kept";
        record.m_SecondKeyText = "B:\\kept2";
        int focused = 0;
        m_driver.Queue(
            [&](CDialog& dialog)
            {
                HWND window = dialog.GetSafeHwnd();
                DialogDriver::SetControlText(window, IDC_KEYBTN_FILE_NAME, c.first);
                DialogDriver::SetControlText(window, IDC_KEYBTN_FOLDER, c.second);
                ::SendMessageA(window, WM_COMMAND, IDOK, 0);
                focused = ::GetDlgCtrlID(::GetFocus());
                if (c.message != 0)
                    Click(window, IDCANCEL);
            });
        const size_t boxes = m_boxes.Count();
        const int result = Run(DLG_KEY_BUTTON_OPERATION, &record);
        if (c.message == 0)
        {
            EXPECT_EQ(result, IDOK) << c.first;
            EXPECT_EQ(m_boxes.Count(), boxes) << c.first;
            EXPECT_EQ(std::string(record.m_MiddleKeyText),
                      std::string("A:\\") + (c.first[0] == '\\' ? "copy.any" : c.first));
            EXPECT_EQ(std::string(record.m_SecondKeyText), std::string("B:\\") + c.second) << c.first;
        }
        else
        {
            EXPECT_EQ(result, IDCANCEL) << c.first;
            ASSERT_EQ(m_boxes.Count(), boxes + 1) << c.first;
            EXPECT_EQ(m_boxes.Last().text, MessageOf(c.message)) << c.first;
            EXPECT_EQ(focused, c.focus) << c.first;
            EXPECT_EQ(std::string(record.m_MiddleKeyText), "A:\\kept") << c.first;
            EXPECT_EQ(std::string(record.m_SecondKeyText), "B:\\kept2") << c.first;
        }
    }
}

// On Ethernet the station (range 3 to 40) is checked when its edit is left and at OK, not as it is
// typed: "4" on the way to "40" raises nothing, 45 left behind raises message 589 with the range, and a
// valid one is stored with the Ethernet link.
TEST_F(KeyOperationDialogTest, TheEthernetStationIsCheckedWhenLeftAndAtOkNotAsItIsTyped)
{
    m_protocol = kEthernet;
    KeyButtonRecord record = KeyOf(0xFFC2, "File 3");
    record.m_MiddleKeyText = "A:\\prog.prg";
    record.m_SpareKeyWord = 0;
    std::vector<size_t> boxesSeen;
    int focusAfterLeaving = 0;
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            HWND window = dialog.GetSafeHwnd();
            HWND station = ::GetDlgItem(window, IDC_KEYBTN_C2_STATION);
            ::SetFocus(station);
            DialogDriver::SetControlText(window, IDC_KEYBTN_C2_STATION, "4");
            DialogDriver::SetControlText(window, IDC_KEYBTN_C2_STATION, "40");
            Pump(window);
            boxesSeen.push_back(m_boxes.Count());
            DialogDriver::SetControlText(window, IDC_KEYBTN_C2_STATION, "45");
            ::SetFocus(::GetDlgItem(window, IDC_KEYBTN_NAME));
            Pump(window);
            boxesSeen.push_back(m_boxes.Count());
            focusAfterLeaving = ::GetDlgCtrlID(::GetFocus());
            DialogDriver::SetControlText(window, IDC_KEYBTN_C2_STATION, "2");
            ::SendMessageA(window, WM_COMMAND, IDOK, 0);
            boxesSeen.push_back(m_boxes.Count());
            DialogDriver::SetControlText(window, IDC_KEYBTN_C2_STATION, "12");
            Click(window, IDOK);
        });
    const size_t boxes = m_boxes.Count();
    EXPECT_EQ(Run(DLG_KEY_BUTTON_OPERATION, &record), IDOK);
    EXPECT_EQ(boxesSeen, (std::vector<size_t>{boxes, boxes + 1, boxes + 2}));
    EXPECT_EQ(focusAfterLeaving, IDC_KEYBTN_C2_STATION);
    for (const auto& box : m_boxes.Boxes())
        if (&box - &m_boxes.Boxes()[0] >= static_cast<ptrdiff_t>(boxes))
        {
            EXPECT_EQ(box.text, Formatted(TXT_MSG_KEY_STATION_RANGE, 3, 40));
        }
    EXPECT_EQ(record.KeySubKind(), 3) << "the Ethernet link";
    EXPECT_EQ(record.KeyLinkMode(), 0);
    EXPECT_EQ(record.KeyLinkStation(), 12);
    EXPECT_EQ(std::string(record.m_LastKeyTexts[1]), kEthernet);
}

// On the serial line both controller keys' spins step their station by the arrows as a user presses
// them: the first key's spin has the range 1 to 31, the second's keeps the control's own, whose up
// arrow steps by -1 and is turned round; neither leaves 0 to 31. OK stores the station.
TEST_F(KeyOperationDialogTest, BothSerialSpinsStepTheirStationByTheArrowsUnderTheirOwnRanges)
{
    m_protocol = kSerial;
    const struct
    {
        int32_t code;
        int edit, spin;
    } keys[] = {{0xFFC2, IDC_KEYBTN_C2_SERIAL_STATION, IDC_KEYBTN_C2_SERIAL_SPIN},
                {0xFFC3, IDC_KEYBTN_C3_SERIAL_STATION, IDC_KEYBTN_C3_SERIAL_SPIN}};
    for (const auto& k : keys)
    {
        KeyButtonRecord record = KeyOf(k.code, "File");
        record.m_MiddleKeyText = "A:\\prog.prg";
        record.m_SecondKeyText = "A:\\dir";
        record.m_KeySettingByte = 30;
        std::vector<std::string> seen;
        m_driver.Queue(
            [&](CDialog& dialog)
            {
                HWND window = dialog.GetSafeHwnd();
                seen.push_back(Text(window, k.edit));
                PressArrow(window, k.spin, true);
                seen.push_back(Text(window, k.edit));
                PressArrow(window, k.spin, true);
                seen.push_back(Text(window, k.edit));
                for (int i = 0; i < 3; ++i)
                    PressArrow(window, k.spin, false);
                seen.push_back(Text(window, k.edit));
                DialogDriver::SetControlText(window, k.edit, "0");
                PressArrow(window, k.spin, false);
                seen.push_back(Text(window, k.edit));
                PressArrow(window, k.spin, true);
                Click(window, IDOK);
            });
        EXPECT_EQ(Run(DLG_KEY_BUTTON_OPERATION, &record), IDOK) << k.code;
        EXPECT_EQ(seen, (std::vector<std::string>{"30", "31", "31", "28", "0"})) << k.code;
        EXPECT_EQ(record.KeyStation(), 1) << k.code;
    }
}

// The dialog names a controller line by its protocol name in any letters. On the serial line the link
// stored is that of the project's host communication port (function 1): SERIAL1 gives 0, SERIAL2 1,
// any other port 0, the last such port deciding; without one the record's link stays.
TEST_F(KeyOperationDialogTest, TheSerialLineIsItsNameInAnyLettersAndItsLinkTheHostPort)
{
    m_protocol = "lavrin,corvex,dunmore pro/lite(rs232c/485)";
    const struct
    {
        std::vector<std::pair<int32_t, int32_t>> ports;
        uint16_t link;
    } cases[] = {
        {{}, 7},
        {{{2, 0}}, 7},
        {{{1, 1}}, 0},
        {{{1, 1}, {2, 1}}, 1},
        {{{2, 1}, {4, 1}}, 0},
        {{{2, 1}, {1, 16}}, 1},
    };
    for (const auto& c : cases)
    {
        m_ports = c.ports;
        KeyButtonRecord record = KeyOf(0xFFC2, "File");
        record.m_MiddleKeyText = "A:\\prog.prg";
        record.m_KeySettingByte = 30;
        record.m_KeySettingWord = 7;
        bool stationShown = false;
        m_driver.Queue(
            [&](CDialog& dialog)
            {
                HWND window = dialog.GetSafeHwnd();
                stationShown = Shown(window, IDC_KEYBTN_C2_SERIAL_STATION);
                Click(window, IDOK);
            });
        EXPECT_EQ(Run(DLG_KEY_BUTTON_OPERATION, &record), IDOK) << c.ports.size() << " ports";
        EXPECT_TRUE(stationShown) << "the serial line, whatever its letters";
        EXPECT_EQ(record.m_KeySettingWord, c.link) << c.ports.size() << " ports, link " << c.link;
        EXPECT_EQ(record.KeyStation(), 30);
    }
}

// A record marked for it has its key parameter reset at OK while its key shows no two-way choice; the
// two-way key keeps the choice's parameter.
TEST_F(KeyOperationDialogTest, TheChoiceResetMarkerClearsTheParameterOfAnyKeyButTheTwoWayKey)
{
    const struct
    {
        int32_t code;
        uint32_t marker;
        int32_t parameter;
    } cases[] = {
        {0xFFB2, 1, 0},   // a stepping key, its count 1 in the simple view, reset by the marker
        {0xFFB2, 0, 1},
        {0xFE1A, 1, 1},   // the two-way key keeps its choice
    };
    for (const auto& c : cases)
    {
        KeyButtonRecord record = KeyOf(c.code, "Key");
        record.KeyArgument() = 1;
        record.m_ChoiceResetMarker = c.marker;
        m_driver.Queue(
            [&](CDialog& dialog)
            {
                HWND window = dialog.GetSafeHwnd();
                if (c.code == 0xFE1A)
                    ClickNow(window, IDC_KEYBTN_OPTION_1);
                Click(window, IDOK);
            });
        EXPECT_EQ(Run(DLG_KEY_BUTTON_OPERATION, &record), IDOK) << std::hex << c.code;
        EXPECT_EQ(record.KeyArgument(), c.parameter) << std::hex << c.code << " marker " << c.marker;
    }
}

// Cancel ends the dialog without storing the name or the view; the key choice already wrote the key
// into the caller's copy, which the list page drops.
// The target radios are hidden in both builds: with none ticked OK leaves the record's target mode and
// address as they came; a ticked one decides (1147 mode 0, 1149 mode 1, both without an address).
TEST_F(KeyOperationDialogTest, TheHiddenTargetRadiosLeaveTheRecordsTargetUnlessOneIsTicked)
{
    const struct
    {
        int ticked; // 0: none
        int32_t mode;
        uint32_t handle;
    } cases[] = {{0, 2, 0x55}, {IDC_KEYBTN_LAMP_OWN, 0, 0}, {IDC_KEYBTN_LAMP_NONE, 1, 0}};
    for (const char* library : {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"})
        for (const auto& c : cases)
        {
            KeyButtonRecord record = KeyOf(65, "A");
            record.m_CommonAddressMode = 2;
            record.m_ReferenceHandle = 0x55;
            std::vector<bool> shown;
            m_driver.Queue(
                [&](CDialog& dialog)
                {
                    HWND window = dialog.GetSafeHwnd();
                    for (int id : {IDC_KEYBTN_LAMP_OWN, IDC_KEYBTN_LAMP_ADDRESS_MODE, IDC_KEYBTN_LAMP_NONE,
                                   IDC_KEYBTN_LAMP_ADDRESS, IDC_KEYBTN_LAMP_BROWSE})
                        shown.push_back(Shown(window, id));
                    if (c.ticked != 0)
                        ::SendDlgItemMessageA(window, c.ticked, BM_SETCHECK, BST_CHECKED, 0);
                    Click(window, IDOK);
                });
            EXPECT_EQ(RunInSeries(library, DLG_KEY_BUTTON_OPERATION, &record), IDOK)
                << library << " " << c.ticked;
            EXPECT_EQ(shown, std::vector<bool>(5, false)) << library;
            EXPECT_EQ(record.m_CommonAddressMode, c.mode) << library << " " << c.ticked;
            EXPECT_EQ(record.m_ReferenceHandle, c.handle) << library << " " << c.ticked;
            EXPECT_EQ(record.m_KeyCode, 65) << library;
        }
}

TEST_F(KeyOperationDialogTest, CancelStoresNeitherNameNorView)
{
    KeyButtonRecord record = KeyOf(65, "A");
    m_chosenCode = 66;
    m_chosenText = "B";
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            HWND window = dialog.GetSafeHwnd();
            DialogDriver::SetControlText(window, IDC_KEYBTN_NAME, "Other");
            ClickNow(window, kExtraButton);
            ClickNow(window, IDC_KEYBTN_CHOOSE_KEY);
            Click(window, IDCANCEL);
        });
    EXPECT_EQ(Run(DLG_KEY_BUTTON_OPERATION, &record), IDCANCEL);
    EXPECT_EQ(std::string(record.m_KindName), "KeyButton");
    EXPECT_EQ(record.m_CommentFlag, 0u);
    EXPECT_EQ(record.m_KeyCode, 66) << "written by the key choice, as the Part says";
}
} // namespace
