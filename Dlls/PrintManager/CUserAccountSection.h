// The user account and group blocks of the system settings. Passwords are never printed: each
// shows as one "*" per character.
#pragma once

#include <vector>

#include "CSettingsBlockWriter.h"

class AddressListSetting;
class PortAddressEntry;

class CUserAccountSection : public CSettingsBlockWriter
{
public:
    void PrintUserAccountBlock(AddressListSetting& accounts);
    void PrintGroupBlock(AddressListSetting& accounts);

    // The names of the groups the account at accountIndex belongs to, joined with ", ".
    static CString GroupNamesText(AddressListSetting& accounts, int accountIndex);
    // One "*" per character of the password (a double-byte character counts once).
    static CString MaskedPassword(const CString& password);
    // The group names in print order: the first three in place, the later ones sorted by their bytes
    // around the empty names, which keep their places.
    static std::vector<CString> GroupNamesInPrintOrder(AddressListSetting& accounts);

private:
    void PrintSecurityRows(AddressListSetting& accounts);
    void PrintAccount(AddressListSetting& accounts, int index);
};
