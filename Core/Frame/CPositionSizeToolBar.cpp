#include "CPositionSizeToolBar.h"

#include <commctrl.h>

#include <cstdlib>

#include "CString.h"
#include "MessageBox.h"
#include "SlotTable.h"
#include "UiText.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/WorkspaceLookupMessages.h"
#include "Contracts/Core/WorkspaceValueId.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"

namespace
{
constexpr int kPlaceholderItems = 27;
constexpr int kGeneralItem = 8;
constexpr int kFirstPositionItem = 15; // three items per position field
constexpr int kFieldImage = 40;
constexpr int kFieldWidth = 40;
constexpr int kEditHeight = 22;
constexpr int kSpinWidth = 12;
constexpr UINT kCompactCommand = 57636;
constexpr int kCompactImage = 4;
constexpr int kGeneralLimit = 999;

// The field's letter in the range errors (texts 417 and 418).
const char* const kFieldLetters[] = {"X", "Y", "W", "H"};

int FirstItemOf(int mode)
{
    return kFirstPositionItem + 3 * (mode - CPositionSizeToolBar::MODE_X);
}

bool IsPositionMode(int mode)
{
    return mode >= CPositionSizeToolBar::MODE_X && mode <= CPositionSizeToolBar::MODE_HEIGHT;
}

void ShowFieldRangeError(UINT textNumber, int mode, int low, int high)
{
    CString format;
    FetchMessageText(textNumber, format);
    CString message;
    message.Format(format, kFieldLetters[mode - CPositionSizeToolBar::MODE_X], low, high);
    AfxMessageBox(message, MB_ICONERROR);
}

// A number of an edit; an empty edit reads as -1.
int EditNumber(const CNumericEdit& edit)
{
    if (edit.GetSafeHwnd() == nullptr)
        return -1;
    CString text;
    edit.GetWindowText(text);
    return text.IsEmpty() ? -1 : atoi(text);
}
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CPositionSizeToolBar, CToolBar)
    ON_NOTIFY(UDN_DELTAPOS, 20480, OnSpinDelta)
    ON_NOTIFY(UDN_DELTAPOS, 20481, OnSpinDelta)
    ON_NOTIFY(UDN_DELTAPOS, 20482, OnSpinDelta)
    ON_NOTIFY(UDN_DELTAPOS, 20483, OnSpinDelta)
    ON_NOTIFY(UDN_DELTAPOS, 20484, OnSpinDelta)
END_MESSAGE_MAP()
// clang-format on

BOOL CPositionSizeToolBar::Create(CWnd* parent, UINT id)
{
    if (!CToolBar::Create(parent, WS_CHILD | WS_VISIBLE, id))
        return FALSE;
    SendMessage(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    TBBUTTON items[kPlaceholderItems] = {};
    for (TBBUTTON& item : items)
    {
        item.iBitmap = I_IMAGENONE;
        item.fsState = TBSTATE_ENABLED;
        item.fsStyle = BTNS_SEP;
    }
    return SendMessage(TB_ADDBUTTONSA, kPlaceholderItems, reinterpret_cast<LPARAM>(items)) != 0;
}

BOOL CPositionSizeToolBar::AddControl(UINT commandId, int type)
{
    if (type != kFieldControl || !AddField(commandId))
        return FALSE;
    m_compact = true;
    return TRUE;
}

BOOL CPositionSizeToolBar::AddField(UINT commandId)
{
    const int mode = ModeOf(commandId);
    if (mode < MODE_GENERAL || mode > MODE_HEIGHT)
        return FALSE;
    CNumericEdit& edit = Field(mode);
    const bool general = mode == MODE_GENERAL;
    const DWORD style = WS_CHILD | WS_BORDER | ES_CENTER | (general ? 0 : ES_NUMBER);
    const RECT editRect = {0, 0, kFieldWidth, kEditHeight};
    if (edit.GetSafeHwnd() == nullptr && !edit.Create(style, editRect, this, commandId))
        return FALSE;
    const int high = general ? kGeneralLimit : LimitOf(mode);
    const int low = general ? -kGeneralLimit : 0;
    edit.SetLimitText(general ? 4 : 3);
    edit.SetKind(CNumericEdit::KIND_POSITION_FIELD);
    edit.SetRange(low, high);
    edit.SetCommandId(static_cast<int>(commandId));
    edit.SetOwner(this);
    CSpinButtonCtrl& spin = Spin(mode);
    const RECT spinRect = {0, 0, kSpinWidth, kEditHeight};
    if (spin.GetSafeHwnd() == nullptr)
        spin.Create(WS_CHILD | UDS_ARROWKEYS | UDS_NOTHOUSANDS, spinRect, this, kFirstSpinId + mode - 1);
    spin.SetRange32(low, high);
    spin.SetBuddy(&edit);
    if (!general && Label(mode).GetSafeHwnd() == nullptr)
    {
        CString text;
        FetchUiText(TXT_UI_POSITION_LABEL_X + static_cast<UINT>(mode - MODE_X), text);
        const RECT labelRect = {0, 0, kFieldWidth - 4, kEditHeight - 4};
        Label(mode).Create("STATIC", text, WS_CHILD, labelRect, this, 0);
    }
    m_commandIds[mode - 1] = commandId;
    LayOut(m_compact);
    return TRUE;
}

void CPositionSizeToolBar::ShowSelection(const PositionSelectionInfo& info)
{
    m_selectionKind = info.m_Count;
    const RECT& rect = info.m_Rect;
    const bool asCorners = info.m_Count == 1 || info.m_LineFlag != 0;
    const int values[4] = {rect.left, rect.top, asCorners ? rect.right : rect.right - rect.left,
                           asCorners ? rect.bottom : rect.bottom - rect.top};
    const UINT firstLabel = info.m_LineFlag == 1 ? TXT_UI_LINE_LABEL_X1 : TXT_UI_POSITION_LABEL_X;
    for (int mode = MODE_X; mode <= MODE_HEIGHT; ++mode)
    {
        CNumericEdit& edit = Field(mode);
        if (edit.GetSafeHwnd() != nullptr)
        {
            const int value = values[mode - MODE_X];
            if (value == -1)
                edit.SetWindowText("");
            else
                edit.SetInt(value);
        }
        if (Label(mode).GetSafeHwnd() != nullptr)
        {
            CString text;
            FetchUiText(firstLabel + static_cast<UINT>(mode - MODE_X), text);
            Label(mode).SetWindowText(text);
        }
    }
}

void CPositionSizeToolBar::EnableField(int mode, int flag)
{
    if (!IsPositionMode(mode) || Field(mode).GetSafeHwnd() == nullptr)
        return;
    const BOOL enable = flag != 1;
    Field(mode).EnableWindow(enable);
    if (Spin(mode).GetSafeHwnd() != nullptr)
        Spin(mode).EnableWindow(enable);
    if (mode == MODE_X && Label(mode).GetSafeHwnd() != nullptr)
        Label(mode).EnableWindow(enable);
    if (!enable)
        Field(mode).SetWindowText("");
}

SIZE CPositionSizeToolBar::CalcDynamicLayout(int, DWORD mode)
{
    SIZE size = {0, 0};
    if ((mode & LAYOUT_COMMIT) != 0)
    {
        const bool compact = (mode & LAYOUT_VERTDOCK) != 0;
        if (compact != m_compact)
            LayOut(compact);
        SendMessage(TB_GETMAXSIZE, 0, reinterpret_cast<LPARAM>(&size));
        return size;
    }
    const bool wasCompact = m_compact;
    LayOut((mode & LAYOUT_HORZ) == 0);
    SendMessage(TB_GETMAXSIZE, 0, reinterpret_cast<LPARAM>(&size));
    LayOut(wasCompact);
    return size;
}

PanelPositionLimits CPositionSizeToolBar::LimitsOf(int modelCode, int orientation)
{
    switch (modelCode)
    {
    case 2: case 6: case 13: case 14: case 15: case 16: case 17: case 36: case 38: case 40: case 42: case 48:
    case 52: case 54:
        return {319, 239};
    case 19:
        return {639, 479};
    case 21:
        return {799, 599};
    case 23:
        return orientation == 1 ? PanelPositionLimits{99, 299} : PanelPositionLimits{299, 99};
    default:
        return {0, 0};
    }
}

BOOL CPositionSizeToolBar::ApplyField(CNumericEdit& field)
{
    CString text;
    field.GetWindowText(text);
    const int number = atoi(text);
    const int mode = ModeOf(static_cast<UINT>(field.GetCommandId()));
    if (mode == MODE_GENERAL)
        return ApplyGeneral(text, number, field);
    if (IsPositionMode(mode))
        return ApplyPosition(mode, text, number);
    return FALSE;
}

void CPositionSizeToolBar::LeaveField(CNumericEdit& field)
{
    if (ModeOf(static_cast<UINT>(field.GetCommandId())) != MODE_GENERAL)
        return;
    int32_t increments[3] = {};
    SendToSlot(SLOT_CORE, WM_CORE_GET_VALUE, WSV_INCREMENTS, reinterpret_cast<LPARAM>(increments));
    field.SetInt(increments[1]);
}

void CPositionSizeToolBar::OnSpinDelta(NMHDR* notify, LRESULT* result)
{
    const auto* change = reinterpret_cast<const NMUPDOWN*>(notify);
    const int mode = static_cast<int>(notify->idFrom - kFirstSpinId) + 1;
    const int step = change->iDelta == 1 ? 1 : change->iDelta == -1 ? -1 : 0;
    const int value = change->iPos + step;
    *result = 0;
    if (mode == MODE_GENERAL)
    {
        if (value >= -kGeneralLimit && value <= kGeneralLimit)
            SendToSlot(SLOT_CORE, WM_CORE_SET_TOOLBAR_STATE, 0, static_cast<LPARAM>(value));
        return;
    }
    const int low = mode >= MODE_WIDTH ? MinimumOf(mode) : 0;
    const int high = LimitOf(mode);
    if (value >= low && value <= high)
    {
        int values[4];
        ReadPosition(values);
        values[mode - MODE_X] = value;
        SendRectangle(mode, values);
        return;
    }
    if (mode >= MODE_WIDTH)
    {
        Field(mode).SetInt(value < low ? low : high);
        *result = -1;
    }
}

// The bar's parent is the editor main frame.
LRESULT CPositionSizeToolBar::SendToFrame(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::SendMessageA(::GetParent(m_hWnd), message, wParam, lParam);
}

int CPositionSizeToolBar::ModeOf(UINT commandId) const
{
    int32_t mode = 0;
    SendToFrame(WM_CORE_MAIN_COMMAND_TO_ALIGN_MODE, commandId, reinterpret_cast<LPARAM>(&mode));
    return mode;
}

int CPositionSizeToolBar::LimitOf(int mode) const
{
    int32_t model = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_MODEL, 0, reinterpret_cast<LPARAM>(&model));
    int32_t orientation = 0;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_ORIENTATION, 0, reinterpret_cast<LPARAM>(&orientation));
    const PanelPositionLimits limits = LimitsOf(model, orientation);
    const int limit = mode == MODE_X || mode == MODE_WIDTH ? limits.m_Horizontal : limits.m_Vertical;
    // The panel's orientation may have turned since the field was made.
    auto& spin = const_cast<CSpinButtonCtrl&>(m_spins[mode - 1]);
    if (spin.GetSafeHwnd() != nullptr)
        spin.SetRange32(0, limit);
    return limit;
}

int CPositionSizeToolBar::MinimumOf(int mode) const
{
    int32_t sizes[2] = {0, 0};
    SendToFrame(WM_CORE_MAIN_SEND_ACTIVE_OBJECTS, reinterpret_cast<WPARAM>(sizes), 0);
    return sizes[mode - MODE_WIDTH];
}

void CPositionSizeToolBar::ReadPosition(int values[4]) const
{
    for (int mode = MODE_X; mode <= MODE_HEIGHT; ++mode)
        values[mode - MODE_X] = EditNumber(m_fields[mode - 1]);
}

void CPositionSizeToolBar::SendRectangle(int mode, const int values[4])
{
    const int x = values[0];
    const int y = values[1];
    RECT rect = m_selectionKind != 0 ? RECT{x, y, values[2] - 1, values[3] - 1}
                                     : RECT{x, y, x + values[2] - 1, y + values[3] - 1};
    SendToFrame(WM_CORE_MAIN_ACTIVE_OBJECTS_REQUEST, m_commandIds[mode - 1], reinterpret_cast<LPARAM>(&rect));
}

BOOL CPositionSizeToolBar::ApplyGeneral(const CString& text, int number, CNumericEdit& field)
{
    if (IsHubInteger(text) && number >= field.GetMinValue() && number <= field.GetMaxValue())
    {
        SendToSlot(SLOT_CORE, WM_CORE_SET_TOOLBAR_STATE, 0, static_cast<LPARAM>(number));
        return TRUE;
    }
    ShowRangeError(TXT_MSG_VALUE_OUT_OF_RANGE, -kGeneralLimit, kGeneralLimit, MB_ICONERROR);
    return FALSE;
}

BOOL CPositionSizeToolBar::ApplyPosition(int mode, const CString& text, int number)
{
    const bool size = mode >= MODE_WIDTH;
    const int low = size ? MinimumOf(mode) : 0;
    const int high = LimitOf(mode);
    if (!IsHubInteger(text) || number < low || number > high)
    {
        ShowFieldRangeError(size ? TXT_MSG_SIZE_OUT_OF_RANGE : TXT_MSG_POSITION_OUT_OF_RANGE, mode, low, high);
        return FALSE;
    }
    int values[4];
    ReadPosition(values);
    SendRectangle(mode, values);
    return TRUE;
}

void CPositionSizeToolBar::LayOut(bool compact)
{
    m_compact = compact;
    for (int mode = MODE_GENERAL; mode <= MODE_HEIGHT; ++mode)
    {
        CNumericEdit& edit = Field(mode);
        if (edit.GetSafeHwnd() == nullptr)
            continue;
        const UINT command = m_commandIds[mode - 1];
        const int first = mode == MODE_GENERAL ? kGeneralItem : FirstItemOf(mode);
        const int editItem = mode == MODE_GENERAL ? first : first + 1;
        if (mode != MODE_GENERAL)
            SetItem(first, 0, I_IMAGENONE, BTNS_SEP, kFieldWidth);
        const int lastItem = mode == MODE_GENERAL ? first + 1 : first + 2;
        for (int item = editItem; item <= lastItem; ++item)
        {
            if (compact)
                SetItem(item, mode == MODE_GENERAL && item == first ? kCompactCommand : 0,
                        mode == MODE_GENERAL && item == first ? kCompactImage : I_IMAGENONE, BTNS_BUTTON);
            else
                SetItem(item, command, kFieldImage, BTNS_BUTTON);
        }
        const int show = compact ? SW_HIDE : SW_SHOW;
        if (!compact)
        {
            PlaceAtItem(edit, editItem, 0, 0);
            PlaceAtItem(Spin(mode), editItem, kFieldWidth, 0);
            if (mode != MODE_GENERAL && Label(mode).GetSafeHwnd() != nullptr)
                PlaceAtItem(Label(mode), first, 4, 2);
        }
        edit.ShowWindow(show);
        if (Spin(mode).GetSafeHwnd() != nullptr)
            Spin(mode).ShowWindow(show);
        if (mode != MODE_GENERAL && Label(mode).GetSafeHwnd() != nullptr)
            Label(mode).ShowWindow(show);
    }
}

void CPositionSizeToolBar::SetItem(int index, UINT commandId, int image, BYTE style, int width)
{
    TBBUTTONINFOA info = {};
    info.cbSize = sizeof info;
    info.dwMask = TBIF_BYINDEX | TBIF_COMMAND | TBIF_IMAGE | TBIF_STYLE | (width > 0 ? TBIF_SIZE : 0);
    info.idCommand = static_cast<int>(commandId);
    info.iImage = image;
    info.fsStyle = style;
    info.cx = static_cast<WORD>(width);
    SendMessage(TB_SETBUTTONINFOA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&info));
}

void CPositionSizeToolBar::PlaceAtItem(CWnd& window, int index, int dx, int dy)
{
    RECT item = {};
    SendMessage(TB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    ::SetWindowPos(window.GetSafeHwnd(), nullptr, item.left + dx, item.top + dy, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
