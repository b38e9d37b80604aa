/*
 * Prints the user account block and the group block from one account settings object. When
 * security is on, the first block lists each account with its groups, then the login and logout
 * settings; otherwise it shows just the first account's name and password mask. The group block
 * appears only with security on. Account masks refer to groups by their stored index, while the
 * group block prints names in a sorted order, so the two must not share one list.
 */
#include "CUserAccountSection.h"

#include <algorithm>
#include <cstring>
#include <mbctype.h>

#include "Records/Project/AddressListSetting.h"

namespace
{
constexpr int kFixedGroupPlaces = 3;
constexpr int kNoDefaultUserText = 25;

// The account settings as the user-account component keeps them.
int16_t DefaultUserNumber(const AddressListSetting& a)
{
    return a.m_ListValue1;
}
int16_t LoginOptionNumber(const AddressListSetting& a)
{
    return static_cast<int16_t>(a.m_ListValue2);
}
uint32_t LogoutHandle(const AddressListSetting& a)
{
    return a.m_ListAddress2;
}
uint32_t LoginHandle(const AddressListSetting& a)
{
    return a.m_ListAddress1;
}
uint32_t LoginAddressEnable(const AddressListSetting& a)
{
    return a.m_ListFlag1;
}
uint32_t LoginNumberEnable(const AddressListSetting& a)
{
    return a.m_ListFlag2;
}
uint32_t LogoutAddressEnable(const AddressListSetting& a)
{
    return a.m_ListFlag3;
}
uint32_t AutoLogout(const AddressListSetting& a)
{
    return a.m_ListFlag4;
}
// The accounts page's list of accounts: the fifth flag is the user manager's request mode, which no
// window sets.
uint32_t SecurityEnable(const AddressListSetting& a)
{
    return a.m_AccountsEnabled;
}

// The cast is unchecked: the list must hold PortAddressEntry objects. An entry can be null, so
// callers test the result before using it, and the index must lie within the list.
const PortAddressEntry* AccountAt(const AddressListSetting& a, int index)
{
    return static_cast<const PortAddressEntry*>(a.m_PortAddresses[index]);
}

CString GroupName(const AddressListSetting& a, int group)
{
    const auto* entry = static_cast<const IndexedNameSetting*>(a.m_Names[group]);
    return entry != nullptr ? entry->m_Name : CString();
}

// Compares byte by byte without regard to language or case, so "Z" comes before "a".
bool BytesBefore(const CString& left, const CString& right)
{
    return std::strcmp(static_cast<LPCSTR>(left), static_cast<LPCSTR>(right)) < 0;
}
} // namespace

void CUserAccountSection::PrintUserAccountBlock(AddressListSetting& accounts)
{
    BeginBlock(12000);
    PrintTextIdValue(12007, YesNoText(SecurityEnable(accounts)), 0);
    // Exactly 1 counts as on; any other value takes the short form below.
    if (SecurityEnable(accounts) == 1)
        PrintSecurityRows(accounts);
    else if (accounts.m_PortAddresses.GetSize() > 0 && AccountAt(accounts, 0) != nullptr)
    {
        PrintTextIdValue(12002, AccountAt(accounts, 0)->Name(), 1);
        PrintTextIdValue(12003, MaskedPassword(AccountAt(accounts, 0)->Password()), 1);
    }
    EndBlockWithRule();
}

void CUserAccountSection::PrintSecurityRows(AddressListSetting& accounts)
{
    for (int i = 0; i < accounts.m_PortAddresses.GetSize(); ++i)
        PrintAccount(accounts, i);
    CString defaultUser;
    // Number 0 means no default user and prints a fixed text. Otherwise the first account with
    // that number supplies the name, and the value stays empty if none matches.
    if (DefaultUserNumber(accounts) == 0)
        defaultUser = PrintText(kNoDefaultUserText);
    else
        for (int i = 0; i < accounts.m_PortAddresses.GetSize(); ++i)
            if (AccountAt(accounts, i) != nullptr &&
                AccountAt(accounts, i)->Number() == DefaultUserNumber(accounts))
            {
                defaultUser = AccountAt(accounts, i)->Name();
                break;
            }
    PrintTextIdValue(12013, defaultUser, 0);
    PrintTextIdValue(12008, AddressOr(LoginAddressEnable(accounts), LoginHandle(accounts), TEXT_NO), 0);
    PrintTextIdValue(12009,
                     LoginNumberEnable(accounts) == 1 ? FormatWithNumber(12012, LoginOptionNumber(accounts))
                                                      : PrintText(TEXT_NO),
                     0);
    PrintTextIdValue(12010, AddressOr(LogoutAddressEnable(accounts), LogoutHandle(accounts), TEXT_NO), 0);
    PrintTextIdValue(12011, YesNoText(AutoLogout(accounts)), 0);
}

void CUserAccountSection::PrintAccount(AddressListSetting& accounts, int index)
{
    const PortAddressEntry* account = AccountAt(accounts, index);
    if (account == nullptr)
        return;
    PrintTextIdValue(12001, Decimal(account->Number()), 0);
    PrintTextIdValue(12002, account->Name(), 1);
    PrintTextIdValue(12003, MaskedPassword(account->Password()), 1);
    PrintTextIdValue(12004, GroupNamesText(accounts, index), 1);
}

CString CUserAccountSection::GroupNamesText(AddressListSetting& accounts, int accountIndex)
{
    const PortAddressEntry* account = AccountAt(accounts, accountIndex);
    CString names;
    if (account == nullptr)
        return names;
    // The 16-bit mask has a bit for the first fifteen groups only.
    const int groups = std::min<int>(accounts.m_Names.GetSize(), 15);
    for (int group = 0; group < groups; ++group)
    {
        // Group 0 is tested at bit 1, so bit 0 is never read. A mask of 0x000A has bits 1 and 3
        // set and names groups 0 and 2; group 14 uses bit 15, the last one in 16 bits.
        if ((account->GroupWord() & (1u << (group + 1))) == 0)
            continue;
        if (!names.IsEmpty())
            names += ", ";
        names += GroupName(accounts, group);
    }
    return names;
}

// Gives one asterisk per character, not per byte: a single-byte letter followed by a double-byte
// character yields two. An empty password gives an empty text.
CString CUserAccountSection::MaskedPassword(const CString& password)
{
    CString masked;
    const char* text = static_cast<LPCSTR>(password);
    for (int i = 0; text[i] != '\0'; ++i)
    {
        // A lead byte skips its trail byte. The test for the terminator keeps a lone lead byte at
        // the end from moving the index past it. The cast is needed because a plain char may be
        // negative.
        if (_ismbblead(static_cast<unsigned char>(text[i])) && text[i + 1] != '\0')
            ++i;
        masked += '*';
    }
    return masked;
}

// The first three groups keep their places, and so do empty names; only the other names are sorted
// among the places they held. With places 3 to 5 holding "z", "" and "d", the result there is "d",
// "" and "z".
std::vector<CString> CUserAccountSection::GroupNamesInPrintOrder(AddressListSetting& accounts)
{
    std::vector<CString> names;
    for (int group = 0; group < accounts.m_Names.GetSize(); ++group)
        names.push_back(GroupName(accounts, group));
    std::vector<size_t> places;
    std::vector<CString> sorted;
    for (size_t i = kFixedGroupPlaces; i < names.size(); ++i)
        if (!names[i].IsEmpty())
        {
            places.push_back(i);
            sorted.push_back(names[i]);
        }
    std::stable_sort(sorted.begin(), sorted.end(), BytesBefore);
    // Both lists were filled together and have equal length, so the k-th sorted name goes to the
    // k-th recorded place.
    for (size_t k = 0; k < places.size(); ++k)
        names[places[k]] = sorted[k];
    return names;
}

void CUserAccountSection::PrintGroupBlock(AddressListSetting& accounts)
{
    if (SecurityEnable(accounts) != 1)
        return;
    BeginBlock(13000);
    // Empty names still hold a place in the returned list and are dropped only here.
    for (const CString& name : GroupNamesInPrintOrder(accounts))
        if (!name.IsEmpty())
            PrintTextIdValue(13001, name, 0);
    EndBlockWithRule();
}
