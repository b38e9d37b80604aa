// What the account sheets set that the binary project file has no field for: whether the accounts form
// a list, and the protection password with its switch. The user manager keeps them beside the
// project's other files, in "PUsers.dat" of the project folder (scrambled, as the security groups'
// file is), so that they come back with the project.
#pragma once

#include "CString.h"
#include "Records/Project/AddressListSetting.h"

class AccountOptionsFile
{
public:
    static constexpr char kFileName[] = "PUsers.dat";

    // Writes the three settings into the folder's file (the folder ends with a backslash); false when
    // the folder is empty or the file cannot be written.
    static bool Save(const CString& folder, const AddressListSetting& record);
    // Takes the three settings from the folder's file; false, and the record as it was, when there is
    // no such file. A password that is no password of the account sheets (4 to 15 letters and digits)
    // leaves the protection off and the password empty.
    static bool Load(const CString& folder, AddressListSetting& record);
};
