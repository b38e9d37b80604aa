#include "UserComm/CDataSettingsDlg.h"

#include "UserComm/CByteCountSubCommandPage.h"
#include "UserComm/CCheckCodeSubCommandPage.h"
#include "UserComm/CDeviceDataSubCommandPage.h"
#include "UserComm/CHexSubCommandPage.h"
#include "UserComm/CCharKeyTablePage.h"
#include "UserComm/CHexKeyTablePage.h"
#include "UserComm/CTextSubCommandPage.h"
#include "UserComm/CommandRules.h"
#include "Contracts/ResourceLibrary/SevaUserCommDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "Frame/HelpRequest.h"
#include "MessageBox.h"

namespace
{
struct KindRow
{
    int32_t kind;
    int radio;
    UINT templateId;
    DWORD helpId;
};
const KindRow kKinds[SUBCMD_KIND_COUNT] = {
    {SUBCMD_TEXT, IDC_DSET_KIND_TEXT, IDD_SEVA_SUBCMD_TEXT, 196695},
    {SUBCMD_HEX, IDC_DSET_KIND_HEX, IDD_SEVA_SUBCMD_HEX, 196696},
    {SUBCMD_DEVICE, IDC_DSET_KIND_DEVICE, IDD_SEVA_SUBCMD_DEVICE_DATA, 196697},
    {SUBCMD_CHAR_KEYS, IDC_DSET_KIND_CHAR_KEYS, IDD_SEVA_SUBCMD_CHAR_KEYS, 196698},
    {SUBCMD_HEX_KEYS, IDC_DSET_KIND_HEX_KEYS, IDD_SEVA_SUBCMD_HEX_KEYS, 196699},
    {SUBCMD_CHECK_CODE, IDC_DSET_KIND_CHECK_CODE, IDD_SEVA_SUBCMD_CHECK_CODE, 196700},
    {SUBCMD_BYTE_COUNT, IDC_DSET_KIND_BYTE_COUNT, IDD_SEVA_SUBCMD_BYTE_COUNT, 196701},
};
// The order in which the pages are made.
const UINT kPageOrder[] = {IDD_SEVA_SUBCMD_CHECK_CODE, IDD_SEVA_SUBCMD_TEXT,      IDD_SEVA_SUBCMD_HEX,
                           IDD_SEVA_SUBCMD_BYTE_COUNT, IDD_SEVA_SUBCMD_CHAR_KEYS, IDD_SEVA_SUBCMD_HEX_KEYS,
                           IDD_SEVA_SUBCMD_DEVICE_DATA};

const KindRow* RowOfTemplate(UINT templateId)
{
    for (const KindRow& row : kKinds)
        if (row.templateId == templateId)
            return &row;
    return nullptr;
}

void ShowStop(HWND owner, int message)
{
    AfxShowMessageBox(owner, MessageText(message), nullptr, MB_OK | MB_ICONHAND, 0);
}
} // namespace

CDataSettingsDlg::CDataSettingsDlg(UserCommSetting* command, CWnd* pParentWnd)
    : CSubPageHostDlg(IDD_SEVA_DATA_SETTINGS, IDC_DSET_PLACE, pParentWnd), m_command(command),
      m_current(command != nullptr ? SubCommandAt(*command, command->m_CurrentSubCommand) : nullptr)
{
    for (int kind = 0; kind < SUBCMD_KIND_COUNT; ++kind)
        m_working[kind].reset(SubCommand::Create(kind));
}

CDataSettingsDlg::~CDataSettingsDlg() = default;

SubCommand* CDataSettingsDlg::WorkingCopy(int kind) const
{
    return IsKnownKind(kind) ? m_working[kind].get() : nullptr;
}

UINT CDataSettingsDlg::TemplateOfKind(int kind)
{
    return IsKnownKind(kind) ? kKinds[kind].templateId : 0;
}

DWORD CDataSettingsDlg::HelpIdOfKind(int kind)
{
    return IsKnownKind(kind) ? kKinds[kind].helpId : 0;
}

int CDataSettingsDlg::KindOfTemplate(UINT templateId) const
{
    const KindRow* row = RowOfTemplate(templateId);
    return row != nullptr ? row->kind : 0;
}

DWORD CDataSettingsDlg::HelpIdOfTemplate(UINT templateId) const
{
    const KindRow* row = RowOfTemplate(templateId);
    return row != nullptr ? row->helpId : 0;
}

int CDataSettingsDlg::SelectedKindControl()
{
    m_selectedKind = KindOfRadios();
    return kKinds[m_selectedKind].radio;
}

CSubCommandPage* CDataSettingsDlg::CreatePage(UINT templateId)
{
    switch (KindOfTemplate(templateId))
    {
    case SUBCMD_TEXT:
        return templateId == IDD_SEVA_SUBCMD_TEXT ? new CTextSubCommandPage(this) : nullptr;
    case SUBCMD_HEX:
        return new CHexSubCommandPage(this);
    case SUBCMD_DEVICE:
        return new CDeviceDataSubCommandPage(this);
    case SUBCMD_CHAR_KEYS:
        return new CCharKeyTablePage(this);
    case SUBCMD_HEX_KEYS:
        return new CHexKeyTablePage(this);
    case SUBCMD_CHECK_CODE:
        return new CCheckCodeSubCommandPage(this);
    case SUBCMD_BYTE_COUNT:
        return new CByteCountSubCommandPage(this);
    default:
        return nullptr;
    }
}

BOOL CDataSettingsDlg::OnInitDialog()
{
    CSubPageHostDlg::OnInitDialog();
    // The callers put the entry to edit at CurrentSubCommand; a command without one, or whose list
    // holds an entry of no known kind, is refused before anything is shown or written.
    if (m_current == nullptr || CommandRules::FirstForeignEntry(*m_command) >= 0)
    {
        ShowStop(m_hWnd, TXT_MSG_DATA_RECORD_INVALID);
        EndDialog(IDCANCEL);
        return TRUE;
    }
    for (UINT templateId : kPageOrder)
        AddPage(templateId);
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_DSET_KIND_BYTE_COUNT), m_current->m_CommandMode != 0);
    const int32_t kind = IsKnownKind(m_current->m_Kind) ? m_current->m_Kind : SUBCMD_TEXT;
    if (kind == m_current->m_Kind)
        if (SubCommand* copy = SubCommand::CreateCopy(*m_current))
            m_working[kind].reset(copy);
    m_selectedKind = SelectPage(kKinds[kind].templateId, m_working[kind].get());
    ShowKind();
    return TRUE;
}

int CDataSettingsDlg::KindOfRadios() const
{
    for (const KindRow& row : kKinds)
        if (::IsDlgButtonChecked(m_hWnd, row.radio) == BST_CHECKED)
            return row.kind;
    return m_selectedKind;
}

void CDataSettingsDlg::ShowKind()
{
    ::CheckRadioButton(m_hWnd, IDC_DSET_KIND_TEXT, IDC_DSET_KIND_BYTE_COUNT, kKinds[m_selectedKind].radio);
}

void CDataSettingsDlg::ChooseKind(int kind)
{
    if (kind != SUBCMD_BYTE_COUNT && m_current->m_CommandMode == 0 && m_selectedKind == SUBCMD_BYTE_COUNT)
        ::CheckDlgButton(m_hWnd, IDC_DSET_KIND_BYTE_COUNT, BST_UNCHECKED);
    if (kind == SUBCMD_DEVICE || kind == SUBCMD_BYTE_COUNT)
        m_working[kind]->m_CommandMode = m_current->m_CommandMode;
    m_selectedKind = SelectPage(kKinds[kind].templateId, m_working[kind].get());
    ShowKind();
}

BOOL CDataSettingsDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED && id >= IDC_DSET_KIND_TEXT && id <= IDC_DSET_KIND_BYTE_COUNT && m_current != nullptr)
    {
        ChooseKind(id - IDC_DSET_KIND_TEXT);
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED && id == IDC_DSET_HELP)
    {
        ShowHelpForWindow(m_hWnd);
        return TRUE;
    }
    return CSubPageHostDlg::OnCommand(wParam, lParam);
}

void CDataSettingsDlg::OnOK()
{
    m_selectedKind = KindOfRadios();
    CSubCommandPage* page = GetActivePage();
    if (page == nullptr || m_current == nullptr || page->Validate() != 1)
        return;
    page->StoreRecord();
    page->BuildDescription();
    const uint32_t mode = m_current->m_CommandMode;
    SubCommand* replacement = SubCommand::CreateCopy(*m_working[m_selectedKind]);
    if (replacement == nullptr)
        return;
    replacement->m_CommandMode = mode;
    m_command->m_SubCommands.SetAt(m_command->m_CurrentSubCommand, TakeOwnership(replacement));
    m_current = replacement;
    if (CheckCommand() == 1)
        EndDialog(IDOK);
}

int CDataSettingsDlg::CheckCommand()
{
    const int lengthMessage = CommandRules::LengthMessage(m_command->m_CommandMode, CommandRules::TotalLength(*m_command));
    int message = 0;
    if (lengthMessage != 0)
        message = lengthMessage;
    else if (CommandRules::CheckCodeFirst(*m_command))
        message = TXT_MSG_CHECK_CODE_FIRST;
    else if (CommandRules::FirstDelimiterBreak(*m_command) >= 0)
        message = TXT_MSG_VARIABLE_LENGTH_DELIMITER;
    if (message == 0)
        return 1;
    ShowStop(m_hWnd, message);
    return 0;
}

void CDataSettingsDlg::SendPageFocus(WPARAM first, LPARAM keyName)
{
    if (CSubCommandPage* page = GetActivePage())
        ::SendMessageA(page->m_hWnd, CSubCommandPage::WM_SUBPAGE_FOCUS, first, keyName);
}

BOOL CDataSettingsDlg::PreTranslateMessage(MSG* pMsg)
{
    const bool shift = ::GetKeyState(VK_SHIFT) < 0;
    const bool alt = ::GetKeyState(VK_MENU) < 0;
    const int id = ::GetParent(pMsg->hwnd) == m_hWnd ? ::GetDlgCtrlID(pMsg->hwnd) : 0;
    const bool onRadio = id >= IDC_DSET_KIND_TEXT && id <= IDC_DSET_KIND_BYTE_COUNT;
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_TAB && !shift && onRadio)
    {
        SendPageFocus(1, 0);
        return TRUE;
    }
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_TAB && shift)
    {
        if (id == IDC_DSET_HELP)
            CSubCommandPage::FocusControl(m_hWnd, ::GetDlgItem(m_hWnd, IDCANCEL));
        else if (id == IDOK)
            SendPageFocus(0, 0);
        else if (id == IDCANCEL && ::IsWindowEnabled(::GetDlgItem(m_hWnd, IDOK)))
            CSubCommandPage::FocusControl(m_hWnd, ::GetDlgItem(m_hWnd, IDOK));
        else if (id == IDCANCEL)
            SendPageFocus(0, 0);
        else if (onRadio)
            CSubCommandPage::FocusControl(m_hWnd, ::GetDlgItem(m_hWnd, IDC_DSET_HELP));
        return TRUE;
    }
    if (pMsg->message == WM_SYSKEYDOWN && alt)
        m_altWindow = pMsg->hwnd;
    if (pMsg->message == WM_SYSKEYUP && alt && pMsg->hwnd == m_altWindow && id != 0)
    {
        char keyName[10] = {};
        ::GetKeyNameTextA(static_cast<LONG>(pMsg->lParam), keyName, sizeof keyName);
        if (CSubCommandPage* page = GetActivePage())
        {
            ::SetFocus(page->m_hWnd);
            ::SendMessageA(page->m_hWnd, CSubCommandPage::WM_SUBPAGE_FOCUS, 0, reinterpret_cast<LPARAM>(keyName));
        }
    }
    return CSubPageHostDlg::PreTranslateMessage(pMsg);
}
