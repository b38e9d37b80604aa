// The command dialog's list of data: one row per entry and an empty row after them, insert, edit,
// delete and move through the data settings dialog (code 86) with the undo of a cancelled edit, and
// the total length and the start and end codes below the list.
#include "UserComm/CUserCommSettingDlg.h"

#include "UserComm/CommandRules.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ResourceLibrary/SevaUserCommDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "SlotTable.h"
#include "UserComm/SubCommandKinds.h"

namespace
{
LRESULT ListMessage(HWND dialog, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    return ::SendDlgItemMessageA(dialog, IDC_UCMD_LIST, message, wParam, lParam);
}
} // namespace

int CUserCommSettingDlg::SelectedRow() const
{
    return static_cast<int>(ListMessage(m_hWnd, LB_GETCURSEL));
}

void CUserCommSettingDlg::SelectRow(int row)
{
    ListMessage(m_hWnd, LB_SETCURSEL, row);
    UpdateListButtons();
}

void CUserCommSettingDlg::RefillList()
{
    ListMessage(m_hWnd, LB_RESETCONTENT);
    HWND list = ::GetDlgItem(m_hWnd, IDC_UCMD_LIST);
    HDC dc = ::GetDC(list);
    HGDIOBJ font = ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageA(list, WM_GETFONT, 0, 0)));
    int widest = 0;
    for (INT_PTR i = 0; i < m_command->m_SubCommands.GetSize(); ++i)
    {
        const SubCommand* entry = SubCommandAt(*m_command, i);
        const CString text = entry != nullptr ? entry->m_DescriptionText : CString();
        ListMessage(m_hWnd, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(text)));
        SIZE size = {0, 0};
        ::GetTextExtentPoint32A(dc, text, text.GetLength(), &size);
        if (size.cx > widest)
            widest = size.cx;
    }
    ::SelectObject(dc, font);
    ::ReleaseDC(list, dc);
    ListMessage(m_hWnd, LB_SETHORIZONTALEXTENT, widest);
}

void CUserCommSettingDlg::ShowListWithEmptyRow(int selected)
{
    RefillList();
    ListMessage(m_hWnd, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(""));
    SelectRow(selected);
    ShowLengthAndCodes();
}

void CUserCommSettingDlg::UpdateListButtons()
{
    const int selected = SelectedRow();
    const int count = static_cast<int>(m_command->m_SubCommands.GetSize());
    const bool entry = selected >= 0 && selected < count;
    GeneralPageSteps::Enable(*this, {IDC_UCMD_INSERT, IDC_UCMD_DELETE}, entry);
    GeneralPageSteps::Enable(*this, {IDC_UCMD_UP}, entry && selected != 0);
    GeneralPageSteps::Enable(*this, {IDC_UCMD_DOWN}, entry && selected != count - 1);
}

void CUserCommSettingDlg::ShowLengthAndCodes()
{
    bool variable = false;
    for (INT_PTR i = 0; i < m_command->m_SubCommands.GetSize(); ++i)
    {
        const SubCommand* entry = SubCommandAt(*m_command, i);
        if (entry != nullptr && entry->m_Kind == SUBCMD_DEVICE &&
            static_cast<const DeviceDataSubCommand*>(entry)->m_VariableLength == 1)
            variable = true;
    }
    CString length = UiText(TXT_UI_UCMD_LENGTH);
    if (variable)
        length += UiText(TXT_UI_UCMD_LENGTH_VARIABLE);
    CString number;
    number.Format(" %u", CommandRules::TotalLength(*m_command));
    SetDlgItemText(IDC_UCMD_LENGTH, length + number);
    SetDlgItemText(IDC_UCMD_START_CODE, CommandRules::CodeText(*m_command, false));
    SetDlgItemText(IDC_UCMD_END_CODE, CommandRules::CodeText(*m_command, true));
    GeneralPageSteps::Show(*this, {IDC_UCMD_START_CODE, IDC_UCMD_END_CODE}, m_mode == 1);
}

int CUserCommSettingDlg::RunDataSettings()
{
    return static_cast<int>(
        SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_DATA_SETTINGS, reinterpret_cast<LPARAM>(m_command)));
}

void CUserCommSettingDlg::InsertEntry(bool atEnd)
{
    const int count = static_cast<int>(m_command->m_SubCommands.GetSize());
    const int selected = SelectedRow();
    const int index = !atEnd && selected >= 0 && selected < count ? selected : count;
    SubCommand* entry = SubCommand::Create(SUBCMD_TEXT);
    entry->m_CommandMode = static_cast<uint32_t>(m_mode);
    m_command->m_SubCommands.InsertAt(index, TakeOwnership(entry));
    m_command->m_CurrentSubCommand = static_cast<uint32_t>(index);
    if (RunDataSettings() == IDOK)
        ShowListWithEmptyRow(atEnd ? static_cast<int>(m_command->m_SubCommands.GetSize()) : index);
    else
    {
        // The dialog may have replaced the new entry: whatever stands at its index goes.
        m_command->m_SubCommands.DeleteAt(index);
    }
    ShowLengthAndCodes();
}

void CUserCommSettingDlg::EditEntry()
{
    const int selected = SelectedRow();
    SubCommand* entry = SubCommandAt(*m_command, selected);
    if (entry == nullptr)
    {
        InsertEntry(true);
        return;
    }
    entry->m_CommandMode = static_cast<uint32_t>(m_mode);
    m_command->m_CurrentSubCommand = static_cast<uint32_t>(selected);
    SubCommand* backup = SubCommand::CreateCopy(*entry);
    if (RunDataSettings() == IDOK)
    {
        delete backup;
        ShowListWithEmptyRow(selected + 1);
    }
    else if (backup != nullptr)
    {
        m_command->m_SubCommands.SetAt(selected, TakeOwnership(backup));
    }
    ShowLengthAndCodes();
}

void CUserCommSettingDlg::DeleteEntry()
{
    const int selected = SelectedRow();
    const int count = static_cast<int>(m_command->m_SubCommands.GetSize());
    if (selected >= 0 && selected < count)
    {
        m_command->m_SubCommands.DeleteAt(selected);
        const int next = selected < count - 1 ? selected : selected - 1;
        ShowListWithEmptyRow(next < 0 ? 0 : next);
    }
    ShowLengthAndCodes();
}

void CUserCommSettingDlg::MoveEntry(int step)
{
    const int selected = SelectedRow();
    const int count = static_cast<int>(m_command->m_SubCommands.GetSize());
    const int target = selected + step;
    if (selected < 0 || selected >= count || target < 0 || target >= count)
        return;
    m_command->m_SubCommands.Swap(selected, target);
    ShowListWithEmptyRow(target);
}
