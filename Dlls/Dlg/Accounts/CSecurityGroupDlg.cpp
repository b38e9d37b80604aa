#include "Accounts/CSecurityGroupDlg.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ResourceLibrary/SevaSmallDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "Accounts/GroupNameRules.h"
#include "MessageBox.h"
#include "Records/Project/AddressListSetting.h"
#include "SlotTable.h"

namespace
{
IndexedNameSetting* GroupAt(AddressListSetting& record, int position)
{
    if (position < 0 || position >= record.m_Names.GetSize())
        return nullptr;
    return static_cast<IndexedNameSetting*>(record.m_Names[position]);
}

// The position of the named group in the group list; -1 when no group has the name.
int GroupPosition(AddressListSetting& record, const CString& name)
{
    for (int i = 0; i < record.m_Names.GetSize(); ++i)
    {
        const IndexedNameSetting* group = GroupAt(record, i);
        if (group != nullptr && !group->m_Name.IsEmpty() && group->m_Name == name)
            return i;
    }
    return -1;
}

TextArraysRecord* UsageOf(AddressListSetting& record, uint32_t number)
{
    for (int i = 0; i < record.m_TextArrays.GetSize(); ++i)
    {
        auto* usage = static_cast<TextArraysRecord*>(record.m_TextArrays[i]);
        if (usage != nullptr && usage->m_GroupNumber == number)
            return usage;
    }
    return nullptr;
}

void SendListMessage(HWND list, UINT message, WPARAM wParam, LPARAM lParam)
{
    ::SendMessageA(list, message, wParam, lParam);
}

std::vector<int> SelectedItems(HWND list)
{
    const int count = static_cast<int>(::SendMessageA(list, LB_GETSELCOUNT, 0, 0));
    std::vector<int> items(count > 0 ? count : 0);
    if (!items.empty())
        ::SendMessageA(list, LB_GETSELITEMS, items.size(), reinterpret_cast<LPARAM>(items.data()));
    return items;
}
} // namespace

CSecurityGroupDlg::CSecurityGroupDlg(AddressListSetting* request, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_SECURITY_GROUPS, pParentWnd), m_request(request)
{
}

void CSecurityGroupDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
}

uint32_t CSecurityGroupDlg::RequestCode() const
{
    return m_request != nullptr ? m_request->m_ListFlag5 : 0;
}

BOOL CSecurityGroupDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    if (m_request == nullptr)
        return TRUE;
    FillList();
    ::SendDlgItemMessageA(m_hWnd, IDC_SECGROUP_NAME, EM_LIMITTEXT, kNameLength, 0);
    FocusName();
    if (RequestCode() == kChooseGroup || RequestCode() == kEditGroups)
    {
        ::SetWindowTextA(m_hWnd, UiText(TXT_UI_SECGROUP_TITLE));
        if (RequestCode() == kChooseGroup)
            SetDlgItemText(IDOK, UiText(TXT_UI_SECGROUP_CHOOSE));
    }
    else
        GeneralPageSteps::Show(*this, {IDC_SECGROUP_DELETE, IDC_SECGROUP_RENAME}, false);
    if (ItemCount() > 0)
        SelectByName(m_request->m_GroupChoiceName);
    ApplyButtonRules();
    return TRUE;
}

// The built-in groups keep their places; the others follow by name in byte order, then every named
// group becomes an item whose data is its number.
void CSecurityGroupDlg::FillList()
{
    std::vector<IndexedNameSetting> groups;
    for (int i = 0; i < m_request->m_Names.GetSize(); ++i)
        if (const IndexedNameSetting* group = GroupAt(*m_request, i))
            groups.push_back(*group);
    if (groups.size() > kBuiltInCount)
        std::stable_sort(groups.begin() + kBuiltInCount, groups.end(),
                         [](const IndexedNameSetting& a, const IndexedNameSetting& b) {
                             return std::strcmp(a.m_Name, b.m_Name) < 0; // unsigned bytes, as strcmp compares
                         });
    HWND list = ::GetDlgItem(m_hWnd, IDC_SECGROUP_LIST);
    SendListMessage(list, LB_RESETCONTENT, 0, 0);
    for (const IndexedNameSetting& group : groups)
    {
        if (group.m_Name.IsEmpty())
            continue;
        const LRESULT item = ::SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(group.m_Name)));
        SendListMessage(list, LB_SETITEMDATA, item, static_cast<LPARAM>(group.m_Index));
    }
}

void CSecurityGroupDlg::SelectByName(const CString& name)
{
    HWND list = ::GetDlgItem(m_hWnd, IDC_SECGROUP_LIST);
    SendListMessage(list, LB_SETSEL, FALSE, -1);
    int found = 0;
    for (int i = 0; i < ItemCount(); ++i)
        if (ItemText(i) == name)
        {
            found = i;
            break;
        }
    if (ItemCount() > 0)
    {
        SendListMessage(list, LB_SETSEL, TRUE, found);
        SendListMessage(list, LB_SETCARETINDEX, found, FALSE);
    }
}

int CSecurityGroupDlg::ItemCount() const
{
    return static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_SECGROUP_LIST, LB_GETCOUNT, 0, 0));
}

CString CSecurityGroupDlg::ItemText(int item) const
{
    HWND list = ::GetDlgItem(m_hWnd, IDC_SECGROUP_LIST);
    const LRESULT length = ::SendMessageA(list, LB_GETTEXTLEN, item, 0);
    if (length < 0)
        return CString();
    std::vector<char> text(static_cast<size_t>(length) + 1, '\0');
    ::SendMessageA(list, LB_GETTEXT, item, reinterpret_cast<LPARAM>(text.data()));
    return CString(text.data());
}

bool CSecurityGroupDlg::IsBuiltIn(int item) const
{
    const int position = GroupPosition(*m_request, ItemText(item));
    return position >= 0 && position < kBuiltInCount;
}

void CSecurityGroupDlg::ApplyButtonRules()
{
    HWND list = ::GetDlgItem(m_hWnd, IDC_SECGROUP_LIST);
    const std::vector<int> selected = SelectedItems(list);
    GeneralPageSteps::Enable(*this, {IDC_SECGROUP_ADD},
                             !GeneralPageSteps::TextOf(*this, IDC_SECGROUP_NAME).IsEmpty() && ItemCount() < kGroupCount);
    const bool anyOwnGroup = std::any_of(selected.begin(), selected.end(), [this](int item) { return !IsBuiltIn(item); });
    const bool one = selected.size() == 1;
    GeneralPageSteps::Enable(*this, {IDOK}, one || RequestCode() == kEditGroups);
    GeneralPageSteps::Enable(*this, {IDC_SECGROUP_RENAME}, one && anyOwnGroup);
    GeneralPageSteps::Enable(*this, {IDC_SECGROUP_DELETE}, anyOwnGroup);
}

bool CSecurityGroupDlg::AcceptName(const CString& name, int ownPosition)
{
    if (GroupNameRules::IsReserved(name))
    {
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_SECGROUP_NAME_RESERVED), nullptr, MB_OK | MB_ICONSTOP, 0);
        FocusName();
        return false;
    }
    const int holder = GroupPosition(*m_request, name);
    if (holder >= 0 && holder != ownPosition)
    {
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_SECGROUP_NAME_TAKEN), nullptr, MB_OK | MB_ICONSTOP, 0);
        return false;
    }
    return true;
}

void CSecurityGroupDlg::FocusName()
{
    GeneralPageSteps::FocusAndSelect(*this, IDC_SECGROUP_NAME);
}

// A list shorter than its fifteen entries takes the missing ones as free.
void CSecurityGroupDlg::Add()
{
    CString name = GeneralPageSteps::TextOf(*this, IDC_SECGROUP_NAME);
    name.Trim(' ');
    SetDlgItemText(IDC_SECGROUP_NAME, name);
    if (name.IsEmpty() || !AcceptName(name, -1))
    {
        FocusName();
        return;
    }
    int free = -1;
    for (int i = 0; i < kGroupCount && free < 0; ++i)
    {
        const IndexedNameSetting* group = GroupAt(*m_request, i);
        if (group == nullptr || group->m_Name.IsEmpty())
            free = i;
    }
    if (free >= 0)
    {
        while (m_request->m_Names.GetSize() <= free)
            m_request->m_Names.Add(std::make_unique<IndexedNameSetting>());
        if (GroupAt(*m_request, free) == nullptr)
            m_request->m_Names.SetAt(free, std::make_unique<IndexedNameSetting>());
        IndexedNameSetting* group = GroupAt(*m_request, free);
        group->m_Name = name;
        group->m_Index = static_cast<int16_t>(free + 1);
        FillList();
        SelectByName(name);
    }
    FocusName();
    ApplyButtonRules();
}

void CSecurityGroupDlg::Rename()
{
    const std::vector<int> selected = SelectedItems(::GetDlgItem(m_hWnd, IDC_SECGROUP_LIST));
    if (selected.size() != 1)
        return;
    const CString oldName = ItemText(selected.front());
    const int position = GroupPosition(*m_request, oldName);
    if (position < 0)
        return;
    AddressListSetting copy(*m_request);
    copy.m_CurrentGroupIndex = position;
    CString newName = oldName;
    if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_SECURITY_GROUP_NAME,
                   reinterpret_cast<LPARAM>(&copy)) == IDOK)
        if (const IndexedNameSetting* renamed = GroupAt(copy, position))
            newName = renamed->m_Name;
    newName.Trim(' ');
    if (!newName.IsEmpty() && newName != oldName && AcceptName(newName, position))
    {
        GroupAt(*m_request, position)->m_Name = newName;
        FillList();
        SelectByName(newName);
    }
    else
        SelectByName(oldName);
    ApplyButtonRules();
}

void CSecurityGroupDlg::Delete()
{
    std::vector<CString> names;
    for (int item : SelectedItems(::GetDlgItem(m_hWnd, IDC_SECGROUP_LIST)))
        if (!IsBuiltIn(item))
            names.push_back(ItemText(item));
    for (const CString& name : names)
    {
        const int position = GroupPosition(*m_request, name);
        if (position < 0)
            break;
        DeleteGroup(position);
    }
    FillList();
    ApplyButtonRules();
}

// A group in use stays; any other loses its name, its usage lists and every user's membership.
bool CSecurityGroupDlg::DeleteGroup(int position)
{
    IndexedNameSetting* group = GroupAt(*m_request, position);
    const uint32_t number = static_cast<uint16_t>(group->m_Index);
    if (TextArraysRecord* usage = UsageOf(*m_request, number))
    {
        if (usage->m_References.GetSize() > 0)
        {
            CString text;
            text.Format(MessageText(TXT_MSG_IN_USE_AND_KEPT), static_cast<LPCSTR>(group->m_Name));
            AfxShowMessageBox(m_hWnd, text, nullptr, MB_OK | MB_ICONSTOP, 0);
            return false;
        }
        usage->m_References.RemoveAll();
        usage->m_Texts.RemoveAll();
    }
    group->m_Name.Empty();
    if (number < 16)
        for (int i = 0; i < m_request->m_PortAddresses.GetSize(); ++i)
            if (auto* user = static_cast<PortAddressEntry*>(m_request->m_PortAddresses[i]))
                user->GroupWord() &= static_cast<uint16_t>(~(1u << number));
    return true;
}

void CSecurityGroupDlg::OnOK()
{
    if (m_request != nullptr && RequestCode() == kChooseGroup)
    {
        const std::vector<int> selected = SelectedItems(::GetDlgItem(m_hWnd, IDC_SECGROUP_LIST));
        if (selected.size() != 1)
            return;
        m_request->m_GroupChoiceName = ItemText(selected.front());
        m_request->m_GroupChoiceNumber = static_cast<uint32_t>(
            ::SendDlgItemMessageA(m_hWnd, IDC_SECGROUP_LIST, LB_GETITEMDATA, selected.front(), 0));
    }
    EndDialog(IDOK);
}

BOOL CSecurityGroupDlg::PreTranslateMessage(MSG* pMsg)
{
    if (m_request != nullptr && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_DELETE &&
        pMsg->hwnd == ::GetDlgItem(m_hWnd, IDC_SECGROUP_LIST) &&
        ::IsWindowVisible(::GetDlgItem(m_hWnd, IDC_SECGROUP_DELETE)) &&
        ::IsWindowEnabled(::GetDlgItem(m_hWnd, IDC_SECGROUP_DELETE)))
    {
        Delete();
        return TRUE;
    }
    return CBaseDlg::PreTranslateMessage(pMsg);
}

BOOL CSecurityGroupDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (m_request == nullptr)
        return CBaseDlg::OnCommand(wParam, lParam);
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if ((id == IDC_SECGROUP_NAME && code == EN_CHANGE) || (id == IDC_SECGROUP_LIST && code == LBN_SELCHANGE))
    {
        ApplyButtonRules();
        return TRUE;
    }
    if (code == BN_CLICKED)
        switch (id)
        {
        case IDC_SECGROUP_ADD:
            Add();
            return TRUE;
        case IDC_SECGROUP_RENAME:
            Rename();
            return TRUE;
        case IDC_SECGROUP_DELETE:
            Delete();
            return TRUE;
        default:
            break;
        }
    return CBaseDlg::OnCommand(wParam, lParam);
}

LRESULT CSecurityGroupDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CBaseDlg::WindowProc(message, wParam, lParam);
    if (message == WM_SHOWWINDOW && wParam != 0 && m_request != nullptr)
        ::SetFocus(::GetDlgItem(m_hWnd, RequestCode() == kChooseGroup ? IDC_SECGROUP_LIST : IDC_SECGROUP_NAME));
    return result;
}
