// The rules the operator account pages share on the project's security record: accounts and group
// slots by position, name and number, the three built-in groups (known by their names), the forms
// of an account name and a password, and the stop box of their refusals. Every lookup stays inside
// the record's lists, whatever a damaged record holds.
#pragma once
#include <windows.h>

#include "CString.h"

class AddressListSetting;
class CWnd;
class IndexedNameSetting;
class PortAddressEntry;

class UserAccountRules
{
public:
    static constexpr int kMaxAccounts = 15;
    static constexpr int kMaxGroups = 15;
    static constexpr int kNameLength = 8;
    static constexpr int kPasswordMinimum = 4;
    static constexpr int kPasswordMaximum = 15;
    static constexpr int kAddAccount = 160;
    static constexpr int kEditAccount = 161;
    static constexpr int kGroupList = 162;

    // The entries, or null outside the lists.
    static PortAddressEntry* Account(const AddressListSetting& record, int index);
    static IndexedNameSetting* Group(const AddressListSetting& record, int slot);
    static int AccountCount(const AddressListSetting& record);
    static int GroupCount(const AddressListSetting& record);
    // Deletes the owned account at the index; nothing outside the list.
    static void RemoveAccount(AddressListSetting& record, int index);
    // The first account of that name or number; -1 when none.
    static int FindAccountByName(const AddressListSetting& record, const CString& name);
    static int FindAccountByNumber(const AddressListSetting& record, int number);
    // The first slot bearing the name (exactly); -1 when none. Its number is the slot's number.
    static int GroupSlotOf(const AddressListSetting& record, const CString& name);
    static int GroupNumberOf(const AddressListSetting& record, const CString& name);
    static bool IsBuiltInGroupName(const CString& name);
    // Membership by group number 1 to 15; other numbers are no group.
    static bool IsMember(const PortAddressEntry& account, int groupNumber);
    static void SetMember(PortAddressEntry& account, int groupNumber);
    // Whether any account of the record is a member of that group.
    static bool AnyMember(const AddressListSetting& record, int groupNumber);
    // The names of the account's groups in slot order, separated by ", ".
    static CString GroupNamesOf(const AddressListSetting& record, const CString& accountName);
    // The smallest number 1 to 15 no account has; -1 when all are taken or there is no account.
    static int FirstFreeAccountNumber(const AddressListSetting& record);

    // A trimmed account name of 1 to 8 characters that the hub takes as a symbol text.
    static bool IsNameAccepted(const CString& name);
    // Empty, or 4 to 15 characters that the hub takes as letters and digits.
    static bool IsPasswordAccepted(const CString& password);
    static bool IsPasswordFormed(const CString& password);
    // The text as a password is shown outside its masked edit: nothing of its length or letters.
    static CString MaskedPassword(const CString& password);

    // The message text with two numbers, or with a name; shown in the stop box.
    static CString MessageWithRange(int message, int lowest, int highest);
    static CString MessageWithText(int message, const CString& text);
    static void ShowStop(CWnd& page, const CString& text);
    // The stop box, then the focus into the edit with its text selected.
    static void RefuseField(CWnd& page, int editId, const CString& text);
};
