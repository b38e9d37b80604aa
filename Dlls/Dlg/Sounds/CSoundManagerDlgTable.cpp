// The sound manager's table: its columns and rows, the clicks on its cells and the two editors laid
// over a cell, the number editor (moving a sound to another number) and the name editor (giving a
// sound's file a new name).
#include "Sounds/CSoundManagerDlg.h"

#include <commctrl.h>

#include <cstdlib>

#include "Frame/ColumnWidths.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/WorkspaceValueId.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaSoundManagerIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "CMenu.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "Module.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Sounds/SoundLibraryRecord.h"
#include "SlotTable.h"
#include "Frame/AddressCheck.h"
#include "Sounds/SoundFileRules.h"
#include "Frame/TagNameMode.h"
#include "Frame/SeriesRequests.h"

namespace
{
constexpr const char* kWidthKey = "SOUNDMANAGER_COLUMN";
constexpr int kMinimumWidth = 10;
constexpr WPARAM kAddressHelpKind = 35;
constexpr int kRequestBrowse = 5;
constexpr int kNameEditorExtraHeight = 10;
constexpr int kRowHeight = 16;
// The device flag of a browsed address that keeps the table's own text for it.
constexpr int32_t kDeviceFlagOwnText = 1;

struct ColumnHeading
{
    int text; // 0: the literal
    const char* literal;
};
const ColumnHeading kHeadings[CSoundManagerDlg::ColumnCount] = {
    {TXT_UI_SOUND_COLUMN_NUMBER, nullptr},
    {TXT_UI_SOUND_COLUMN_NAME, nullptr},
    {0, ""},
    {TXT_UI_SCREEN_LIST_TIP_SIZE, nullptr},
    {TXT_UI_SOUND_COLUMN_OPTION_A, nullptr},
    {TXT_UI_SOUND_COLUMN_ADDRESS_USE, nullptr},
    {TXT_UI_SOUND_COLUMN_ADDRESS, nullptr},
    {0, "   "},
    {TXT_UI_SOUND_COLUMN_OPTION_C, nullptr},
};

// The name without its last extension, unless the "." is its first character.
CString WithoutExtension(const CString& name)
{
    const int dot = name.ReverseFind('.');
    return dot > 0 ? name.Left(dot) : name;
}

CString Number(int value)
{
    CString text;
    text.Format("%d", value);
    return text;
}

bool IsNumberText(const CString& text)
{
    if (text.IsEmpty() || text.GetLength() > 9)
        return false;
    for (int index = 0; index < text.GetLength(); ++index)
        if (text[index] < '0' || text[index] > '9')
            return false;
    return true;
}

bool KeepsNotation(const ProjectSettings& settings)
{
    return settings.m_ProtocolName.CompareNoCase("ROC Protocol") == 0 ||
           settings.m_ProtocolName.CompareNoCase("Ethernet/IP(Logix Native Tag)") == 0;
}
} // namespace

void CSoundManagerDlg::SetupColumns()
{
    std::vector<int> widths = ColumnWidths::Load(kWidthKey, ColumnCount, kMinimumWidth);
    m_table.SetRowHeight(kRowHeight);
    // The font manager names the face of the table's cells; the name as answered is used, "MiscFont"
    // when it gives none.
    CString face = "MiscFont";
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_LIST_FACE_NAME, 0, reinterpret_cast<LPARAM>(&face));
    for (int column = 0; column < ColumnCount; ++column)
    {
        const ColumnHeading& heading = kHeadings[column];
        m_table.InsertColumn(column, heading.text != 0 ? UiText(heading.text) : CString(heading.literal),
                             LVCFMT_LEFT, widths[column]);
        m_table.SetCellFontName(face, column, 0);
    }
    for (int column : {ColumnChooseFile, ColumnSize, ColumnBrowseAddress})
        m_table.AddGreyColumn(column);
}

CString CSoundManagerDlg::DisplayedAddress(const SoundEntry& sound, bool storedText) const
{
    if (sound.m_WithoutAddress == 1)
        return CString();
    CString text = sound.m_Text;
    if (!storedText || text.IsEmpty())
    {
        CString registered;
        if (SendToDeviceManager(WM_DM_GET_ADDRESS_TEXT, sound.m_Address,
                       reinterpret_cast<LPARAM>(&registered)) != 0 &&
            !registered.IsEmpty())
            text = registered;
    }
    if (storedText)
        return text;
    ProjectSettings settings;
    SendToProjectManager(WM_PM_GET_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings));
    if (KeepsNotation(settings))
        return text;
    int32_t notation = 0;
    SendToSlot(SLOT_CORE, WM_CORE_GET_VALUE, WSV_NOTATION_MODE, reinterpret_cast<LPARAM>(&notation));
    const char separator = notation == 1 ? '-' : '.';
    text.Replace('.', separator);
    text.Replace('-', separator);
    return text;
}

void CSoundManagerDlg::FillRow(int row, bool storedAddressText)
{
    const SoundEntry* sound = SoundAt(row + 1);
    m_table.SetItemText(row, ColumnNumber, Number(sound != nullptr ? sound->m_SoundNumber : row + 1));
    m_table.SetItemText(row, ColumnChooseFile, "...");
    m_table.SetItemText(row, ColumnBrowseAddress, "...");
    if (sound == nullptr)
    {
        for (int column :
             {ColumnName, ColumnSize, ColumnOptionA, ColumnAddressUse, ColumnAddress, ColumnOptionC})
            m_table.SetItemText(row, column, "");
        return;
    }
    const bool noAddress = sound->m_WithoutAddress == 1;
    CString size;
    size.Format("%d bytes", sound->m_FileSize);
    m_table.SetItemText(row, ColumnName, WithoutExtension(sound->m_FileName));
    m_table.SetItemText(row, ColumnSize, size);
    m_table.SetItemText(row, ColumnOptionA,
                        UiText(sound->m_NoData == 1 ? TXT_UI_SOUND_OPTION_A_ON : TXT_UI_SOUND_OPTION_A_OFF));
    m_table.SetItemText(row, ColumnAddressUse,
                        UiText(noAddress ? TXT_UI_SOUND_WITHOUT_ADDRESS : TXT_UI_SOUND_WITH_ADDRESS));
    m_table.SetItemText(row, ColumnAddress, DisplayedAddress(*sound, storedAddressText));
    m_table.SetItemText(
        row, ColumnOptionC,
        noAddress ? CString()
                  : UiText(sound->m_AddressMode == 1 ? TXT_UI_SOUND_OPTION_C_ON : TXT_UI_SOUND_OPTION_C_OFF));
    MarkMissing(row + 1, sound->m_LastFlag == 0);
}

void CSoundManagerDlg::MarkMissing(int number, bool missing)
{
    m_table.RemoveMarkedCell(number - 1, ColumnName);
    if (missing)
        m_table.AddMarkedCell(number - 1, ColumnName);
}

void CSoundManagerDlg::FillSoundList()
{
    m_table.SetRedraw(FALSE);
    m_table.DeleteAllItems();
    m_table.ClearMarkedCells();
    m_table.EnableToolTips();
    m_nameEditor.ResetContent();
    for (int number = 1; number <= SoundFileRules::kHighestNumber; ++number)
    {
        const int row = m_table.InsertItem(number - 1, Number(number));
        FillRow(row, false);
        if (const SoundEntry* sound = SoundAt(number))
            UpdateNameList(WithoutExtension(sound->m_FileName), true);
    }
    m_table.SetRedraw(TRUE);
    if (m_currentNumber == 0)
        m_currentNumber = 1;
    SelectOnly(m_currentNumber - 1);
}

void CSoundManagerDlg::RefreshSoundRow()
{
    if (m_clickedRow < 0 || m_clickedRow >= m_table.GetItemCount())
        return;
    FillRow(m_clickedRow, true);
    const SoundEntry* sound = SoundAt(m_clickedRow + 1);
    if (sound != nullptr)
        UpdateNameList(WithoutExtension(sound->m_FileName), true);
    m_table.SetDrawMode(2);
}

void CSoundManagerDlg::RebuildKeepingTop()
{
    const int top = m_table.GetTopIndex();
    FillSoundList();
    m_table.ScrollRowToTop(top);
}

void CSoundManagerDlg::OnTableClick(int row, int column)
{
    m_clickedRow = row;
    m_clickedColumn = column;
    if (row < 0)
        return;
    m_currentNumber = row + 1;
    SoundEntry* sound = SoundAt(m_currentNumber);
    if (column == ColumnNumber && sound != nullptr)
    {
        BeginNumberEdit(row);
        m_modified = true;
    }
    else if (column == ColumnChooseFile)
        OnChooseFile();
    else if (column == ColumnBrowseAddress && sound != nullptr && sound->m_WithoutAddress == 0)
        BrowseSoundAddress(*sound, row);
}

void CSoundManagerDlg::OnTableDoubleClick(int row, int column)
{
    m_clickedRow = row;
    m_clickedColumn = column;
    if (row < 0)
        return;
    m_currentNumber = row + 1;
    SoundEntry* sound = SoundAt(m_currentNumber);
    switch (column)
    {
    case ColumnName:
        if (sound != nullptr)
            BeginNameEdit(row);
        break;
    case ColumnOptionA:
        ToggleOptionA();
        m_modified = true;
        break;
    case ColumnAddressUse:
        if (sound != nullptr)
            ToggleAddressUse(*sound);
        break;
    case ColumnAddress:
        if (sound != nullptr && sound->m_WithoutAddress == 0)
        {
            m_hiddenEdit.ShowWindow(SW_HIDE);
            BrowseSoundAddress(*sound, row);
        }
        break;
    case ColumnOptionC:
        if (sound != nullptr && sound->m_WithoutAddress == 0)
        {
            sound->m_AddressMode = sound->m_AddressMode == 1 ? 0 : 1;
            m_table.SetItemText(
                row, ColumnOptionC,
                UiText(sound->m_AddressMode == 1 ? TXT_UI_SOUND_OPTION_C_ON : TXT_UI_SOUND_OPTION_C_OFF));
            m_modified = true;
        }
        break;
    default:
        break;
    }
}

void CSoundManagerDlg::ToggleAddressUse(SoundEntry& sound)
{
    const int row = sound.m_SoundNumber - 1;
    sound.m_WithoutAddress = sound.m_WithoutAddress == 1 ? 0 : 1;
    sound.m_AddressMode = 1;
    m_table.SetItemText(
        row, ColumnAddressUse,
        UiText(sound.m_WithoutAddress == 1 ? TXT_UI_SOUND_WITHOUT_ADDRESS : TXT_UI_SOUND_WITH_ADDRESS));
    m_table.SetItemText(row, ColumnAddress, "");
    if (sound.m_WithoutAddress == 1)
    {
        sound.m_Address = 0;
        m_table.SetItemText(row, ColumnOptionC, "");
    }
    else
        m_table.SetItemText(row, ColumnOptionC, UiText(TXT_UI_SOUND_OPTION_C_ON));
    m_modified = true;
}

void CSoundManagerDlg::BrowseSoundAddress(SoundEntry& sound, int row)
{
    TagNameMode mode(AddressCheck::IsTagNameProject());
    AddressTextRequest request;
    request.m_Usage = kRequestBrowse;
    request.m_SpareValue = 1;
    request.m_AddressText = m_table.GetItemText(row, ColumnAddress);
    if (SendToDeviceManager(WM_DM_SHOW_ADDRESS_HELP, kAddressHelpKind,
                   reinterpret_cast<LPARAM>(&request)) != 1)
        return;
    uint32_t handle = 0;
    SendToDeviceManager(WM_DM_FIND_TAG, reinterpret_cast<WPARAM>(&request),
               reinterpret_cast<LPARAM>(&handle));
    int32_t deviceFlag = 0;
    SendToDeviceManager(WM_DM_GET_ADDRESS_DEVICE_UNIT, handle, reinterpret_cast<LPARAM>(&deviceFlag));
    sound.m_Address = handle;
    sound.m_Text = request.m_AddressText;
    m_modified = true;
    RebuildKeepingTop();
    // The rebuilt row shows the device manager's text of the address; any flag but 1 keeps the
    // browsed text in the cell instead.
    if (deviceFlag != kDeviceFlagOwnText)
        m_table.SetItemText(row, ColumnAddress, request.m_AddressText);
}

void CSoundManagerDlg::OnTableRightClick(int row, int column, POINT at)
{
    m_clickedRow = row;
    m_clickedColumn = column;
    m_currentNumber = row + 1;
    CMenu menu;
    if (!menu.Attach(::LoadMenuA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDR_SEVA_SOUND_MENU))))
        return;
    HMENU popup = ::GetSubMenu(menu.GetSafeHmenu(), 0);
    const bool emptyRow = row >= 0 && SoundAt(m_currentNumber) == nullptr;
    auto disable = [popup](UINT id) { ::EnableMenuItem(popup, id, MF_BYCOMMAND | MF_GRAYED); };
    if (emptyRow)
        for (UINT id : {ID_SOUND_EXPORT, ID_SOUND_PLAY, ID_SOUND_DELETE, ID_SOUND_COPY})
            disable(id);
    if (column != ColumnName)
        for (UINT id : {ID_SOUND_CHOOSE_FILE, ID_SOUND_EXPORT})
            disable(id);
    if (!m_clipboardFilled)
        disable(ID_SOUND_PASTE);
    ::ClientToScreen(m_table.GetSafeHwnd(), &at);
    ::TrackPopupMenu(popup, TPM_RIGHTBUTTON, at.x, at.y, 0, m_hWnd, nullptr);
}

void CSoundManagerDlg::OnTableKey(WORD key)
{
    int row = m_table.GetEditRow();
    if (key == VK_UP && row > 0)
        --row;
    else if (key == VK_DOWN && row != -1 && row < SoundFileRules::kHighestNumber - 1)
        ++row;
    else
        return;
    m_currentNumber = row + 1;
    m_table.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
}

// ---- the number editor

void CSoundManagerDlg::BeginNumberEdit(int row)
{
    m_table.EnsureVisible(row, FALSE);
    m_previousNumber = m_table.GetItemText(row, ColumnNumber);
    RECT cell;
    m_table.GetSubItemRect(row, ColumnNumber, LVIR_LABEL, cell);
    ::MapWindowPoints(m_table.GetSafeHwnd(), m_hWnd, reinterpret_cast<POINT*>(&cell), 2);
    ::SetWindowPos(m_numberEditor.GetSafeHwnd(), HWND_TOP, cell.left, cell.top, cell.right - cell.left,
                   cell.bottom - cell.top, SWP_SHOWWINDOW);
    m_numberEditor.SetWindowText(m_previousNumber);
    m_numberEditor.SetFocus();
    m_numberEditor.SetSel(0, -1);
}

bool CSoundManagerDlg::NumberEditKey(UINT key)
{
    if (key == VK_TAB || key == VK_RETURN)
    {
        CommitNumberEdit();
        m_table.SetFocus();
        return true;
    }
    if (key == VK_ESCAPE)
    {
        m_numberEditor.ShowWindow(SW_HIDE);
        if (m_clickedRow >= 0)
            m_table.SetItemText(m_clickedRow, ColumnNumber, m_previousNumber);
        m_table.ResetEditCell();
        m_table.SetFocus();
        return true;
    }
    return false;
}

bool CSoundManagerDlg::CommitNumberEdit()
{
    if (!IsShown(m_numberEditor))
        return false;
    m_numberEditor.ShowWindow(SW_HIDE);
    CString text;
    m_numberEditor.GetWindowText(text);
    text.TrimLeft();
    text.TrimRight();
    const int number = IsNumberText(text) ? atoi(text) : 0;
    if (!SoundFileRules::IsValidNumber(number))
    {
        AfxShowMessageBox(m_hWnd, "Invalid ID", nullptr, MB_OKCANCEL | MB_ICONSTOP, 0);
        if (m_clickedRow >= 0)
            m_table.SetItemText(m_clickedRow, ColumnNumber, m_previousNumber);
        return false;
    }
    const int previous = atoi(m_previousNumber);
    SoundEntry* moving = SoundAt(previous);
    if (text == m_previousNumber || number == previous || moving == nullptr)
        return false;
    if (SoundAt(number) != nullptr && ShowMessage(TXT_MSG_SOUND_NUMBER_USED, MB_YESNO) != IDYES)
        return false;
    m_record->m_Sounds.RemoveKey(previous);
    moving->m_SoundNumber = number;
    m_record->Add(moving);
    m_currentNumber = number;
    m_modified = true;
    RebuildKeepingTop();
    return true;
}

// ---- the name editor

void CSoundManagerDlg::BeginNameEdit(int row)
{
    m_table.EnsureVisible(row, FALSE);
    RECT cell;
    m_table.GetSubItemRect(row, ColumnName, LVIR_LABEL, cell);
    ::MapWindowPoints(m_table.GetSafeHwnd(), m_hWnd, reinterpret_cast<POINT*>(&cell), 2);
    ::SetWindowPos(m_nameEditor.GetSafeHwnd(), HWND_TOP, cell.left, cell.top, cell.right - cell.left,
                   cell.bottom - cell.top + kNameEditorExtraHeight, SWP_SHOWWINDOW);
    const CString text = m_table.GetItemText(row, ColumnName);
    if (m_nameEditor.SelectString(-1, text) == CB_ERR)
        m_nameEditor.SetWindowText(text);
    m_nameEditor.SetFocus();
}

bool CSoundManagerDlg::NameEditKey(UINT key)
{
    if (key == VK_TAB || key == VK_RETURN)
    {
        CommitNameEdit();
        return true;
    }
    if (key == VK_ESCAPE)
    {
        m_nameEditor.ShowWindow(SW_HIDE);
        m_nameEditor.SetWindowText(m_clickedRow >= 0 ? m_table.GetItemText(m_clickedRow, ColumnName)
                                                     : CString());
        m_table.ResetEditCell();
        return true;
    }
    return false;
}

bool CSoundManagerDlg::CommitNameEdit()
{
    if (!IsShown(m_nameEditor))
        return false;
    CString text;
    m_nameEditor.GetWindowText(text);
    if (text.IsEmpty())
        return false;
    const CString newName = text + ".WAV";
    SoundEntry* current = SoundAt(m_currentNumber);
    const SoundEntry* sharing = nullptr;
    for (int number = 1; number <= SoundFileRules::kHighestNumber && sharing == nullptr; ++number)
    {
        const SoundEntry* other = SoundAt(number);
        if (number != m_currentNumber && other != nullptr && other->m_FileName.CompareNoCase(newName) == 0)
            sharing = other;
    }
    if (sharing != nullptr)
    {
        // The number takes the file another number uses.
        SoundEntry* target = current != nullptr ? current : new SoundEntry;
        target->m_FileName = sharing->m_FileName;
        target->m_FileSize = sharing->m_FileSize;
        StoreSound(m_currentNumber, target);
    }
    else
    {
        CString checked = newName;
        int32_t valid = 0;
        SendToSlot(SLOT_HUB, WM_HUB_VALIDATE_FILE_PATH, reinterpret_cast<WPARAM>(&checked),
                   reinterpret_cast<LPARAM>(&valid));
        if (valid != 1 || !SoundFileRules::IsPlainName(newName))
        {
            ShowMessage(TXT_MSG_SOUND_NAME_INVALID, MB_OK | MB_ICONSTOP);
            return false;
        }
        if (SoundFileRules::IsNameTooLong(newName))
        {
            ShowMessage(TXT_MSG_NAME_TOO_LONG, MB_OK | MB_ICONSTOP);
            return false;
        }
        if (current != nullptr)
        {
            const CString oldName = current->m_FileName;
            m_files->Rename(oldName, newName);
            for (int number = 1; number <= SoundFileRules::kHighestNumber; ++number)
                if (SoundEntry* each = SoundAt(number))
                    if (each->m_FileName.CompareNoCase(oldName) == 0)
                        each->m_FileName = newName;
        }
    }
    m_nameEditor.ShowWindow(SW_HIDE);
    m_modified = true;
    RebuildKeepingTop();
    return false;
}
