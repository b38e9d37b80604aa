#include "Accounts/CUserPasswordSettingsGroupPPage.h"

#include <algorithm>
#include <string>

#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ResourceLibrary/SevaUserAccountIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "Records/Project/AddressListSetting.h"
#include "SlotTable.h"
#include "Accounts/UserAccountRules.h"

IMPLEMENT_DYNCREATE(CUserPasswordSettingsGroupPPage, CPropertyPage)

namespace
{
constexpr int kBuiltInSlots = 3;
constexpr int kMemberLimit = 16;
} // namespace

CUserPasswordSettingsGroupPPage::CUserPasswordSettingsGroupPPage() : CUserPasswordSettingsGroupPPage(nullptr)
{
}

CUserPasswordSettingsGroupPPage::CUserPasswordSettingsGroupPPage(AddressListSetting* record)
    : CPropertyPage(IDD_SEVA_ACCOUNT_GROUPS_PAGE), m_record(record),
      m_current(record != nullptr ? record->m_CurrentAccountIndex : -1)
{
}

CUserPasswordSettingsGroupPPage::~CUserPasswordSettingsGroupPPage() = default;

PortAddressEntry* CUserPasswordSettingsGroupPPage::Account() const
{
    return m_record != nullptr ? UserAccountRules::Account(*m_record, m_current) : nullptr;
}

int CUserPasswordSettingsGroupPPage::Count(int id) const
{
    return static_cast<int>(::SendMessageA(List(id), LB_GETCOUNT, 0, 0));
}

CString CUserPasswordSettingsGroupPPage::ItemText(int id, int item) const
{
    const LRESULT length = ::SendMessageA(List(id), LB_GETTEXTLEN, item, 0);
    if (length == LB_ERR)
        return CString();
    std::vector<char> text(static_cast<size_t>(length) + 1, '\0');
    ::SendMessageA(List(id), LB_GETTEXT, item, reinterpret_cast<LPARAM>(text.data()));
    return CString(text.data());
}

std::vector<int> CUserPasswordSettingsGroupPPage::Selected(int id) const
{
    std::vector<int> items;
    for (int item = 0; item < Count(id); ++item)
        if (::SendMessageA(List(id), LB_GETSEL, item, 0) > 0)
            items.push_back(item);
    return items;
}

int CUserPasswordSettingsGroupPPage::FindExact(int id, const CString& text) const
{
    for (int item = 0; item < Count(id); ++item)
        if (ItemText(id, item) == text)
            return item;
    return -1;
}

bool CUserPasswordSettingsGroupPPage::IsGrey(int item) const
{
    return static_cast<COLORREF>(::SendMessageA(List(IDC_UGRP_ALL), LB_GETITEMDATA, item, 0)) == kGrey;
}

void CUserPasswordSettingsGroupPPage::SetGrey(int item, bool grey)
{
    m_all.SetItemData(item, grey ? kGrey : 0);
}

BOOL CUserPasswordSettingsGroupPPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    m_all.SubclassWindow(List(IDC_UGRP_ALL));
    m_separator.SubclassWindow(::GetDlgItem(m_hWnd, IDC_UGRP_SEPARATOR));
    return TRUE;
}

std::vector<CString> CUserPasswordSettingsGroupPPage::DisplayOrder() const
{
    std::vector<CString> builtIn;
    std::vector<CString> own;
    for (int slot = 0; slot < UserAccountRules::GroupCount(*m_record); ++slot)
    {
        const IndexedNameSetting* group = UserAccountRules::Group(*m_record, slot);
        if (group == nullptr || group->m_Name.IsEmpty())
            continue;
        (slot < kBuiltInSlots ? builtIn : own).push_back(group->m_Name);
    }
    // Byte order, so a double-byte name sorts by its bytes as it is stored.
    std::stable_sort(own.begin(), own.end(),
                     [](const CString& a, const CString& b)
                     { return std::string(static_cast<LPCSTR>(a)) < std::string(static_cast<LPCSTR>(b)); });
    builtIn.insert(builtIn.end(), own.begin(), own.end());
    return builtIn;
}

void CUserPasswordSettingsGroupPPage::GreyBuiltInInUse(int item, const CString& name)
{
    if (UserAccountRules::IsBuiltInGroupName(name) &&
        UserAccountRules::AnyMember(*m_record, UserAccountRules::GroupNumberOf(*m_record, name)))
        SetGrey(item, true);
}

void CUserPasswordSettingsGroupPPage::FillGroupLists()
{
    ::SendMessageA(List(IDC_UGRP_ALL), LB_RESETCONTENT, 0, 0);
    ::SendMessageA(List(IDC_UGRP_MEMBERS), LB_RESETCONTENT, 0, 0);
    const PortAddressEntry* account = Account();
    for (const CString& name : DisplayOrder())
    {
        const int item = static_cast<int>(::SendMessageA(
            List(IDC_UGRP_ALL), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(name))));
        const int number = UserAccountRules::GroupNumberOf(*m_record, name);
        if (number == -1)
            break;
        const bool member = account != nullptr && UserAccountRules::IsMember(*account, number);
        if (member)
            ::SendMessageA(List(IDC_UGRP_MEMBERS), LB_ADDSTRING, 0,
                           reinterpret_cast<LPARAM>(static_cast<LPCSTR>(name)));
        SetGrey(item, member);
        GreyBuiltInInUse(item, name);
    }
}

void CUserPasswordSettingsGroupPPage::RefillAllGroupsList()
{
    ::SendMessageA(List(IDC_UGRP_ALL), LB_RESETCONTENT, 0, 0);
    for (const CString& name : DisplayOrder())
    {
        const int item = static_cast<int>(::SendMessageA(
            List(IDC_UGRP_ALL), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(name))));
        SetGrey(item, FindExact(IDC_UGRP_MEMBERS, name) >= 0);
        GreyBuiltInInUse(item, name);
    }
}

void CUserPasswordSettingsGroupPPage::UpdateGroupButtons()
{
    const std::vector<int> all = Selected(IDC_UGRP_ALL);
    const std::vector<int> members = Selected(IDC_UGRP_MEMBERS);
    const bool greySelected = std::any_of(all.begin(), all.end(), [this](int item) { return IsGrey(item); });
    const bool builtInSelected = std::any_of(
        all.begin(), all.end(),
        [this](int item) { return UserAccountRules::IsBuiltInGroupName(ItemText(IDC_UGRP_ALL, item)); });
    bool remove = !members.empty() || (!greySelected && !builtInSelected && !all.empty());
    GeneralPageSteps::Enable(*this, {IDC_UGRP_REMOVE}, remove);
    if (greySelected)
        GeneralPageSteps::Enable(*this, {IDC_UGRP_ADD, IDC_UGRP_RENAME}, false);
    else
    {
        GeneralPageSteps::Enable(*this, {IDC_UGRP_ADD},
                                 Count(IDC_UGRP_MEMBERS) < kMemberLimit && !all.empty());
        GeneralPageSteps::Enable(*this, {IDC_UGRP_RENAME},
                                 all.size() == 1 &&
                                     !UserAccountRules::IsBuiltInGroupName(ItemText(IDC_UGRP_ALL, all[0])));
    }
    GeneralPageSteps::Enable(*this, {IDC_UGRP_GROUP_LIST},
                             Count(IDC_UGRP_ALL) < UserAccountRules::kMaxGroups && members.empty());
}

void CUserPasswordSettingsGroupPPage::ShowGroupDescription(int listId)
{
    const int other = listId == IDC_UGRP_ALL ? IDC_UGRP_MEMBERS : IDC_UGRP_ALL;
    ::SendMessageA(List(other), LB_SETSEL, FALSE, -1);
    ::InvalidateRect(m_hWnd, nullptr, TRUE);
    if (::SendMessageA(List(listId), LB_GETCARETINDEX, 0, 0) == LB_ERR || Count(listId) == 0)
    {
        UpdateGroupButtons();
        return;
    }
    const std::vector<int> selected = Selected(listId);
    CString description;
    if (selected.size() == 1)
    {
        const CString name = ItemText(listId, selected[0]);
        if (name == UiText(TXT_UI_GROUP_ADMINISTRATORS))
            description = MessageText(TXT_MSG_GROUP_ADMINISTRATORS_DESCRIPTION);
        else if (name == UiText(TXT_UI_GROUP_MAINTENANCE))
            description = MessageText(TXT_MSG_GROUP_MAINTENANCE_DESCRIPTION);
        else if (name == UiText(TXT_UI_GROUP_OPERATORS))
            description = MessageText(TXT_MSG_GROUP_OPERATORS_DESCRIPTION);
        else if (!name.IsEmpty())
            description = UserAccountRules::MessageWithText(TXT_MSG_GROUP_OWN_DESCRIPTION, name);
    }
    SetDlgItemText(IDC_UGRP_DESCRIPTION, description);
    UpdateGroupButtons();
}

BOOL CUserPasswordSettingsGroupPPage::OnSetActive()
{
    if (m_record != nullptr)
    {
        m_current = m_record->m_CurrentAccountIndex;
        if (m_record->m_ListFlag5 == UserAccountRules::kAddAccount ||
            m_record->m_ListFlag5 == UserAccountRules::kEditAccount)
            FillGroupLists();
        UpdateGroupButtons();
        ShowGroupDescription(IDC_UGRP_ALL);
        const PortAddressEntry* account = Account();
        SetDlgItemText(IDC_UGRP_CAPTION, UiText(TXT_UI_ACCOUNT_GROUPS_CAPTION) +
                                             (account != nullptr ? account->m_Name : CString()));
    }
    return CPropertyPage::OnSetActive();
}

void CUserPasswordSettingsGroupPPage::CollectMemberships()
{
    PortAddressEntry* account = Account();
    if (account == nullptr || m_hWnd == nullptr)
        return;
    account->m_GroupBits = 0;
    for (int item = 0; item < Count(IDC_UGRP_MEMBERS); ++item)
    {
        const int number = UserAccountRules::GroupNumberOf(*m_record, ItemText(IDC_UGRP_MEMBERS, item));
        if (number == -1)
            break;
        UserAccountRules::SetMember(*account, number);
    }
}

BOOL CUserPasswordSettingsGroupPPage::OnKillActive()
{
    CollectMemberships();
    return CPropertyPage::OnKillActive();
}

void CUserPasswordSettingsGroupPPage::OnOK()
{
    CollectMemberships();
}

void CUserPasswordSettingsGroupPPage::OnAddGroups()
{
    for (int item : Selected(IDC_UGRP_ALL))
    {
        if (IsGrey(item))
            continue;
        SetGrey(item, true);
        const CString name = ItemText(IDC_UGRP_ALL, item);
        ::SendMessageA(List(IDC_UGRP_MEMBERS), LB_ADDSTRING, 0,
                       reinterpret_cast<LPARAM>(static_cast<LPCSTR>(name)));
    }
    UpdateGroupButtons();
    ::SendMessageA(List(IDC_UGRP_ALL), LB_SETSEL, FALSE, -1);
    ::InvalidateRect(m_hWnd, nullptr, TRUE);
    UpdateGroupButtons();
}

void CUserPasswordSettingsGroupPPage::OnRemoveGroups()
{
    for (std::vector<int> selected = Selected(IDC_UGRP_MEMBERS); !selected.empty();
         selected = Selected(IDC_UGRP_MEMBERS))
    {
        const CString name = ItemText(IDC_UGRP_MEMBERS, selected[0]);
        ::SendMessageA(List(IDC_UGRP_MEMBERS), LB_DELETESTRING, selected[0], 0);
        if (const int item = FindExact(IDC_UGRP_ALL, name); item >= 0)
            SetGrey(item, false);
    }
    CollectMemberships();
    std::vector<CString> names;
    for (int item : Selected(IDC_UGRP_ALL))
        if (!IsGrey(item) && !UserAccountRules::IsBuiltInGroupName(ItemText(IDC_UGRP_ALL, item)))
            names.push_back(ItemText(IDC_UGRP_ALL, item));
    for (const CString& name : names)
    {
        const int slot = UserAccountRules::GroupSlotOf(*m_record, name);
        if (slot < 0)
            break;
        const int number = UserAccountRules::Group(*m_record, slot)->m_Index;
        if (number == -1)
            continue;
        TextArraysRecord* usage = nullptr;
        for (int i = 0; i < m_record->m_TextArrays.GetSize() && usage == nullptr; ++i)
        {
            auto* entry = static_cast<TextArraysRecord*>(m_record->m_TextArrays[i]);
            if (entry != nullptr && static_cast<int>(entry->m_GroupNumber) == number)
                usage = entry;
        }
        if (usage != nullptr && usage->m_References.GetSize() != 0)
        {
            UserAccountRules::ShowStop(*this,
                                       UserAccountRules::MessageWithText(TXT_MSG_IN_USE_AND_KEPT, name));
            continue;
        }
        if (usage != nullptr)
        {
            usage->m_References.RemoveAll();
            usage->m_Texts.RemoveAll();
        }
        ::SendMessageA(List(IDC_UGRP_ALL), LB_DELETESTRING, FindExact(IDC_UGRP_ALL, name), 0);
        IndexedNameSetting& group = *UserAccountRules::Group(*m_record, slot);
        group.m_Index = -1;
        group.m_Name.Empty();
        // The freed number leaves every account, so that no later group in the slot inherits them.
        for (int i = 0; i < UserAccountRules::AccountCount(*m_record); ++i)
        {
            PortAddressEntry& account = *UserAccountRules::Account(*m_record, i);
            if (number >= 1 && number <= UserAccountRules::kMaxGroups)
                account.m_GroupBits = static_cast<uint16_t>(account.m_GroupBits & ~(1u << number));
        }
    }
    UpdateGroupButtons();
}

void CUserPasswordSettingsGroupPPage::OnRenameGroup()
{
    const std::vector<int> selected = Selected(IDC_UGRP_ALL);
    if (selected.size() != 1)
        return;
    const CString name = ItemText(IDC_UGRP_ALL, selected[0]);
    const int slot = UserAccountRules::GroupSlotOf(*m_record, name);
    if (slot < 0)
        return;
    AddressListSetting copy(*m_record);
    copy.m_CurrentGroupIndex = slot;
    if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_SECURITY_GROUP_NAME,
                   reinterpret_cast<LPARAM>(&copy)) != IDOK)
        return;
    const IndexedNameSetting* renamed = UserAccountRules::Group(copy, slot);
    if (renamed == nullptr || renamed->m_Name == name)
        return;
    // The members' list holds names: a renamed membership keeps its place under the new name.
    if (const int member = FindExact(IDC_UGRP_MEMBERS, name); member >= 0)
    {
        ::SendMessageA(List(IDC_UGRP_MEMBERS), LB_DELETESTRING, member, 0);
        ::SendMessageA(List(IDC_UGRP_MEMBERS), LB_INSERTSTRING, member,
                       reinterpret_cast<LPARAM>(static_cast<LPCSTR>(renamed->m_Name)));
    }
    UserAccountRules::Group(*m_record, slot)->m_Name = renamed->m_Name;
    RefillAllGroupsList();
    UpdateGroupButtons();
}

void CUserPasswordSettingsGroupPPage::OnGroupListDialog()
{
    AddressListSetting copy(*m_record);
    copy.m_ListFlag5 = UserAccountRules::kGroupList;
    if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_SECURITY_GROUP,
                   reinterpret_cast<LPARAM>(&copy)) != IDOK)
        return;
    m_record->m_Names = copy.m_Names;
    RefillAllGroupsList();
    UpdateGroupButtons();
}

BOOL CUserPasswordSettingsGroupPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (m_record == nullptr)
        return CPropertyPage::OnCommand(wParam, lParam);
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (code == LBN_SELCHANGE && (id == IDC_UGRP_ALL || id == IDC_UGRP_MEMBERS))
    {
        ShowGroupDescription(id);
        return TRUE;
    }
    if (code != BN_CLICKED)
        return CPropertyPage::OnCommand(wParam, lParam);
    switch (id)
    {
    case IDC_UGRP_ADD:
        OnAddGroups();
        return TRUE;
    case IDC_UGRP_REMOVE:
        OnRemoveGroups();
        return TRUE;
    case IDC_UGRP_RENAME:
        OnRenameGroup();
        return TRUE;
    case IDC_UGRP_GROUP_LIST:
        OnGroupListDialog();
        return TRUE;
    default:
        return CPropertyPage::OnCommand(wParam, lParam);
    }
}

BOOL CUserPasswordSettingsGroupPPage::PreTranslateMessage(MSG* pMsg)
{
    if (m_record != nullptr && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_DELETE &&
        (pMsg->hwnd == List(IDC_UGRP_ALL) || pMsg->hwnd == List(IDC_UGRP_MEMBERS)) &&
        GeneralPageSteps::IsEnabled(*this, IDC_UGRP_REMOVE))
    {
        OnRemoveGroups();
        return TRUE;
    }
    return CPropertyPage::PreTranslateMessage(pMsg);
}

CPropertyPage* __cdecl CreateUserPasswordGroupMembershipPPage(void* record)
{
    return new CUserPasswordSettingsGroupPPage(static_cast<AddressListSetting*>(record));
}
