// The bit, word and screen operations of the multi-function parts (codes 122, 123, 124) opened through
// the installed "Seva\SevaDlg.dll" with the installed device manager (its "ModbusRtu.def" opened),
// project manager and project database: the record after OK, the refusals that keep the dialog open
// and store nothing, Cancel, and the second address of the bit operation kept under one usage.
#include "PartSheetPageFixture.h"

#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "CString.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaActionPageIds.h"
#include "Contracts/ResourceLibrary/SevaButtonPageIds.h"
#include "Contracts/ResourceLibrary/SevaWordCommandIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/MultiButtonRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/WordCommandRecord.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace
{
constexpr int kExtraButton = 100;
constexpr int kSetModel = 52;
constexpr int kKeypadModel = 54;

class OperationDialogsTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        ASSERT_NE(UseInstalledManager(SLOT_PROJECT_DB, "PLUGINS\\Ambrel.dll"), nullptr);
        ASSERT_NE(UseInstalledManager(SLOT_PROJECT_MANAGER, "Seva\\SevaProjectManager.dll"), nullptr);
        UseInstalledDeviceManager("Seva\\SevaDeviceManager.dll");
        SetModel(kSetModel);
        m_boxes.SetDefaultAnswer(IDOK);
    }

    static void SetModel(int model)
    {
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_SET_MODEL, static_cast<WPARAM>(model), 0);
    }

    // Runs the code on the record with the action on the open dialog; the action presses the button
    // that ends it (or the run ends with Cancel when it leaves the dialog open).
    int Run(int code, void* record, const std::function<void(HWND dialog)>& action)
    {
        m_driver.Queue(
            [action](CDialog& dialog)
            {
                action(dialog.GetSafeHwnd());
                if (::IsWindow(dialog.GetSafeHwnd()) && ::IsWindowVisible(dialog.GetSafeHwnd()))
                    ::SendMessageA(dialog.GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0);
            });
        return m_createDialog(code, record);
    }
    // Presses OK; the refusal's text, or "" when the dialog closed.
    std::string PressOk(HWND dialog)
    {
        const size_t before = m_boxes.Count();
        ::SendMessageA(dialog, WM_COMMAND, IDOK, 0);
        return m_boxes.Count() > before ? m_boxes.Last().text : "";
    }
    static void Select(HWND dialog, int combo, int item)
    {
        ::SendDlgItemMessageA(dialog, combo, CB_SETCURSEL, static_cast<WPARAM>(item), 0);
        ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(combo, CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(::GetDlgItem(dialog, combo)));
    }
    static int SelectedItem(HWND dialog, int combo)
    {
        return static_cast<int>(::SendDlgItemMessageA(dialog, combo, CB_GETCURSEL, 0, 0));
    }
    static std::vector<std::string> ComboTexts(HWND dialog, int combo)
    {
        std::vector<std::string> texts;
        for (int item = 0; item < ItemCount(dialog, combo); ++item)
        {
            char text[256] = {};
            ::SendDlgItemMessageA(dialog, combo, CB_GETLBTEXT, static_cast<WPARAM>(item),
                                  reinterpret_cast<LPARAM>(text));
            texts.push_back(text);
        }
        return texts;
    }
    static int ItemCount(HWND dialog, int combo)
    {
        return static_cast<int>(::SendDlgItemMessageA(dialog, combo, CB_GETCOUNT, 0, 0));
    }
    // Shown by the dialog's own steps (the modal dialog itself may not be visible yet).
    static bool HasShownStyle(HWND dialog, int id)
    {
        return (::GetWindowLongA(::GetDlgItem(dialog, id), GWL_STYLE) & WS_VISIBLE) != 0;
    }
    static void Set(HWND dialog, int edit, const std::string& text)
    {
        DialogDriver::SetControlText(dialog, edit, text);
    }
    static void Press(HWND dialog, int button)
    {
        ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(dialog, button)));
    }
    // The spin's arrow as the keyboard gives it.
    static void Step(HWND dialog, int spin, bool up)
    {
        HWND control = ::GetDlgItem(dialog, spin);
        ::SendMessageA(control, WM_KEYDOWN, up ? VK_UP : VK_DOWN, 0);
        ::SendMessageA(control, WM_KEYUP, up ? VK_UP : VK_DOWN, 0);
    }
    static std::string TextOfHandle(uint32_t handle)
    {
        CString text;
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS_TEXT, handle, reinterpret_cast<LPARAM>(&text));
        return std::string(text);
    }
    // The manager's own form of an address text, as a registered handle reads back.
    static std::string Registered(const char* text, int usage)
    {
        AddressTextRequest request;
        request.m_Usage = usage;
        request.m_AddressText = text;
        uint32_t handle = 0;
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_FIND_TAG, reinterpret_cast<WPARAM>(&request),
                   reinterpret_cast<LPARAM>(&handle));
        return handle != 0 ? TextOfHandle(handle) : "";
    }
    static std::string Ranged(int number, int low, int high)
    {
        return RangeText(MessageTextOf(static_cast<UINT>(number)), low, high);
    }
    static std::string RangeText(const std::string& format, int low, int high)
    {
        char text[512] = {};
        std::snprintf(text, sizeof text, format.c_str(), low, high);
        return text;
    }
};

// ---- the bit operation (code 122)

TEST_F(OperationDialogsTest, TheBitOperationStoresItsActionAddressesAndCounts)
{
    const struct
    {
        int item;
        bool extended;
        const char* second;
        const char* bitCount;
        const char* extensionCount;
        int32_t action;
        bool secondStored;
        uint8_t storedBitCount;
        uint8_t storedExtensionCount;
    } cases[] = {
        {0, false, "", "7", "9", 0, false, 1, 5}, // hidden: the extension count stays
        {0, true, "", "7", "9", 0, false, 1, 9},  // shown: set takes the extension count
        {1, true, "", "7", "64", 1, false, 1, 64},
        {2, true, "", "7", "9", 2, false, 1, 1},      // shown with momentary: 1
        {3, false, "M200", "7", "9", 4, false, 1, 5}, // invert: the second address is cleared
        {4, false, "M200", "7", "9", 5, true, 7, 5},  // copy words: the second address and its count
        {4, true, "M200", "64", "9", 5, true, 64, 1},
    };
    for (const auto& c : cases)
    {
        BitCommandRecord record;
        record.WordAddress() = 99;
        record.m_Texts[1] = "kept";
        record.OperationOption() = 5;
        EXPECT_EQ(Run(DLG_BIT_COMMAND_OPERATION, &record,
                      [&](HWND dialog)
                      {
                          if (c.extended)
                              Press(dialog, kExtraButton);
                          Set(dialog, IDC_BITCMD_NAME, "Pump on");
                          Select(dialog, IDC_BITCMD_ACTION, c.item);
                          Set(dialog, IDC_BITCMD_ADDRESS, "M100");
                          Set(dialog, IDC_BITCMD_WORD_ADDRESS, c.second);
                          Set(dialog, IDC_BITCMD_WORD_COUNT, c.bitCount);
                          Set(dialog, IDC_BITCMD_BIT_COUNT, c.extensionCount);
                          EXPECT_EQ(PressOk(dialog), "");
                      }),
                  IDOK)
            << "item " << c.item;
        EXPECT_EQ(record.m_KindName, CString("Pump on"));
        EXPECT_EQ(record.OperationCode(), c.action) << "item " << c.item;
        EXPECT_EQ(TextOfHandle(record.OperationAddress()), Registered("M100", 4)) << "item " << c.item;
        EXPECT_NE(record.OperationAddress(), 0u);
        if (c.secondStored)
            EXPECT_EQ(TextOfHandle(record.WordAddress()), Registered("M200", 5)) << "item " << c.item;
        else
            EXPECT_EQ(record.WordAddress(), 0u) << "item " << c.item;
        EXPECT_EQ(record.m_Texts[1].IsEmpty(), !c.secondStored               ? true
                                               : record.m_Texts[1] == "kept" ? false
                                                                             : true)
            << "item " << c.item;
        EXPECT_EQ(record.WordCount(), c.storedBitCount) << "item " << c.item;
        EXPECT_EQ(record.OperationOption(), c.storedExtensionCount) << "item " << c.item;
        EXPECT_EQ(record.m_CommentFlag, c.extended ? 1u : 0u) << "item " << c.item;
    }
}

// The checks in their order: the first address, then for the word copy its count before its address,
// then the shown extension count of set and reset. A refusal keeps the dialog open on the field and
// stores nothing.
TEST_F(OperationDialogsTest, TheBitOperationRefusesWhatItCannotStore)
{
    const struct
    {
        int item;
        bool extended;
        const char* first;
        const char* second;
        const char* bitCount;
        const char* extensionCount;
        int message;
        int focus;
    } cases[] = {
        {0, false, "", "", "1", "1", TXT_MSG_ADDRESS_EMPTY, IDC_BITCMD_ADDRESS},
        {0, false, "Q5", "", "1", "1", TXT_MSG_ADDRESS_INVALID, IDC_BITCMD_ADDRESS},
        {4, false, "M100", "Q5", "0", "1", TXT_MSG_COUNT_RANGE_1_64, IDC_BITCMD_WORD_COUNT},
        {4, false, "M100", "M200", "65", "1", TXT_MSG_COUNT_RANGE_1_64, IDC_BITCMD_WORD_COUNT},
        {4, false, "M100", "M200", "", "1", TXT_MSG_COUNT_RANGE_1_64, IDC_BITCMD_WORD_COUNT},
        {4, false, "M100", "", "3", "1", TXT_MSG_ADDRESS_EMPTY, IDC_BITCMD_WORD_ADDRESS},
        {4, false, "M100", "M99999", "3", "1", TXT_MSG_ADDRESS_INVALID, IDC_BITCMD_WORD_ADDRESS},
        {1, true, "M100", "", "1", "65", TXT_MSG_COUNT_RANGE_1_64, IDC_BITCMD_BIT_COUNT},
        {0, true, "M100", "", "1", "0", TXT_MSG_COUNT_RANGE_1_64, IDC_BITCMD_BIT_COUNT},
    };
    for (const auto& c : cases)
    {
        BitCommandRecord record;
        HWND focus = nullptr, expected = nullptr;
        std::string refusal;
        UINT type = 0;
        EXPECT_EQ(Run(DLG_BIT_COMMAND_OPERATION, &record,
                      [&](HWND dialog)
                      {
                          if (c.extended)
                              Press(dialog, kExtraButton);
                          Select(dialog, IDC_BITCMD_ACTION, c.item);
                          Set(dialog, IDC_BITCMD_ADDRESS, c.first);
                          Set(dialog, IDC_BITCMD_WORD_ADDRESS, c.second);
                          Set(dialog, IDC_BITCMD_WORD_COUNT, c.bitCount);
                          Set(dialog, IDC_BITCMD_BIT_COUNT, c.extensionCount);
                          refusal = PressOk(dialog);
                          type = m_boxes.Count() > 0 ? m_boxes.Last().type : 0;
                          focus = ::GetFocus();
                          expected = ::GetDlgItem(dialog, c.focus);
                      }),
                  IDCANCEL)
            << "case " << c.first << " " << c.second << " " << c.bitCount;
        EXPECT_EQ(refusal, MessageTextOf(static_cast<UINT>(c.message))) << c.first << " " << c.second;
        EXPECT_EQ(focus, expected) << c.first << " " << c.second;
        // The count's box is a plain one, the addresses' carry the stop icon.
        EXPECT_EQ(type & MB_ICONMASK,
                  c.message == TXT_MSG_COUNT_RANGE_1_64 ? 0u : static_cast<UINT>(MB_ICONSTOP));
        EXPECT_EQ(record.OperationAddress(), 0u);
        EXPECT_EQ(record.m_KindName, CString("BitCommand"));
    }
}

// The second address of the word copy is checked and registered under one usage, so that the text the
// check accepted is the one the manager registers. The installed manager answers behind a window that
// notes the usage of each request for the second address.
TEST_F(OperationDialogsTest, TheBitOperationsSecondAddressIsCheckedAndStoredUnderOneUsage)
{
    HWND manager = GetSlotWindow(SLOT_DEVICE_MANAGER);
    std::vector<std::string> uses;
    m_devices.SetScript(
        [&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            const auto* request =
                message == WM_DM_VALIDATE_ADDRESS ? reinterpret_cast<const AddressTextRequest*>(lParam)
                : message == WM_DM_FIND_TAG       ? reinterpret_cast<const AddressTextRequest*>(wParam)
                                                  : nullptr;
            if (request != nullptr && request->m_AddressText == "X10")
                uses.push_back((message == WM_DM_FIND_TAG ? "store " : "check ") +
                               std::to_string(request->m_Usage));
            return ::SendMessageA(manager, message, wParam, lParam);
        });
    RegisterSlot(SLOT_DEVICE_MANAGER, m_devices.Handle());
    BitCommandRecord record;
    EXPECT_EQ(Run(DLG_BIT_COMMAND_OPERATION, &record,
                  [&](HWND dialog)
                  {
                      Select(dialog, IDC_BITCMD_ACTION, 4);
                      Set(dialog, IDC_BITCMD_ADDRESS, "M100");
                      Set(dialog, IDC_BITCMD_WORD_ADDRESS, "X10");
                      Set(dialog, IDC_BITCMD_WORD_COUNT, "2");
                      EXPECT_EQ(PressOk(dialog), "");
                  }),
              IDOK);
    RegisterSlot(SLOT_DEVICE_MANAGER, manager);
    EXPECT_EQ(uses, (std::vector<std::string>{"check 5", "store 5"}));
    EXPECT_EQ(TextOfHandle(record.WordAddress()), Registered("X10", 5));
}

// A damaged action opens on item 0 and is written at once; stored addresses show as the manager
// writes them; the extension flag opens the extended settings with the extra button's other caption.
TEST_F(OperationDialogsTest, TheBitOperationOpensAStoredRecordWithItsFallbacks)
{
    BitCommandRecord stored;
    ASSERT_EQ(Run(DLG_BIT_COMMAND_OPERATION, &stored,
                  [&](HWND dialog)
                  {
                      Select(dialog, IDC_BITCMD_ACTION, 4);
                      Set(dialog, IDC_BITCMD_ADDRESS, "M100");
                      Set(dialog, IDC_BITCMD_WORD_ADDRESS, "M300");
                      Set(dialog, IDC_BITCMD_WORD_COUNT, "4");
                      PressOk(dialog);
                  }),
              IDOK);
    stored.m_CommentFlag = 1;
    std::string first, second, caption;
    bool countShown = false;
    int item = -1;
    EXPECT_EQ(Run(DLG_BIT_COMMAND_OPERATION, &stored,
                  [&](HWND dialog)
                  {
                      first = ControlText(dialog, IDC_BITCMD_ADDRESS);
                      second = ControlText(dialog, IDC_BITCMD_WORD_ADDRESS);
                      caption = ControlText(dialog, kExtraButton);
                      countShown = HasShownStyle(dialog, IDC_BITCMD_BIT_COUNT);
                      item = SelectedItem(dialog, IDC_BITCMD_ACTION);
                      ::SendMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
                  }),
              IDCANCEL);
    EXPECT_EQ(first, Registered("M100", 4));
    EXPECT_EQ(second, Registered("M300", 5));
    EXPECT_EQ(caption, UiTextOf(TXT_UI_SHOW_SIMPLE_VIEW));
    EXPECT_TRUE(countShown);
    EXPECT_EQ(item, 4);

    BitCommandRecord damaged;
    damaged.OperationCode() = 3;
    EXPECT_EQ(Run(DLG_BIT_COMMAND_OPERATION, &damaged,
                  [&](HWND dialog)
                  {
                      item = SelectedItem(dialog, IDC_BITCMD_ACTION);
                      caption = ControlText(dialog, kExtraButton);
                      countShown = HasShownStyle(dialog, IDC_BITCMD_BIT_COUNT);
                      ::SendMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
                  }),
              IDCANCEL);
    EXPECT_EQ(item, 0);
    EXPECT_EQ(damaged.OperationCode(), 0) << "the action reaches the record when the list is filled";
    EXPECT_EQ(caption, UiTextOf(TXT_UI_SHOW_DETAIL_VIEW));
    EXPECT_FALSE(countShown);
}

// ---- the screen operation (code 124)

// What each action enables with the extended settings shown, and the spins' ranges by the panel.
TEST_F(OperationDialogsTest, TheScreenOperationEnablesTheGroupsOfEachAction)
{
    SetModel(kKeypadModel);
    const struct
    {
        uint32_t action;
        bool screen, position, indirect, positionFromDevice;
    } cases[] = {
        {0, false, false, false, false}, {1, true, false, false, false},   {2, true, true, true, true},
        {3, true, false, true, false},   {4, false, true, false, false},   {5, false, false, false, false},
        {6, false, true, false, false},  {8, false, true, false, false},   {11, false, false, false, false},
        {12, false, true, false, false}, {13, false, false, false, false},
    };
    for (const auto& c : cases)
    {
        ScreenCommandRecord record;
        record.m_ScreenAction = c.action;
        record.m_CommentFlag = 1;
        int items = 0, selected = -1;
        bool screen = false, position = false, indirect = false, fromDevice = false;
        int xLow = 0, xHigh = 0;
        EXPECT_EQ(Run(DLG_MULTI_FUNCTION_ACTION_LIST, &record,
                      [&](HWND dialog)
                      {
                          items = ItemCount(dialog, IDC_SCRCMD_ACTION);
                          selected = SelectedItem(dialog, IDC_SCRCMD_ACTION);
                          screen = Enabled(dialog, IDC_SCRCMD_SCREEN);
                          position = Enabled(dialog, IDC_SCRCMD_X);
                          indirect = Enabled(dialog, IDC_SCREEN_INDIRECT);
                          fromDevice = Enabled(dialog, IDC_SCRCMD_POSITION_FROM_DEVICE);
                          ::SendDlgItemMessageA(dialog, IDC_SCRCMD_X_SPIN, UDM_GETRANGE32,
                                                reinterpret_cast<WPARAM>(&xLow),
                                                reinterpret_cast<LPARAM>(&xHigh));
                      }),
                  IDCANCEL);
        EXPECT_EQ(items, 14);
        EXPECT_EQ(selected, static_cast<int>(c.action));
        EXPECT_EQ(screen, c.screen) << "action " << c.action;
        EXPECT_EQ(position, c.position) << "action " << c.action;
        EXPECT_EQ(indirect, c.indirect) << "action " << c.action;
        EXPECT_EQ(fromDevice, c.positionFromDevice) << "action " << c.action;
        if (c.position)
        {
            EXPECT_EQ(xLow, 1) << "action " << c.action;
            EXPECT_EQ(xHigh, 800 - 20) << "action " << c.action;
        }
    }
}

// The screen number is checked against its kind's highest number, the position of every action whose
// position group is enabled (the keypad's move among them) against the panel; a refusal stores nothing.
TEST_F(OperationDialogsTest, TheScreenOperationChecksNumberAndPositionOfTheEnabledGroups)
{
    SetModel(kKeypadModel);
    const struct
    {
        int action;
        const char* screen;
        const char* x;
        const char* y;
        std::string refusal;
    } cases[] = {
        {1, "3000", "0", "0", ""},
        {1, "3001", "0", "0", Ranged(TXT_MSG_SCREEN_NUMBER_RANGE, 1, 3000)},
        {1, "", "0", "0", Ranged(TXT_MSG_SCREEN_NUMBER_RANGE, 1, 3000)},
        {2, "3015", "799", "599", ""},
        {3, "3016", "0", "0", Ranged(TXT_MSG_SCREEN_NUMBER_RANGE, 1, 3015)},
        {2, "5", "800", "0", Ranged(TXT_MSG_POSITION_X_RANGE, 0, 799)},
        {4, "5", "10", "600", Ranged(TXT_MSG_POSITION_Y_RANGE, 0, 599)},
        {12, "5", "800", "0", Ranged(TXT_MSG_POSITION_X_RANGE, 0, 799)},
        {12, "5", "10", "", Ranged(TXT_MSG_POSITION_Y_RANGE, 0, 599)},
        {12, "5", "799", "599", ""},
        {5, "9999", "900", "900", ""}, // neither group enabled
    };
    for (const auto& c : cases)
    {
        ScreenCommandRecord record;
        std::string refusal = "<not pressed>";
        EXPECT_EQ(Run(DLG_MULTI_FUNCTION_ACTION_LIST, &record,
                      [&](HWND dialog)
                      {
                          Select(dialog, IDC_SCRCMD_ACTION, c.action);
                          Set(dialog, IDC_SCRCMD_SCREEN, c.screen);
                          Set(dialog, IDC_SCRCMD_X, c.x);
                          Set(dialog, IDC_SCRCMD_Y, c.y);
                          refusal = PressOk(dialog);
                      }),
                  c.refusal.empty() ? IDOK : IDCANCEL)
            << "action " << c.action << " screen " << c.screen << " x " << c.x;
        EXPECT_EQ(refusal, c.refusal) << "action " << c.action << " screen " << c.screen << " x " << c.x;
        if (!c.refusal.empty())
        {
            EXPECT_EQ(record.m_ScreenAction, 1u);
            continue;
        }
        EXPECT_EQ(record.m_ScreenAction, static_cast<uint32_t>(c.action));
        if (c.action >= 1 && c.action <= 3)
        {
            EXPECT_EQ(record.m_ScreenNumber, static_cast<uint16_t>(std::atoi(c.screen)));
        }
        EXPECT_EQ(record.PopupX(), static_cast<int16_t>(std::atoi(c.x)));
    }
}

// Stored values with their fallbacks, in the Seva and an older build: a screen number of 7000 or more
// opens as 1, a keypad action in another model opens with no action and OK then stores -1, action -1
// opens on the base screen; an action change resets number and position.
TEST_F(OperationDialogsTest, TheScreenOperationOpensWithItsFallbacks)
{
    for (const char* library : {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"})
    {
        UseSeriesLibrary(library);
        ScreenCommandRecord record;
        record.m_ScreenAction = 12;
        record.m_ScreenNumber = 7000;
        record.PopupX() = 40;
        std::string screen, x;
        int selected = 0;
        EXPECT_EQ(Run(DLG_MULTI_FUNCTION_ACTION_LIST, &record,
                      [&](HWND dialog)
                      {
                          screen = ControlText(dialog, IDC_SCRCMD_SCREEN);
                          x = ControlText(dialog, IDC_SCRCMD_X);
                          selected = SelectedItem(dialog, IDC_SCRCMD_ACTION);
                          EXPECT_EQ(ItemCount(dialog, IDC_SCRCMD_ACTION), 12);
                          EXPECT_EQ(PressOk(dialog), "");
                      }),
                  IDOK);
        EXPECT_EQ(screen, "1") << library;
        EXPECT_EQ(x, "40");
        EXPECT_EQ(selected, -1) << library;
        EXPECT_EQ(static_cast<int32_t>(record.m_ScreenAction), -1);
        EXPECT_EQ(record.m_ScreenNumber, 1);

        ScreenCommandRecord changed;
        changed.m_ScreenAction = 2;
        changed.m_ScreenNumber = 20;
        changed.PopupX() = 30;
        EXPECT_EQ(Run(DLG_MULTI_FUNCTION_ACTION_LIST, &changed,
                      [&](HWND dialog)
                      {
                          Select(dialog, IDC_SCRCMD_ACTION, 3);
                          screen = ControlText(dialog, IDC_SCRCMD_SCREEN);
                          x = ControlText(dialog, IDC_SCRCMD_X);
                          EXPECT_EQ(PressOk(dialog), "");
                      }),
                  IDOK);
        EXPECT_EQ(screen, "1") << library;
        EXPECT_EQ(x, "0");
        EXPECT_EQ(changed.m_ScreenAction, 3u) << library;
        EXPECT_EQ(changed.m_ScreenNumber, 1);

        ScreenCommandRecord unset;
        unset.m_ScreenAction = static_cast<uint32_t>(-1);
        Run(DLG_MULTI_FUNCTION_ACTION_LIST, &unset,
            [&](HWND dialog) { selected = SelectedItem(dialog, IDC_SCRCMD_ACTION); });
        EXPECT_EQ(selected, 1) << library << ": action -1 opens on the base screen";
    }
}

// An older build on an older model (800 x 600): the popup's position lies within the panel less 20 and
// on a multiple of 20, X before Y and the range before the grid; the spins run from 0 to 20 short of the
// edge. A refusal keeps the dialog open and stores nothing.
TEST_F(OperationDialogsTest, AnOlderScreenOperationKeepsThePopupToItsGrid)
{
    UseSeriesLibrary("Lobi\\LobiDlg.dll");
    SetModel(21);
    const std::string offGrid = RangeText(MessageTextOf(TXT_MSG_POSITION_OFF_GRID), 20, 0);
    const struct
    {
        int action;
        const char* x;
        const char* y;
        std::string refusal;
    } cases[] = {
        {2, "30", "0", offGrid},
        {2, "40", "0", ""},
        {2, "780", "580", ""},
        {2, "790", "0", Ranged(TXT_MSG_POSITION_X_RANGE, 0, 780)},
        {2, "800", "30", Ranged(TXT_MSG_POSITION_X_RANGE, 0, 780)},
        {4, "40", "590", Ranged(TXT_MSG_POSITION_Y_RANGE, 0, 580)},
        {4, "45", "590", Ranged(TXT_MSG_POSITION_Y_RANGE, 0, 580)},
        {6, "40", "30", offGrid},
        {8, "0", "0", ""},
        {3, "30", "30", ""}, // no position
    };
    for (const auto& c : cases)
    {
        ScreenCommandRecord record;
        std::string refusal = "<not pressed>";
        int xHigh = 0, yHigh = 0, xLow = -1, yLow = -1;
        EXPECT_EQ(
            Run(DLG_MULTI_FUNCTION_ACTION_LIST, &record,
                [&](HWND dialog)
                {
                    Select(dialog, IDC_SCRCMD_ACTION, c.action);
                    ::SendDlgItemMessageA(dialog, IDC_SCRCMD_X_SPIN, UDM_GETRANGE32,
                                          reinterpret_cast<WPARAM>(&xLow), reinterpret_cast<LPARAM>(&xHigh));
                    ::SendDlgItemMessageA(dialog, IDC_SCRCMD_Y_SPIN, UDM_GETRANGE32,
                                          reinterpret_cast<WPARAM>(&yLow), reinterpret_cast<LPARAM>(&yHigh));
                    Set(dialog, IDC_SCRCMD_X, c.x);
                    Set(dialog, IDC_SCRCMD_Y, c.y);
                    refusal = PressOk(dialog);
                }),
            c.refusal.empty() ? IDOK : IDCANCEL)
            << "action " << c.action << " at " << c.x << ", " << c.y;
        EXPECT_EQ(refusal, c.refusal) << "action " << c.action << " at " << c.x << ", " << c.y;
        if (c.action != 3)
        {
            EXPECT_EQ(xHigh, 780) << "action " << c.action;
            EXPECT_EQ(yHigh, 580) << "action " << c.action;
            EXPECT_EQ(xLow, 0) << "action " << c.action;
            EXPECT_EQ(yLow, 0) << "action " << c.action;
        }
        if (!c.refusal.empty())
        {
            EXPECT_EQ(record.m_ScreenAction, 1u) << "nothing stored";
            continue;
        }
        EXPECT_EQ(record.m_ScreenAction, static_cast<uint32_t>(c.action));
        EXPECT_EQ(record.PopupX(), static_cast<int16_t>(std::atoi(c.x)));
        EXPECT_EQ(record.PopupY(), static_cast<int16_t>(std::atoi(c.y)));
    }
}

// The device words: the screen number's word and the position's two words are checked and registered;
// hidden extended settings still check and store a checked word; unchecked, the handles are cleared.
TEST_F(OperationDialogsTest, TheScreenOperationStoresItsDeviceWords)
{
    ScreenCommandRecord record;
    record.m_ScreenAction = 2;
    record.m_CommentFlag = 1;
    EXPECT_EQ(Run(DLG_MULTI_FUNCTION_ACTION_LIST, &record,
                  [&](HWND dialog)
                  {
                      Click(dialog, IDC_SCREEN_INDIRECT);
                      EXPECT_FALSE(Enabled(dialog, IDC_SCRCMD_SCREEN));
                      Set(dialog, IDC_SCREEN_INDIRECT_ADDRESS, "D100");
                      Click(dialog, IDC_SCRCMD_POSITION_FROM_DEVICE);
                      EXPECT_FALSE(Enabled(dialog, IDC_SCRCMD_X));
                      Set(dialog, IDC_SCRCMD_X_ADDRESS, "D101");
                      Set(dialog, IDC_SCRCMD_Y_ADDRESS, "D102");
                      EXPECT_EQ(PressOk(dialog), "");
                  }),
              IDOK);
    EXPECT_EQ(record.m_UseAddressA, 1u);
    EXPECT_EQ(record.m_UseAddressesB, 1u);
    EXPECT_EQ(TextOfHandle(record.m_AddressA), Registered("D100", 6));
    EXPECT_EQ(TextOfHandle(record.m_AddressB1), Registered("D101", 6));
    EXPECT_EQ(TextOfHandle(record.m_AddressB2), Registered("D102", 6));
    EXPECT_EQ(record.m_CommentFlag, 1u);

    // Reopened: the words show and are kept; hidden, a bad screen word is still refused.
    std::string refusal;
    EXPECT_EQ(Run(DLG_MULTI_FUNCTION_ACTION_LIST, &record,
                  [&](HWND dialog)
                  {
                      EXPECT_TRUE(Checked(dialog, IDC_SCREEN_INDIRECT));
                      EXPECT_EQ(ControlText(dialog, IDC_SCRCMD_Y_ADDRESS), Registered("D102", 6));
                      Press(dialog, kExtraButton);
                      Set(dialog, IDC_SCREEN_INDIRECT_ADDRESS, "Q5");
                      refusal = PressOk(dialog);
                  }),
              IDCANCEL);
    EXPECT_EQ(refusal, MessageTextOf(TXT_MSG_ADDRESS_INVALID));

    EXPECT_EQ(Run(DLG_MULTI_FUNCTION_ACTION_LIST, &record,
                  [&](HWND dialog)
                  {
                      Click(dialog, IDC_SCREEN_INDIRECT);
                      Click(dialog, IDC_SCRCMD_POSITION_FROM_DEVICE);
                      EXPECT_TRUE(Enabled(dialog, IDC_SCRCMD_X));
                      EXPECT_EQ(ControlText(dialog, IDC_SCRCMD_X_ADDRESS), "");
                      EXPECT_EQ(PressOk(dialog), "");
                  }),
              IDOK);
    EXPECT_EQ(record.m_UseAddressA, 0u);
    EXPECT_EQ(record.m_AddressA, 0u);
    EXPECT_EQ(record.m_AddressB1, 0u);
    EXPECT_EQ(record.m_AddressB2, 0u);
}

// The position spins step within the panel, 0 to its size less one.
TEST_F(OperationDialogsTest, TheScreenOperationsPositionSpinsStayOnThePanel)
{
    ScreenCommandRecord record;
    record.m_ScreenAction = 4;
    std::string atTop, atZero;
    EXPECT_EQ(Run(DLG_MULTI_FUNCTION_ACTION_LIST, &record,
                  [&](HWND dialog)
                  {
                      Set(dialog, IDC_SCRCMD_X, "799");
                      Step(dialog, IDC_SCRCMD_X_SPIN, true);
                      Step(dialog, IDC_SCRCMD_X_SPIN, false);
                      Step(dialog, IDC_SCRCMD_X_SPIN, true);
                      Step(dialog, IDC_SCRCMD_X_SPIN, true);
                      atTop = ControlText(dialog, IDC_SCRCMD_X);
                      Set(dialog, IDC_SCRCMD_Y, "0");
                      Step(dialog, IDC_SCRCMD_Y_SPIN, false);
                      atZero = ControlText(dialog, IDC_SCRCMD_Y);
                  }),
              IDCANCEL);
    EXPECT_EQ(atTop, "799");
    EXPECT_EQ(atZero, "0");
}

// ---- the word operation (code 123)

// The operations' list and what each offers: the data types, the sources, the second address.
TEST_F(OperationDialogsTest, TheWordOperationOffersWhatEachOperationTakes)
{
    const struct
    {
        int item;
        int32_t code;
        int types;
        bool constant, address, second, secondValue;
    } cases[] = {
        {0, 0, 7, true, false, false, false}, {1, 5, 2, false, true, false, false},
        {2, 2, 7, true, false, false, true},  {3, 6, 7, true, true, true, false},
        {7, 10, 7, true, true, true, false},  {8, 12, 2, true, true, true, false},
        {10, 13, 2, true, true, true, false},
    };
    for (const auto& c : cases)
    {
        WordCommandRecord record;
        int items = 0, types = 0;
        bool constant = false, address = false, second = false, secondValue = false;
        EXPECT_EQ(Run(DLG_WORD_COMMAND_OPERATION, &record,
                      [&](HWND dialog)
                      {
                          items = ItemCount(dialog, IDC_WORDCMD_OPERATION);
                          Select(dialog, IDC_WORDCMD_OPERATION, c.item);
                          types = ItemCount(dialog, IDC_WORDCMD_TYPE);
                          constant = Enabled(dialog, IDC_WORDCMD_FROM_CONSTANT);
                          address = Enabled(dialog, IDC_WORDCMD_FROM_ADDRESS);
                          second = Enabled(dialog, IDC_WORDCMD_SECOND);
                          secondValue = HasShownStyle(dialog, IDC_WORDCMD_VALUE2);
                          Set(dialog, IDC_WORDCMD_DESTINATION, "D100");
                          Set(dialog, IDC_WORDCMD_SECOND, "D101");
                          if (!constant)
                              Set(dialog, IDC_WORDCMD_VALUE, "D102");
                          EXPECT_EQ(PressOk(dialog), "") << "item " << c.item;
                      }),
                  IDOK);
        EXPECT_EQ(items, 11);
        EXPECT_EQ(types, c.types) << "item " << c.item;
        EXPECT_EQ(constant, c.constant) << "item " << c.item;
        EXPECT_EQ(address, c.address) << "item " << c.item;
        EXPECT_EQ(second, c.second) << "item " << c.item;
        EXPECT_EQ(secondValue, c.secondValue) << "item " << c.item;
        EXPECT_EQ(record.OperationCode(), c.code) << "item " << c.item;
        EXPECT_EQ(record.m_WriteMode, c.constant ? 0 : 1) << "item " << c.item;
        EXPECT_EQ(TextOfHandle(record.m_TargetAddress), Registered("D100", 2)) << "item " << c.item;
        if (c.second)
            EXPECT_EQ(TextOfHandle(record.m_OperandAddress), Registered("D101", 6)) << "item " << c.item;
        else
            EXPECT_EQ(record.m_OperandAddress, 0u) << "item " << c.item;
    }
}

// The operations in their list order with their texts, and the data types each offers, as one table
// for the Seva and an older build: the address copy and the three bit operations take the two unsigned
// types, the others all seven. The value edit takes 256 characters in the Seva build, 12 in the older.
TEST_F(OperationDialogsTest, EachBuildsWordOperationListsItsOperationsAndTheirTypes)
{
    const std::vector<int> allTypes = {TXT_UI_MONITOR_TYPE_UINT16, TXT_UI_MONITOR_TYPE_INT16,
                                       TXT_UI_MONITOR_TYPE_UINT32, TXT_UI_MONITOR_TYPE_INT32,
                                       TXT_UI_MONITOR_TYPE_BCD4,   TXT_UI_MONITOR_TYPE_BCD8,
                                       TXT_UI_MONITOR_TYPE_REAL};
    const std::vector<int> unsignedTypes = {TXT_UI_MONITOR_TYPE_UINT16, TXT_UI_MONITOR_TYPE_UINT32};
    const struct
    {
        int text;
        bool unsignedOnly;
    } operations[] = {{396, false}, {248, true},   {5453, false}, {249, false}, {250, false}, {251, false},
                      {252, false}, {5173, false}, {TXT_UI_WORD_OPERATION_AND, true},
                      {TXT_UI_WORD_OPERATION_OR, true}, {TXT_UI_WORD_OPERATION_XOR, true}};
    const struct
    {
        const char* library;
        LRESULT valueLength; // the Seva build's value edit also takes a tag name
    } builds[] = {{"Seva\\SevaDlg.dll", 256}, {"Lobi\\LobiDlg.dll", 12}};
    for (const auto& build : builds)
    {
        const char* library = build.library;
        UseSeriesLibrary(library);
        WordCommandRecord record;
        std::vector<std::string> operationTexts;
        std::vector<std::vector<std::string>> typeTexts;
        LRESULT valueLength = 0;
        Run(DLG_WORD_COMMAND_OPERATION, &record,
            [&](HWND dialog)
            {
                valueLength = ::SendDlgItemMessageA(dialog, IDC_WORDCMD_VALUE, EM_GETLIMITTEXT, 0, 0);
                operationTexts = ComboTexts(dialog, IDC_WORDCMD_OPERATION);
                for (int item = 0; item < static_cast<int>(operationTexts.size()); ++item)
                {
                    Select(dialog, IDC_WORDCMD_OPERATION, item);
                    typeTexts.push_back(ComboTexts(dialog, IDC_WORDCMD_TYPE));
                }
            });
        EXPECT_EQ(valueLength, build.valueLength) << library;
        ASSERT_EQ(operationTexts.size(), std::size(operations)) << library;
        for (size_t item = 0; item < std::size(operations); ++item)
        {
            EXPECT_EQ(operationTexts[item], UiTextOf(static_cast<UINT>(operations[item].text)))
                << library << " item " << item;
            std::vector<std::string> expected;
            for (int text : operations[item].unsignedOnly ? unsignedTypes : allTypes)
                expected.push_back(UiTextOf(static_cast<UINT>(text)));
            EXPECT_EQ(typeTexts[item], expected) << library << " item " << item;
        }
    }
}

// A constant by data type, in decimal and hexadecimal, and the float forms; the alternate write's
// two constants have their own messages.
TEST_F(OperationDialogsTest, TheWordOperationChecksTheConstantByItsDataType)
{
    const struct
    {
        int operationItem;
        int typeItem;
        bool hexadecimal;
        const char* value;
        const char* value2;
        int message; // 0: stored
        double stored;
    } cases[] = {
        {0, 0, false, "65535", "0", 0, 65535},
        {0, 0, false, "65536", "0", TXT_MSG_WORD_CONSTANT_INVALID, 0},
        {0, 0, false, "-5", "0", TXT_MSG_WORD_CONSTANT_INVALID, 0},
        {0, 1, false, "-5", "0", 0, -5},
        {0, 1, false, "-32769", "0", TXT_MSG_WORD_CONSTANT_INVALID, 0},
        {0, 1, false, "-", "0", TXT_MSG_WORD_CONSTANT_INVALID, 0},
        {0, 3, false, "-2147483648", "0", 0, -2147483648.0},
        {0, 4, false, "10000", "0", TXT_MSG_WORD_CONSTANT_INVALID, 0},
        {0, 5, false, "99999999", "0", 0, 99999999},
        {0, 0, true, "FFFF", "0", 0, 65535},
        {0, 0, true, "10000", "0", TXT_MSG_WORD_CONSTANT_INVALID, 0},
        {0, 0, true, "FG", "0", TXT_MSG_WORD_CONSTANT_INVALID, 0},
        {0, 2, true, "FFFFFFFF", "0", 0, 4294967295.0},
        {0, 6, false, "0", "0", 0, 0},
        {0, 6, false, "1.5e+10", "0", 0, 1.5e10},
        {0, 6, false, "1e-39", "0", TXT_MSG_WORD_CONSTANT_INVALID, 0},
        {0, 6, false, "-1e-39", "0", TXT_MSG_WORD_CONSTANT_INVALID, 0},
        {0, 6, false, "3.5e38", "0", TXT_MSG_WORD_CONSTANT_INVALID, 0},
        {0, 6, false, "1.2.3", "0", TXT_MSG_WORD_CONSTANT_INVALID, 0},
        {2, 0, false, "70000", "1", TXT_MSG_WORD_FIRST_CONSTANT_INVALID, 0},
        {2, 0, false, "7", "70000", TXT_MSG_WORD_SECOND_CONSTANT_INVALID, 0},
        {2, 0, false, "7", "8", 0, 7},
    };
    for (const auto& c : cases)
    {
        WordCommandRecord record;
        std::string refusal = "<not pressed>";
        EXPECT_EQ(Run(DLG_WORD_COMMAND_OPERATION, &record,
                      [&](HWND dialog)
                      {
                          Select(dialog, IDC_WORDCMD_OPERATION, c.operationItem);
                          Select(dialog, IDC_WORDCMD_TYPE, c.typeItem);
                          if (c.hexadecimal)
                              Press(dialog, IDC_WORDCMD_HEXADECIMAL);
                          Set(dialog, IDC_WORDCMD_VALUE, c.value);
                          Set(dialog, IDC_WORDCMD_VALUE2, c.value2);
                          Set(dialog, IDC_WORDCMD_DESTINATION, "D100");
                          refusal = PressOk(dialog);
                      }),
                  c.message == 0 ? IDOK : IDCANCEL)
            << c.value << " type item " << c.typeItem;
        EXPECT_EQ(refusal, c.message == 0 ? "" : MessageTextOf(static_cast<UINT>(c.message))) << c.value;
        if (c.message != 0)
        {
            EXPECT_EQ(record.m_TargetAddress, 0u) << c.value;
            continue;
        }
        EXPECT_DOUBLE_EQ(record.FirstValue(), c.stored) << c.value;
        EXPECT_EQ(record.m_DataType, c.typeItem) << c.value;
        EXPECT_EQ(record.m_SecondSpareWord, c.hexadecimal ? 1 : 0) << c.value;
        EXPECT_DOUBLE_EQ(record.SecondValue(), c.operationItem == 2 ? 8.0 : 0.0) << c.value;
    }
}

// The extended counts: the address copy takes both, their product at most 64; the write takes the
// second; hidden, they are not checked and the fields' numbers are stored.
TEST_F(OperationDialogsTest, TheWordOperationChecksTheShownCounts)
{
    const struct
    {
        int item;
        bool extended;
        const char* count1;
        const char* count2;
        std::string refusal;
        uint32_t stored1, stored2;
    } cases[] = {
        {1, true, "8", "8", "", 8, 8},
        {1, true, "8", "9", MessageTextOf(TXT_MSG_WORD_COUNT_PRODUCT), 0, 0},
        {1, true, "0", "1", MessageTextOf(TXT_MSG_COUNT_RANGE_1_64), 0, 0},
        {1, true, "1", "65", MessageTextOf(TXT_MSG_COUNT_RANGE_1_64), 0, 0},
        {0, true, "1", "64", "", 1, 64},
        {0, true, "1", "0", MessageTextOf(TXT_MSG_COUNT_RANGE_1_64), 0, 0},
        {0, false, "30", "40", "", 30, 40},
    };
    for (const auto& c : cases)
    {
        WordCommandRecord record;
        record.OperationCode() = c.item == 1 ? 5 : 0;
        record.m_CommentFlag = c.extended ? 1 : 0;
        std::string refusal = "<not pressed>";
        EXPECT_EQ(Run(DLG_WORD_COMMAND_OPERATION, &record,
                      [&](HWND dialog)
                      {
                          Set(dialog, IDC_WORDCMD_VALUE, c.item == 1 ? "D200" : "5");
                          Set(dialog, IDC_WORDCMD_DESTINATION, "D100");
                          Set(dialog, IDC_WORDCMD_COUNT1, c.count1);
                          Set(dialog, IDC_WORDCMD_COUNT2, c.count2);
                          refusal = PressOk(dialog);
                      }),
                  c.refusal.empty() ? IDOK : IDCANCEL)
            << c.count1 << " " << c.count2;
        EXPECT_EQ(refusal, c.refusal) << c.count1 << " " << c.count2;
        if (!c.refusal.empty())
            continue;
        EXPECT_EQ(record.m_Kind5RepeatCount, c.stored1);
        EXPECT_EQ(record.m_Kind0RepeatCount, c.stored2);
        EXPECT_EQ(record.m_CommentFlag, c.extended ? 1u : 0u);
    }
}

// The sources: the address copy forces its source address and keeps the constant; a constant clears
// the source address; the extension addresses of the address copy are checked and stored.
TEST_F(OperationDialogsTest, TheWordOperationStoresItsSourcesAndExtensionAddresses)
{
    WordCommandRecord copy;
    copy.OperationCode() = 5;
    copy.SetFirstValue(42);
    copy.m_CommentFlag = 1;
    bool constantEnabled = true;
    EXPECT_EQ(Run(DLG_WORD_COMMAND_OPERATION, &copy,
                  [&](HWND dialog)
                  {
                      constantEnabled = Enabled(dialog, IDC_WORDCMD_FROM_CONSTANT);
                      Set(dialog, IDC_WORDCMD_VALUE, "D200");
                      Set(dialog, IDC_WORDCMD_DESTINATION, "D100");
                      Click(dialog, IDC_WORDCMD_EXTRA1_ON);
                      Set(dialog, IDC_WORDCMD_EXTRA1, "D300");
                      Click(dialog, IDC_WORDCMD_EXTRA2_ON);
                      Set(dialog, IDC_WORDCMD_EXTRA2, "Q5");
                      EXPECT_EQ(PressOk(dialog), MessageTextOf(TXT_MSG_ADDRESS_INVALID));
                      EXPECT_EQ(::GetFocus(), ::GetDlgItem(dialog, IDC_WORDCMD_EXTRA2));
                      Set(dialog, IDC_WORDCMD_EXTRA2, "D301");
                      EXPECT_EQ(PressOk(dialog), "");
                  }),
              IDOK);
    EXPECT_FALSE(constantEnabled);
    EXPECT_EQ(copy.m_WriteMode, 1);
    EXPECT_DOUBLE_EQ(copy.FirstValue(), 42.0);
    EXPECT_EQ(TextOfHandle(copy.m_ValueAddress), Registered("D200", 6));
    EXPECT_EQ(copy.m_FirstExtraAddressFlag, 1);
    EXPECT_EQ(TextOfHandle(copy.m_FirstExtraAddress), Registered("D300", 6));
    EXPECT_EQ(copy.m_SecondExtraAddressFlag, 1);
    EXPECT_EQ(TextOfHandle(copy.m_SecondExtraAddress), Registered("D301", 6));

    // Reopened as an addition with a constant: the source address goes, the extension addresses too.
    EXPECT_EQ(Run(DLG_WORD_COMMAND_OPERATION, &copy,
                  [&](HWND dialog)
                  {
                      EXPECT_EQ(ControlText(dialog, IDC_WORDCMD_VALUE), Registered("D200", 6));
                      EXPECT_TRUE(Checked(dialog, IDC_WORDCMD_EXTRA1_ON));
                      Select(dialog, IDC_WORDCMD_OPERATION, 3);
                      Set(dialog, IDC_WORDCMD_VALUE, "12");
                      Set(dialog, IDC_WORDCMD_SECOND, "D400");
                      EXPECT_EQ(PressOk(dialog), "");
                  }),
              IDOK);
    EXPECT_EQ(copy.OperationCode(), 6);
    EXPECT_EQ(copy.m_WriteMode, 0);
    EXPECT_EQ(copy.m_ValueAddress, 0u);
    EXPECT_DOUBLE_EQ(copy.FirstValue(), 12.0);
    EXPECT_EQ(copy.m_FirstExtraAddressFlag, 0);
    EXPECT_EQ(copy.m_FirstExtraAddress, 0u);
    EXPECT_EQ(copy.m_SecondExtraAddressFlag, 0);
}

// The value spin: an empty field starts at the type's lower bound, a step beyond a bound stays there;
// a damaged operation code opens on item 0; the hexadecimal box rewrites the texts.
TEST_F(OperationDialogsTest, TheWordOperationsValueSpinStaysInTheTypesRange)
{
    WordCommandRecord record;
    record.OperationCode() = 3;
    record.m_DataType = 1;
    int item = -1;
    std::string fromEmpty, atTop, hexadecimal, decimal;
    EXPECT_EQ(Run(DLG_WORD_COMMAND_OPERATION, &record,
                  [&](HWND dialog)
                  {
                      item = SelectedItem(dialog, IDC_WORDCMD_OPERATION);
                      Select(dialog, IDC_WORDCMD_TYPE, 1);
                      Set(dialog, IDC_WORDCMD_VALUE, "");
                      Step(dialog, IDC_WORDCMD_VALUE_SPIN, true);
                      fromEmpty = ControlText(dialog, IDC_WORDCMD_VALUE);
                      Set(dialog, IDC_WORDCMD_VALUE, "32767");
                      Step(dialog, IDC_WORDCMD_VALUE_SPIN, true);
                      Step(dialog, IDC_WORDCMD_VALUE_SPIN, false);
                      Step(dialog, IDC_WORDCMD_VALUE_SPIN, true);
                      Step(dialog, IDC_WORDCMD_VALUE_SPIN, true);
                      atTop = ControlText(dialog, IDC_WORDCMD_VALUE);
                      Select(dialog, IDC_WORDCMD_TYPE, 0);
                      Set(dialog, IDC_WORDCMD_VALUE, "255");
                      Press(dialog, IDC_WORDCMD_HEXADECIMAL);
                      hexadecimal = ControlText(dialog, IDC_WORDCMD_VALUE);
                      Press(dialog, IDC_WORDCMD_HEXADECIMAL);
                      decimal = ControlText(dialog, IDC_WORDCMD_VALUE);
                  }),
              IDCANCEL);
    EXPECT_EQ(item, 0);
    EXPECT_EQ(fromEmpty, "-32768");
    EXPECT_EQ(atTop, "32767");
    EXPECT_EQ(hexadecimal, "FF");
    EXPECT_EQ(decimal, "255");
}

// ---- projects that name controller data by tag

// In a tag project each address field opens from its tag name (empty for an empty name, whatever the
// handle), OK stores every text as a tag name beside its handle, and the tag-name address mode is on
// for each check: a mode the caller keeps on stays on, one that was off is off again.
class TagProjectOperationsTest : public OperationDialogsTest
{
protected:
    void SetUp() override
    {
        OperationDialogsTest::SetUp();
        m_projectManager.SetScript(
            [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_PM_GET_PROJECT_SETTINGS)
                    return 0;
                auto* settings = reinterpret_cast<ProjectSettings*>(lParam);
                settings->m_TagProtocolKind = 2;
                return 1;
            });
        RegisterSlot(SLOT_PROJECT_MANAGER, m_projectManager.Handle());
        m_devices.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message == WM_DM_TAG_ADDRESS_MODE)
                {
                    if (wParam != 0)
                        *reinterpret_cast<uint8_t*>(wParam) = m_mode;
                    else
                        m_mode = static_cast<uint8_t>(lParam);
                    return 1;
                }
                if (message == WM_DM_VALIDATE_ADDRESS)
                {
                    m_modeAtChecks.push_back(m_mode);
                    return 1;
                }
                if (message == WM_DM_FIND_TAG)
                    *reinterpret_cast<uint32_t*>(lParam) = 70 + static_cast<uint32_t>(m_modeAtChecks.size());
                return message == WM_DM_FIND_TAG ? 1 : 0;
            });
        RegisterSlot(SLOT_DEVICE_MANAGER, m_devices.Handle());
    }

    RecordingWindow m_projectManager;
    uint8_t m_mode = 0;
    std::vector<uint8_t> m_modeAtChecks;
};

TEST_F(TagProjectOperationsTest, TheBitOperationKeepsItsTagNames)
{
    for (uint8_t before : {0, 1})
    {
        m_mode = before;
        m_modeAtChecks.clear();
        BitCommandRecord record;
        record.OperationCode() = 5;
        record.OperationAddress() = 5;
        record.WordAddress() = 6;
        record.m_Texts[1] = "Source_Bits";
        std::string first, second;
        EXPECT_EQ(Run(DLG_BIT_COMMAND_OPERATION, &record,
                      [&](HWND dialog)
                      {
                          first = ControlText(dialog, IDC_BITCMD_ADDRESS);
                          second = ControlText(dialog, IDC_BITCMD_WORD_ADDRESS);
                          Set(dialog, IDC_BITCMD_ADDRESS, "Motor_Run");
                          EXPECT_EQ(PressOk(dialog), "");
                      }),
                  IDOK);
        EXPECT_EQ(first, "");
        EXPECT_EQ(second, "Source_Bits");
        EXPECT_EQ(record.m_Texts[0], CString("Motor_Run"));
        EXPECT_EQ(record.m_Texts[1], CString("Source_Bits"));
        EXPECT_NE(record.OperationAddress(), 0u);
        EXPECT_EQ(m_modeAtChecks, (std::vector<uint8_t>{1, 1})) << "mode before " << int(before);
        EXPECT_EQ(m_mode, before);
    }
}

TEST_F(TagProjectOperationsTest, TheScreenAndWordOperationsKeepTheirTagNames)
{
    ScreenCommandRecord screen;
    screen.m_ScreenAction = 2;
    screen.m_UseAddressA = 1;
    screen.m_AddressA = 9;
    screen.m_Texts[0] = "Screen_Tag";
    screen.m_CommentFlag = 1;
    bool indirect = false;
    EXPECT_EQ(Run(DLG_MULTI_FUNCTION_ACTION_LIST, &screen,
                  [&](HWND dialog)
                  {
                      indirect = Checked(dialog, IDC_SCREEN_INDIRECT);
                      EXPECT_EQ(ControlText(dialog, IDC_SCREEN_INDIRECT_ADDRESS), "Screen_Tag");
                      Click(dialog, IDC_SCRCMD_POSITION_FROM_DEVICE);
                      Set(dialog, IDC_SCRCMD_X_ADDRESS, "Pos_X");
                      Set(dialog, IDC_SCRCMD_Y_ADDRESS, "Pos_Y");
                      EXPECT_EQ(PressOk(dialog), "");
                  }),
              IDOK);
    EXPECT_TRUE(indirect);
    EXPECT_EQ(screen.m_Texts[0], CString("Screen_Tag"));
    EXPECT_EQ(screen.m_Texts[1], CString("Pos_X"));
    EXPECT_EQ(screen.m_Texts[2], CString("Pos_Y"));
    EXPECT_NE(screen.m_AddressB2, 0u);
    EXPECT_EQ(m_modeAtChecks, (std::vector<uint8_t>{1, 1, 1}));
    EXPECT_EQ(m_mode, 0);

    WordCommandRecord word;
    word.OperationCode() = 6;
    word.m_OperandAddress = 4;
    word.m_Texts[1] = "Target_Word";
    EXPECT_EQ(Run(DLG_WORD_COMMAND_OPERATION, &word,
                  [&](HWND dialog)
                  {
                      EXPECT_EQ(ControlText(dialog, IDC_WORDCMD_SECOND), "");
                      EXPECT_EQ(ControlText(dialog, IDC_WORDCMD_DESTINATION), "Target_Word");
                      Set(dialog, IDC_WORDCMD_SECOND, "Operand_Word");
                      Set(dialog, IDC_WORDCMD_VALUE, "3");
                      EXPECT_EQ(PressOk(dialog), "");
                  }),
              IDOK);
    EXPECT_EQ(word.m_Texts[1], CString("Target_Word"));
    EXPECT_EQ(word.m_Texts[2], CString("Operand_Word"));
    EXPECT_EQ(word.m_Texts[0], CString(""));
    EXPECT_NE(word.m_TargetAddress, 0u);
}

// Cancel ends each dialog with the record as it was, but for what the dialogs write at once (the bit
// action, the screen operation's check boxes, the word data type), which the caller drops with it.
TEST_F(OperationDialogsTest, CancelLeavesTheOperationsAsTheyWere)
{
    BitCommandRecord bit;
    EXPECT_EQ(Run(DLG_BIT_COMMAND_OPERATION, &bit,
                  [&](HWND dialog)
                  {
                      Set(dialog, IDC_BITCMD_NAME, "Changed");
                      Set(dialog, IDC_BITCMD_ADDRESS, "M100");
                      Select(dialog, IDC_BITCMD_ACTION, 3);
                      ::SendMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
                  }),
              IDCANCEL);
    EXPECT_EQ(bit.m_KindName, CString("BitCommand"));
    EXPECT_EQ(bit.OperationAddress(), 0u);
    EXPECT_EQ(bit.OperationCode(), 4);

    WordCommandRecord word;
    EXPECT_EQ(Run(DLG_WORD_COMMAND_OPERATION, &word,
                  [&](HWND dialog)
                  {
                      Select(dialog, IDC_WORDCMD_TYPE, 3);
                      Set(dialog, IDC_WORDCMD_VALUE, "77");
                      Set(dialog, IDC_WORDCMD_DESTINATION, "D100");
                      ::SendMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
                  }),
              IDCANCEL);
    EXPECT_EQ(word.m_DataType, 3);
    EXPECT_DOUBLE_EQ(word.FirstValue(), 0.0);
    EXPECT_EQ(word.m_TargetAddress, 0u);

    ScreenCommandRecord screen;
    screen.m_ScreenAction = 2;
    screen.m_CommentFlag = 1;
    EXPECT_EQ(Run(DLG_MULTI_FUNCTION_ACTION_LIST, &screen,
                  [&](HWND dialog)
                  {
                      Click(dialog, IDC_SCREEN_INDIRECT);
                      Set(dialog, IDC_SCRCMD_SCREEN, "44");
                      ::SendMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
                  }),
              IDCANCEL);
    EXPECT_EQ(screen.m_UseAddressA, 1u);
    EXPECT_EQ(screen.m_ScreenNumber, 1);
    EXPECT_EQ(screen.m_AddressA, 0u);
}

// The multi-function button's page in the part sheet edits a bit action through the installed
// dispatcher: the loader runs code 122 on the page's copy, and the accepted copy comes back into the
// action list.
TEST_F(OperationDialogsTest, TheMultiFunctionButtonPageEditsAnActionInTheBitOperation)
{
    RecordingWindow loader(
        [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            return message == WM_DLGLOADER_RUN_DIALOG
                       ? m_createDialog(static_cast<int>(wParam), reinterpret_cast<void*>(lParam))
                       : 0;
        });
    RegisterSlot(SLOT_DIALOG_LOADER, loader.Handle());
    MultiButtonRecord button;
    auto* action = new BitCommandRecord;
    action->m_KindName = "Lamp";
    AddressTextRequest request;
    request.m_Usage = 4;
    request.m_AddressText = "M100";
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_FIND_TAG, reinterpret_cast<WPARAM>(&request),
               reinterpret_cast<LPARAM>(&action->m_TargetAddress));
    button.m_SubOperations.Add(action);
    std::string shown;
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            shown = ControlText(dialog.GetSafeHwnd(), IDC_BITCMD_ADDRESS);
            Set(dialog.GetSafeHwnd(), IDC_BITCMD_ADDRESS, "M150");
            Select(dialog.GetSafeHwnd(), IDC_BITCMD_ACTION, 3);
            EXPECT_EQ(PressOk(dialog.GetSafeHwnd()), "");
        });
    EXPECT_EQ(RunOnFirstPage(
                  button,
                  [&](CPropertySheet&, HWND page)
                  {
                      LVITEMA item = {};
                      item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
                      item.state = LVIS_SELECTED | LVIS_FOCUSED;
                      ::SendDlgItemMessageA(page, IDC_MBTN_ACTIONS, LVM_SETITEMSTATE, 0,
                                            reinterpret_cast<LPARAM>(&item));
                      NMHDR click = {::GetDlgItem(page, IDC_MBTN_ACTIONS), IDC_MBTN_ACTIONS,
                                     static_cast<UINT>(NM_CLICK)};
                      ::SendMessageA(page, WM_NOTIFY, IDC_MBTN_ACTIONS, reinterpret_cast<LPARAM>(&click));
                      Press(page, IDC_MBTN_EDIT);
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(shown, Registered("M100", 4));
    ASSERT_EQ(button.m_SubOperations.GetSize(), 1);
    auto* edited = static_cast<BitCommandRecord*>(button.m_SubOperations[0]);
    EXPECT_EQ(TextOfHandle(edited->OperationAddress()), Registered("M150", 4));
    EXPECT_EQ(edited->OperationCode(), 4);
}

// The count spins: an empty or rejected text gives 1, a leading '-' is dropped before the check, the
// step stays within 1 to 64; a float constant takes its float form when its edit loses the focus.
TEST_F(OperationDialogsTest, TheWordOperationsCountSpinsAndFloatForm)
{
    const struct
    {
        const char* text;
        bool up;
        const char* stepped;
    } steps[] = {{"", true, "1"},   {"x", true, "1"},  {"64", true, "64"},
                 {"1", false, "1"}, {"-5", true, "6"}, {"7", false, "6"}};
    WordCommandRecord record;
    record.OperationCode() = 5;
    record.m_CommentFlag = 1;
    std::vector<std::string> stepped;
    EXPECT_EQ(Run(DLG_WORD_COMMAND_OPERATION, &record,
                  [&](HWND dialog)
                  {
                      for (const auto& step : steps)
                      {
                          Set(dialog, IDC_WORDCMD_COUNT1, step.text);
                          Step(dialog, IDC_WORDCMD_COUNT1_SPIN, step.up);
                          stepped.push_back(ControlText(dialog, IDC_WORDCMD_COUNT1));
                      }
                  }),
              IDCANCEL);
    for (size_t i = 0; i < stepped.size(); ++i)
        EXPECT_EQ(stepped[i], steps[i].stepped) << "from \"" << steps[i].text << "\"";

    WordCommandRecord floating;
    floating.m_DataType = 6;
    floating.SetFirstValue(2.5);
    std::string opened, shown;
    EXPECT_EQ(Run(DLG_WORD_COMMAND_OPERATION, &floating,
                  [&](HWND dialog)
                  {
                      opened = ControlText(dialog, IDC_WORDCMD_VALUE);
                      Set(dialog, IDC_WORDCMD_VALUE, "1.5e+10");
                      ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_WORDCMD_VALUE, EN_KILLFOCUS),
                                     reinterpret_cast<LPARAM>(::GetDlgItem(dialog, IDC_WORDCMD_VALUE)));
                      shown = ControlText(dialog, IDC_WORDCMD_VALUE);
                      Set(dialog, IDC_WORDCMD_DESTINATION, "D100");
                      EXPECT_EQ(PressOk(dialog), "");
                  }),
              IDOK);
    // The C runtime's exponent of three digits, as the panels' tools write it.
    EXPECT_EQ(opened, "2.500000e+000");
    EXPECT_EQ(shown, "1.500000e+010");
    EXPECT_DOUBLE_EQ(floating.FirstValue(), 1.5e10);
}

// A word record outside the tables opens on the first items: an operation the list lacks and a data type
// beyond the seven open as the write of a 16-bit unsigned constant, whose stored hexadecimal display
// stays; the extra button shows the twelve extended controls and hides them again.
TEST_F(OperationDialogsTest, AWordRecordOutsideItsTablesOpensOnTheFirstItems)
{
    WordCommandRecord record;
    record.OperationCode() = 4;
    record.m_DataType = 9;
    record.m_SecondSpareWord = 1;
    int operation = -1, type = -1;
    bool shownBefore = true, shownAfter = false, hiddenAgain = true;
    std::string caption;
    EXPECT_EQ(Run(DLG_WORD_COMMAND_OPERATION, &record,
                  [&](HWND dialog)
                  {
                      operation = SelectedItem(dialog, IDC_WORDCMD_OPERATION);
                      type = SelectedItem(dialog, IDC_WORDCMD_TYPE);
                      shownBefore = HasShownStyle(dialog, IDC_WORDCMD_COUNT2);
                      Press(dialog, kExtraButton);
                      shownAfter = HasShownStyle(dialog, IDC_WORDCMD_COUNT2) &&
                                   HasShownStyle(dialog, IDC_WORDCMD_EXTRA2);
                      caption = ControlText(dialog, kExtraButton);
                      Press(dialog, kExtraButton);
                      hiddenAgain = HasShownStyle(dialog, IDC_WORDCMD_EXTRA1_ON);
                      Set(dialog, IDC_WORDCMD_VALUE, "12");
                      Set(dialog, IDC_WORDCMD_DESTINATION, "D100");
                      EXPECT_EQ(PressOk(dialog), "");
                  }),
              IDOK);
    EXPECT_EQ(operation, 0);
    EXPECT_EQ(type, 0);
    EXPECT_FALSE(shownBefore);
    EXPECT_TRUE(shownAfter);
    EXPECT_EQ(caption, UiTextOf(TXT_UI_SHOW_SIMPLE_VIEW));
    EXPECT_FALSE(hiddenAgain);
    EXPECT_EQ(record.OperationCode(), 0);
    EXPECT_EQ(record.m_DataType, 0);
    EXPECT_EQ(record.m_SecondSpareWord, 1);
    EXPECT_DOUBLE_EQ(record.FirstValue(), 0x12);
    EXPECT_EQ(record.m_CommentFlag, 0u);
}

// Help goes to the hub with the dialog's context id.
TEST_F(OperationDialogsTest, EachOperationsHelpNamesItsContext)
{
    BitCommandRecord bit;
    WordCommandRecord word;
    ScreenCommandRecord screen;
    const struct
    {
        int code;
        void* record;
        DWORD context;
    } cases[] = {{DLG_BIT_COMMAND_OPERATION, &bit, 204665},
                 {DLG_WORD_COMMAND_OPERATION, &word, 204672},
                 {DLG_MULTI_FUNCTION_ACTION_LIST, &screen, 204675}};
    for (const auto& c : cases)
    {
        DWORD context = 0;
        m_hub.SetScript(
            [&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message == WM_HUB_SHOW_HELP && wParam == 1)
                    context = reinterpret_cast<const HELPINFO*>(lParam)->dwContextId;
                return AnswerHub(message, wParam, lParam);
            });
        EXPECT_EQ(Run(c.code, c.record, [&](HWND dialog) { Press(dialog, IDHELP); }), IDCANCEL);
        EXPECT_EQ(context, c.context) << "code " << c.code;
    }
}
} // namespace
