/*
 * Reads and edits the account and group lists of the security record that the caller passes in;
 * nothing is kept between calls. Lookups by name or number walk the lists through Account and
 * Group, whose null answer stands for a bad index and is tested before use. Membership is a bit in
 * the account, addressed by the group's number and not by its slot, so a name goes through
 * GroupNumberOf first. Names and passwords are tested for length here and for their characters by
 * the hub.
 */
#include "Accounts/UserAccountRules.h"

#include "CWnd.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Records/Project/AddressListSetting.h"
#include "SlotTable.h"

namespace
{
// The hub's check of a text; a missing hub takes nothing.
bool HubAccepts(UINT message, const CString& text)
{
    // The hub gets a pointer to a copy, so the caller's text stays as it is whatever is done with
    // it; valid stays 0 without an answer, which refuses the text.
    CString checked = text;
    int32_t valid = 0;
    SendToSlot(SLOT_HUB, message, reinterpret_cast<WPARAM>(&checked), reinterpret_cast<LPARAM>(&valid));
    return valid == 1;
}
} // namespace

PortAddressEntry* UserAccountRules::Account(const AddressListSetting& record, int index)
{
    if (index < 0 || index >= record.m_PortAddresses.GetSize())
        return nullptr;
    return static_cast<PortAddressEntry*>(record.m_PortAddresses[index]);
}

IndexedNameSetting* UserAccountRules::Group(const AddressListSetting& record, int slot)
{
    if (slot < 0 || slot >= record.m_Names.GetSize())
        return nullptr;
    return static_cast<IndexedNameSetting*>(record.m_Names[slot]);
}

int UserAccountRules::AccountCount(const AddressListSetting& record)
{
    return static_cast<int>(record.m_PortAddresses.GetSize());
}

int UserAccountRules::GroupCount(const AddressListSetting& record)
{
    return static_cast<int>(record.m_Names.GetSize());
}

void UserAccountRules::RemoveAccount(AddressListSetting& record, int index)
{
    PortAddressEntry* account = Account(record, index);
    // A null entry inside the list passes this test and its position is deleted too; only an index
    // outside the list returns.
    if (account == nullptr && (index < 0 || index >= AccountCount(record)))
        return;
    record.m_PortAddresses.DeleteAt(index);
}

int UserAccountRules::FindAccountByName(const AddressListSetting& record, const CString& name)
{
    for (int i = 0; i < AccountCount(record); ++i)
        if (const PortAddressEntry* account = Account(record, i);
            account != nullptr && account->m_Name == name)
            return i;
    return -1;
}

int UserAccountRules::FindAccountByNumber(const AddressListSetting& record, int number)
{
    for (int i = 0; i < AccountCount(record); ++i)
        if (const PortAddressEntry* account = Account(record, i);
            account != nullptr && account->m_Number == number)
            return i;
    return -1;
}

int UserAccountRules::GroupSlotOf(const AddressListSetting& record, const CString& name)
{
    for (int slot = 0; slot < GroupCount(record); ++slot)
        if (const IndexedNameSetting* group = Group(record, slot); group != nullptr && group->m_Name == name)
            return slot;
    return -1;
}

int UserAccountRules::GroupNumberOf(const AddressListSetting& record, const CString& name)
{
    // A name that is not found gives slot -1, which Group turns into null, so the search needs no
    // test of its own.
    const IndexedNameSetting* group = Group(record, GroupSlotOf(record, name));
    return group != nullptr ? group->m_Index : -1;
}

bool UserAccountRules::IsBuiltInGroupName(const CString& name)
{
    if (name.IsEmpty())
        return false;
    for (int text : {TXT_UI_GROUP_OPERATORS, TXT_UI_GROUP_MAINTENANCE, TXT_UI_GROUP_ADMINISTRATORS})
        if (name == UiText(text))
            return true;
    return false;
}

bool UserAccountRules::IsMember(const PortAddressEntry& account, int groupNumber)
{
    // Bit n stands for group n and bit 0 is never tested: groups 1 and 3 make 0x000A, and group 15
    // is 0x8000, the top of the 16 bits. The range test also keeps the -1 of GroupNumberOf out of
    // the shift.
    return groupNumber >= 1 && groupNumber <= kMaxGroups && (account.m_GroupBits & (1u << groupNumber)) != 0;
}

void UserAccountRules::SetMember(PortAddressEntry& account, int groupNumber)
{
    if (groupNumber >= 1 && groupNumber <= kMaxGroups)
        account.m_GroupBits = static_cast<uint16_t>(account.m_GroupBits | (1u << groupNumber));
}

bool UserAccountRules::AnyMember(const AddressListSetting& record, int groupNumber)
{
    for (int i = 0; i < AccountCount(record); ++i)
        if (const PortAddressEntry* account = Account(record, i);
            account != nullptr && IsMember(*account, groupNumber))
            return true;
    return false;
}

CString UserAccountRules::GroupNamesOf(const AddressListSetting& record, const CString& accountName)
{
    CString names;
    const PortAddressEntry* account = Account(record, FindAccountByName(record, accountName));
    if (account == nullptr)
        return names;
    for (int slot = 0; slot < GroupCount(record); ++slot)
    {
        const IndexedNameSetting* group = Group(record, slot);
        if (group == nullptr || group->m_Name.IsEmpty())
            continue;
        // The number comes from the first slot with this name, so two slots of the same name are
        // listed by the same membership bit.
        const int number = GroupNumberOf(record, group->m_Name);
        if (number == -1)
            break;
        if (!IsMember(*account, number))
            continue;
        if (!names.IsEmpty())
            names += ", ";
        names += group->m_Name;
    }
    return names;
}

int UserAccountRules::FirstFreeAccountNumber(const AddressListSetting& record)
{
    if (AccountCount(record) == 0)
        return -1;
    // With numbers 1, 2 and 4 taken the answer is 3, so a gap left by a removed account is used
    // again.
    for (int number = 1; number <= kMaxAccounts; ++number)
        if (FindAccountByNumber(record, number) < 0)
            return number;
    return -1;
}

bool UserAccountRules::IsNameAccepted(const CString& name)
{
    return !name.IsEmpty() && name.GetLength() <= kNameLength &&
           HubAccepts(WM_HUB_VALIDATE_SYMBOL_TEXT, name);
}

bool UserAccountRules::IsPasswordFormed(const CString& password)
{
    return password.GetLength() >= kPasswordMinimum && password.GetLength() <= kPasswordMaximum &&
           HubAccepts(WM_HUB_VALIDATE_ALNUM_TEXT, password);
}

bool UserAccountRules::IsPasswordAccepted(const CString& password)
{
    return password.IsEmpty() || IsPasswordFormed(password);
}

CString UserAccountRules::MaskedPassword(const CString& password)
{
    // A password of 4 characters and one of 15 both show the same eight stars.
    return password.IsEmpty() ? CString() : CString("********");
}

CString UserAccountRules::MessageWithRange(int message, int lowest, int highest)
{
    CString text;
    text.Format(MessageText(message), lowest, highest);
    return text;
}

CString UserAccountRules::MessageWithText(int message, const CString& value)
{
    CString text;
    // Format takes variable arguments, so the text goes in as a plain character pointer and not as
    // an object.
    text.Format(MessageText(message), static_cast<LPCSTR>(value));
    return text;
}

void UserAccountRules::ShowStop(CWnd& page, const CString& text)
{
    AfxShowMessageBox(page.GetSafeHwnd(), text, nullptr, MB_OK | MB_ICONSTOP, 0);
}

void UserAccountRules::RefuseField(CWnd& page, int editId, const CString& text)
{
    // The box comes first: it takes the focus while it is open, so the edit is focused only after
    // it has closed.
    ShowStop(page, text);
    GeneralPageSteps::FocusAndSelect(page, editId);
}
