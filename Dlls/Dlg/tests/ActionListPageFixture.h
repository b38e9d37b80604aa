// What the tests of the multi-function parts' General pages share: the part sheet (code 22) of the
// installed "Seva\SevaDlg.dll" with a recording loader that plays the actions' dialogs, a main window
// whose active screen frame gives a screen key, a project manager that numbers new actions and answers
// the tag protocol kind, a hub that names the kinds, a device manager that browses and finds tags,
// and the user's steps on the page's action list.
#pragma once
#include <gtest/gtest.h>

#include "PartSheetPageFixture.h"

#include <commctrl.h>

#include "CWinApp.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/MultiButtonRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/WordCommandRecord.h"
#include "Records/Values/DWordListRecord.h"
#include "SlotTable.h"

// Scripted windows take the places of the programs an action list page talks to, and the helpers
// play the user's steps on the page. SetUp gives each window its script and attaches the main
// window to the application object. When the page sends a message, the script answers it from the
// fixture's fields and notes what it was asked in the vectors. A test therefore sets m_edit,
// m_answer, m_tagKind or m_activeFrame before the step that needs them, and reads m_codes,
// m_taken, m_found and the others afterwards.
constexpr int kExtraButton = 100;
constexpr uint32_t kScreenKey = 41;
constexpr uint32_t kBitHandle = 0x510;
// Any tag name but "Unknown" is found under this one handle, and its address text then reads
// "Tank.Level".
constexpr uint32_t kTagHandle = 0x520;

// The action comes from new as a raw pointer, so whoever receives it must hand it to an owner or
// delete it.
inline BitCommandRecord* NewBitAction(const char* name, uint32_t address = 0)
{
    auto* action = new BitCommandRecord;
    action->m_KindName = name;
    action->m_TargetAddress = address;
    return action;
}

class ActionListPageFixture : public PartSheetPageFixture
{
protected:
    // construction: the page's list and its kind combo
    ActionListPageFixture(int list, int kind) : m_listId(list), m_kindId(kind) {}

    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        // Constructing m_app makes it the process's application object unless there is one
        // already. A skip here leaves SetUp early but TearDown still runs, which is why TearDown
        // makes the same check.
        if (AfxGetApp() != &m_app)
            GTEST_SKIP() << "another application object holds the process";
        // m_main only borrows the handle, because m_pMainWnd needs a CWnd and m_mainWindow is a
        // plain recording window.
        m_main.Attach(m_mainWindow.Handle());
        m_app.m_pMainWnd = &m_main;
        m_devices.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam)
                            { return AnswerDevices(message, wParam, lParam); });
        m_loader.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_DLGLOADER_RUN_DIALOG)
                    return 0;
                // wParam carries the dialog code and lParam the record to edit.
                m_codes.push_back(static_cast<int>(wParam));
                auto* copy = reinterpret_cast<PartsRecord*>(lParam);
                // The pointer is kept, not the contents: a test can compare it later, but may read
                // through it only while the record is alive.
                m_seen.push_back(copy);
                // An empty m_edit leaves the record as it came. The edit runs before the answer,
                // as a user changes the fields before pressing OK.
                if (m_edit)
                    m_edit(*copy);
                return m_answer;
            });
        RegisterSlot(SLOT_DIALOG_LOADER, m_loader.Handle());
        m_projects.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message == WM_PM_TAKE_SCREEN_OBJECT_NUMBER)
                {
                    // The variable is used both ways: its value on entry is noted first, then
                    // overwritten. Entering with 41 adds 41 to m_taken and gives back 7, and every
                    // new action gets that same 7.
                    m_taken.push_back(*reinterpret_cast<uint32_t*>(lParam));
                    *reinterpret_cast<uint32_t*>(lParam) = 7;
                    return 1;
                }
                if (message == WM_PM_GET_PROJECT_SETTINGS)
                {
                    // Only this field is written; the rest of the settings stay as the caller
                    // filled them.
                    reinterpret_cast<ProjectSettings*>(lParam)->m_TagProtocolKind = m_tagKind;
                    return 1;
                }
                (void)wParam;
                return 0;
            });
        RegisterSlot(SLOT_PROJECT_MANAGER, m_projects.Handle());
        m_hub.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                // Messages other than the kind text go on to the base fixture's answers, so those
                // keep working.
                if (message != WM_HUB_GET_KIND_TEXT)
                    return AnswerHub(message, wParam, lParam);
                m_kindTexts.push_back(static_cast<int>(wParam));
                *reinterpret_cast<CString*>(lParam) = wParam == 537 ? "Key" : "Bit";
                return 1;
            });
        m_database.SetScript(
            [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_PDB_GET_TEXT_KIND)
                    return 0;
                *reinterpret_cast<int32_t*>(lParam) = 0;
                return 1;
            });
        RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
        m_boxes.SetDefaultAnswer(IDOK);
    }
    void TearDown() override
    {
        // Undone only when SetUp got past its check, since otherwise nothing was attached.
        if (AfxGetApp() == &m_app)
        {
            m_app.m_pMainWnd = nullptr;
            // Without the detach m_main would still hold the handle when it is destroyed, after
            // m_mainWindow is already gone.
            m_main.Detach();
        }
        PartSheetPageFixture::TearDown();
    }

    LRESULT AnswerDevices(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_DM_VALIDATE_ADDRESS)
            return 1;
        // The mode is noted and the message still ends in the 0 at the bottom; any lParam other
        // than 1 switches it off.
        if (message == WM_DM_TAG_ADDRESS_MODE)
            m_tagModeOn = lParam == 1;
        if (message == WM_DM_SHOW_ADDRESS_HELP)
        {
            auto* request = reinterpret_cast<AddressTextRequest*>(lParam);
            // Noted before the text is replaced: usage 1 with "M10" gives "1:M10", and the caller
            // then finds "D5" in the request.
            m_browsed.push_back(std::to_string(request->m_Usage) + ":" + std::string(request->m_AddressText));
            request->m_AddressText = "D5";
            return 1;
        }
        if (message == WM_DM_FIND_TAG)
        {
            // Here the request comes in wParam and lParam receives the handle, unlike the address
            // help above.
            const CString text = reinterpret_cast<AddressTextRequest*>(wParam)->m_AddressText;
            m_found.push_back(std::to_string(reinterpret_cast<AddressTextRequest*>(wParam)->m_Usage) + ":" +
                              std::string(text));
            // The failed lookup is already in m_found, and the caller's handle is left untouched.
            if (text == "Unknown")
                return 0;
            *reinterpret_cast<uint32_t*>(lParam) = kTagHandle;
            return 1;
        }
        if (message == WM_DM_GET_ADDRESS_TEXT && (wParam == kBitHandle || wParam == kTagHandle))
        {
            *reinterpret_cast<CString*>(lParam) = wParam == kBitHandle ? "M10" : "Tank.Level";
            return 1;
        }
        return 0;
    }

    static void Press(HWND page, int button) { Click(page, button); }
    void SelectRow(HWND page, int row) const
    {
        // Index -1 addresses every row, so the old selection is cleared before the one row is
        // selected and focused.
        LVITEMA item = {};
        item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        item.state = 0;
        ::SendDlgItemMessageA(page, m_listId, LVM_SETITEMSTATE, static_cast<WPARAM>(-1),
                              reinterpret_cast<LPARAM>(&item));
        item.state = LVIS_SELECTED | LVIS_FOCUSED;
        ::SendDlgItemMessageA(page, m_listId, LVM_SETITEMSTATE, static_cast<WPARAM>(row),
                              reinterpret_cast<LPARAM>(&item));
        // Setting the state by message sends no NM_CLICK, so it is sent by hand. A bare NMHDR
        // names no row, so the row has to come from the selection made just before.
        NMHDR click = {::GetDlgItem(page, m_listId), static_cast<UINT_PTR>(m_listId), static_cast<UINT>(NM_CLICK)};
        ::SendMessageA(page, WM_NOTIFY, m_listId, reinterpret_cast<LPARAM>(&click));
    }
    // A double click on the cell as the user makes it; the grid notes the cell and tells the page.
    void DoubleClickCell(HWND page, int row, int column) const
    {
        HWND list = ::GetDlgItem(page, m_listId);
        RECT cell = {};
        // LVM_GETSUBITEMRECT reads its input from the rectangle it fills: the column in top and
        // the wanted part in left.
        cell.top = column;
        cell.left = LVIR_BOUNDS;
        ::SendMessageA(list, LVM_GETSUBITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell));
        // The middle of the cell in the list's client coordinates: 60 to 100 across and 20 to 36
        // down give (80, 28). The four messages follow the order Windows sends for a double click.
        const LPARAM point = MAKELPARAM((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
        ::SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, point);
        ::SendMessageA(list, WM_LBUTTONUP, 0, point);
        ::SendMessageA(list, WM_LBUTTONDBLCLK, MK_LBUTTON, point);
        ::SendMessageA(list, WM_LBUTTONUP, 0, point);
    }
    int Rows(HWND page) const
    {
        return static_cast<int>(::SendDlgItemMessageA(page, m_listId, LVM_GETITEMCOUNT, 0, 0));
    }
    // CB_SETCURSEL sends no CBN_SELCHANGE, so the page learns the kind only when it reads the
    // combo itself.
    void ChooseKind(HWND page, int item) const
    {
        ::SendDlgItemMessageA(page, m_kindId, CB_SETCURSEL, item, 0);
    }
    // The command goes to the sheet, not to a page, with the button's handle as a real click would
    // carry it.
    static void PressExtra(CPropertySheet& sheet)
    {
        ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(kExtraButton, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(sheet.GetSafeHwnd(), kExtraButton)));
    }

    int m_listId;
    int m_kindId;
    CWinApp m_app{"ActionListPageFixture"};
    CWnd m_main;
    RecordingWindow m_frame{[](UINT message, WPARAM, LPARAM lParam) -> LRESULT
                            {
                                if (message != WM_CORE_FRAME_GET_SCREEN_KEY)
                                    return 0;
                                *reinterpret_cast<uint32_t*>(lParam) = kScreenKey;
                                return 1;
                            }};
    // Initialised from m_frame, so it must stay declared after it. A test sets it to nullptr to
    // have no active screen.
    HWND m_activeFrame = m_frame.Handle();
    RecordingWindow m_mainWindow{[this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
                                 {
                                     // The field is read at each request. With no active frame the
                                     // answer is still 1, but the caller's variable is not
                                     // written.
                                     if (message == WM_CORE_MAIN_GET_ACTIVE_SCREEN &&
                                         m_activeFrame != nullptr)
                                         *reinterpret_cast<HWND*>(lParam) = m_activeFrame;
                                     return message == WM_CORE_MAIN_GET_ACTIVE_SCREEN ? 1 : 0;
                                 }};
    RecordingWindow m_loader;
    RecordingWindow m_projects;
    RecordingWindow m_database;
    // Plays the user's changes in an action's dialog.
    std::function<void(PartsRecord&)> m_edit;
    LRESULT m_answer = IDOK;
    uint32_t m_tagKind = 1;
    std::vector<int> m_codes;
    std::vector<PartsRecord*> m_seen;
    std::vector<uint32_t> m_taken;
    std::vector<int> m_kindTexts;
    std::vector<std::string> m_found;
    std::vector<std::string> m_browsed;
    bool m_tagModeOn = false;
};
