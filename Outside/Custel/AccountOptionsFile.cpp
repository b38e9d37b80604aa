/*
 * Saves and loads three account settings as keys of one section in a file of the project folder.
 * Save builds a complete side file and then swaps it in; Load normalises what it reads, so the
 * record ends with switches of 0 or 1 and a password only while protection is on.
 */
#include "AccountOptionsFile.h"

#include <windows.h>

#include <cctype>

#include "CIniFile.h"
#include "WholeFileWriter.h"

namespace
{
const char kSection[] = "USR";
const char kListMode[] = "ListMode";
const char kProtection[] = "Protection";
const char kPassword[] = "Password";
constexpr int kPasswordShortest = 4;
constexpr int kPasswordLongest = 15;

// From 4 to 15 letters or digits: "abc1" passes, "abc" is too short and "ab-12" has a wrong
// character. The cast is needed because isalnum is undefined for negative char values.
bool IsPassword(const CString& text)
{
    if (text.GetLength() < kPasswordShortest || text.GetLength() > kPasswordLongest)
        return false;
    for (int i = 0; i < text.GetLength(); ++i)
        if (std::isalnum(static_cast<unsigned char>(text[i])) == 0)
            return false;
    return true;
}
} // namespace

bool AccountOptionsFile::Save(const CString& folder, const AddressListSetting& record)
{
    if (folder.IsEmpty())
        return false;
    // Written beside the file and put in its place once complete: a save cut short keeps the old one.
    const CString path = folder + kFileName;
    const CString side = path + ".new";
    // Created empty first: the whole-file table writes only the keys it holds.
    HANDLE file =
        ::CreateFileA(side, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    ::CloseHandle(file);
    // The inner block destroys the CIniFile before the side file is moved or deleted.
    bool saved = false;
    {
        CIniFile ini(side, kSection, 1);
        ini.SetWholeFileMode(TRUE);
        ini.Open(TRUE);
        ini.WriteInt(kListMode, record.m_AccountsEnabled == 1 ? 1 : 0);
        ini.WriteInt(kProtection, record.m_PasswordEnabled == 1 ? 1 : 0);
        // With protection off an empty password is written, even if the record still holds one.
        ini.WriteString(kPassword, record.m_PasswordEnabled == 1 ? static_cast<LPCSTR>(record.m_Password) : "");
        saved = ini.Save() != FALSE;
    }
    if (saved && WholeFileWriter::CommitWritten(side, path))
        return true;
    ::DeleteFileA(side);
    return false;
}

bool AccountOptionsFile::Load(const CString& folder, AddressListSetting& record)
{
    if (folder.IsEmpty())
        return false;
    const CString path = folder + kFileName;
    // Tested before the record is touched, so a missing file, or a folder of that name, leaves it
    // unchanged.
    const DWORD attributes = ::GetFileAttributesA(path);
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return false;
    CIniFile ini(path, kSection, 1);
    ini.SetWholeFileMode(TRUE);
    ini.Open(FALSE);
    record.m_AccountsEnabled = ini.GetInt(kListMode, 0) == 1 ? 1 : 0;
    const CString password = ini.GetString(kPassword, "");
    // The switch counts only together with a valid password: Protection 1 with "abc" loads as 0
    // and an empty password.
    const bool protection = ini.GetInt(kProtection, 0) == 1 && IsPassword(password);
    record.m_PasswordEnabled = protection ? 1 : 0;
    record.m_Password = protection ? password : CString();
    return true;
}
