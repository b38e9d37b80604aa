/*
 * Sets up scripted window doubles for the recipe sheet's tests and drives the sheet through real
 * window messages. SetUp replaces the device script and layers the database, project manager and
 * hub scripts over those the base fixture installed. The device answers share one numbering with
 * HandleOf, so an address typed in a control, the handle stored in a record and the text shown
 * again all agree. The remaining helpers read controls and grid cells or send clicks and keys, and
 * they need the sheet's windows to exist.
 */
#include "RecipeSheetFixture.h"

#include <commctrl.h>

#include <cstdlib>

#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaRecipeSheetIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/Devices/DeviceAddress.h"
#include "Records/Project/CellTableSetting.h"

namespace
{
// Starting well above zero keeps 0 free to mean that no address was registered, while "D0" still
// gets a real handle, 1000.
constexpr uint32_t kFirstHandle = 1000;
} // namespace

void RecipeSheetFixture::SetUp()
{
    // Must come first: the scripts fetched below with GetScript are the ones wrapped.
    SmallDialogsFixture::SetUp();
    m_devices.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        switch (message)
        {
        case WM_DM_VALIDATE_ADDRESS:
            return m_addressAnswer;
        case WM_DM_FIND_TAG:
        {
            const std::string text = static_cast<LPCSTR>(reinterpret_cast<AddressTextRequest*>(wParam)->m_AddressText);
            // Recorded before the text is judged, so lookups of malformed texts, which yield
            // handle 0, are listed too.
            m_registered.push_back(text);
            *reinterpret_cast<uint32_t*>(lParam) = HandleOf(text);
            return 1;
        }
        case WM_DM_GET_ADDRESS_TEXT:
            // A handle below 1000 leaves the caller's text as it was; 1020 gives "D20".
            if (wParam >= kFirstHandle)
                reinterpret_cast<CString*>(lParam)->Format("D%u", static_cast<unsigned>(wParam - kFirstHandle));
            return 1;
        case WM_DM_GET_ADDRESS:
            reinterpret_cast<DeviceAddress*>(lParam)->m_AddressNumber = static_cast<uint32_t>(wParam - kFirstHandle);
            reinterpret_cast<DeviceAddress*>(lParam)->m_AddressKind = 0;
            return 1;
        case WM_DM_FORMAT_ADDRESS:
            reinterpret_cast<CString*>(lParam)->Format("D%u", reinterpret_cast<DeviceAddress*>(wParam)->m_AddressNumber);
            return 1;
        case WM_DM_NEXT_ADDRESS:
            ++reinterpret_cast<DeviceAddress*>(lParam)->m_AddressNumber;
            return 1;
        default:
            return 0;
        }
    });
    // Taken before the replacement and captured by value, since the lambda outlives this local.
    // Messages it doesn't answer go on to the earlier script.
    auto database = m_database.GetScript();
    m_database.SetScript([this, database](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message != WM_PDB_GET_TRANSFER_TEXT)
            return database(message, wParam, lParam);
        // Read when the message arrives, so a test may set the prefix after SetUp. Returning 0
        // leaves the caller's text untouched.
        if (m_prefix.empty())
            return 0;
        *reinterpret_cast<CString*>(lParam) = m_prefix.c_str();
        return 1;
    });
    auto manager = m_projectManager.GetScript();
    m_projectManager.SetScript([manager](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message != WM_PM_GET_DEVICE_RECORD)
            return manager(message, wParam, lParam);
        reinterpret_cast<CellTableSetting*>(lParam)->m_AlarmValueD = 37;
        return 1;
    });
    auto hub = m_hub.GetScript();
    m_hub.SetScript([hub](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message != WM_HUB_VALIDATE_HEX)
            return hub(message, wParam, lParam);
        // The verdict goes out through lParam, while the return value is 1 either way. "1F" passes
        // and "1G" fails; an empty text passes, as it holds no wrong character.
        const std::string text = static_cast<LPCSTR>(*reinterpret_cast<CString*>(wParam));
        *reinterpret_cast<int32_t*>(lParam) = text.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos ? 1 : 0;
        return 1;
    });
}

HWND RecipeSheetFixture::Page(CPropertySheet& sheet)
{
    // The handle belongs to the page current now, so fetch it again after switching pages.
    return PropSheet_GetCurrentPageHwnd(sheet.GetSafeHwnd());
}

void RecipeSheetFixture::ClickNow(HWND page, int button)
{
    ::SendMessageA(::GetDlgItem(page, button), BM_CLICK, 0, 0);
}

bool RecipeSheetFixture::IsChecked(HWND page, int control)
{
    return ::IsDlgButtonChecked(page, control) == BST_CHECKED;
}

bool RecipeSheetFixture::IsShown(HWND page, int control)
{
    // Tests the control's own style bit, so a hidden parent doesn't matter here, unlike in
    // EditShown.
    return (::GetWindowLongA(::GetDlgItem(page, control), GWL_STYLE) & WS_VISIBLE) != 0;
}

std::vector<std::string> RecipeSheetFixture::Column(HWND page, int column)
{
    HWND grid = ::GetDlgItem(page, IDC_RCPDATA_GRID);
    std::vector<std::string> texts;
    const int rows = static_cast<int>(::SendMessageA(grid, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < rows; ++row)
        texts.push_back(GridCell(grid, row, column));
    return texts;
}

std::string RecipeSheetFixture::GridCell(HWND grid, int row, int column)
{
    // Zeroed so that a cell that yields nothing reads as empty; longer texts are cut to 255
    // characters.
    char text[256] = {};
    LVITEMA item = {};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    ::SendMessageA(grid, LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
    return text;
}

uint32_t RecipeSheetFixture::HandleOf(const std::string& text)
{
    // Needs a capital D and at least one digit, with nothing else after it: "D20" gives 1020,
    // while "D", "d20" and "D2x" give 0.
    if (text.size() < 2 || text[0] != 'D' || text.find_first_not_of("0123456789", 1) != std::string::npos)
        return 0;
    return kFirstHandle + static_cast<uint32_t>(std::atoi(text.c_str() + 1));
}

std::string RecipeSheetFixture::AddressMessage(int number)
{
    return number == TXT_MSG_ADDRESS_RANGE_0_255 ? RangeMessage(number, 0, 255) : Msg(number);
}

CRecipeSettings RecipeSheetFixture::NamedBlock(uint32_t block, uint32_t channel)
{
    CRecipeSettings record;
    // Blocks count from zero, so block 2 means three in use.
    record.m_BlocksInUse = block + 1;
    record.m_CurrentBlock = block;
    record.m_CurrentChannel = channel;
    CRecipeChannelRecord& named = record.m_Blocks[block];
    named.m_FileMode = 0;
    named.m_DeviceUseMode = 2;
    named.m_Reference2 = HandleOf("D20");
    return record;
}

std::pair<std::string, int> RecipeSheetFixture::PressOkWithFocus(CPropertySheet& sheet)
{
    const size_t before = m_boxes.Count();
    ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, IDOK, 0);
    // Two or more boxes also give an empty text, not just none. SendMessage returns after OK is
    // handled, so the count and the focus are final here.
    const std::string text = m_boxes.Count() == before + 1 ? m_boxes.Last().text : std::string();
    return {text, ::GetDlgCtrlID(::GetFocus())};
}

void RecipeSheetFixture::DoubleClickCell(HWND page, int row, int column)
{
    DoubleClickGridCell(::GetDlgItem(page, IDC_RCPDATA_GRID), row, column);
}

void RecipeSheetFixture::DoubleClickGridCell(HWND grid, int row, int column)
{
    RECT cell = {};
    // LVM_GETSUBITEMRECT reads the column from top and the wanted part from left, then overwrites
    // both with the rectangle.
    cell.top = column;
    cell.left = LVIR_BOUNDS;
    ::SendMessageA(grid, LVM_ENSUREVISIBLE, row, FALSE);
    ::SendMessageA(grid, LVM_GETSUBITEMRECT, row, reinterpret_cast<LPARAM>(&cell));
    // For column 0 the bounds span the whole row, so its middle could fall in another column; 4
    // pixels from the left edge stays in the first.
    const LPARAM point =
        MAKELPARAM(column == 0 ? cell.left + 4 : (cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
    ::SendMessageA(grid, WM_LBUTTONDOWN, MK_LBUTTON, point);
    ::SendMessageA(grid, WM_LBUTTONUP, 0, point);
    ::SendMessageA(grid, WM_LBUTTONDBLCLK, MK_LBUTTON, point);
    ::SendMessageA(grid, WM_LBUTTONUP, 0, point);
}

void RecipeSheetFixture::PressKey(CPropertySheet& sheet, HWND window, WPARAM key)
{
    MSG message = {};
    message.hwnd = window;
    message.message = WM_KEYDOWN;
    message.wParam = key;
    // A key the sheet consumes must not reach the window as well, so it is dispatched only when
    // the filter declines it.
    if (!sheet.PreTranslateMessage(&message))
    {
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
    }
}

bool RecipeSheetFixture::EditShown(HWND page)
{
    return ::IsWindowVisible(::GetDlgItem(page, IDC_RCPDATA_EDIT)) != FALSE;
}
