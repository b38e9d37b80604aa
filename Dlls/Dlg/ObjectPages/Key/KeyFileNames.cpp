#include "ObjectPages/Key/KeyFileNames.h"

#include "Contracts/StringResources/TextNumbers.h"

namespace
{
bool IsForbiddenByte(unsigned char byte)
{
    static const char kForbidden[] = "\"*,/:;<>?|";
    if (byte < 32 || byte >= 127)
        return true;
    for (const char* at = kForbidden; *at != '\0'; ++at)
        if (byte == static_cast<unsigned char>(*at))
            return true;
    return false;
}

// 0, or the message of a name that begins with a full stop or holds a byte file names cannot hold.
int CheckBytes(const CString& text)
{
    if (!text.IsEmpty() && text[0] == '.')
        return TXT_MSG_KEY_NAME_LEADING_STOP;
    for (int i = 0; i < text.GetLength(); ++i)
        if (IsForbiddenByte(static_cast<unsigned char>(text[i])))
            return TXT_MSG_KEY_NAME_FORBIDDEN_CHARACTER;
    return 0;
}

CString TrimBackslashes(CString text, bool leading)
{
    if (leading)
        text.TrimLeft('\\');
    text.TrimRight('\\');
    return text;
}
} // namespace

CString KeyFileNames::Normalise(const CString& typed)
{
    const int stop = typed.Find('.');
    if (stop < 0)
        return TrimBackslashes(typed, true);
    return TrimBackslashes(typed.Left(stop), true) + TrimBackslashes(typed.Mid(stop), false);
}

int KeyFileNames::CheckName(const CString& name, bool refuseEmpty, const char* expectedExtension)
{
    if (name.IsEmpty())
        return refuseEmpty ? TXT_MSG_KEY_FILE_NAME_EMPTY : 0;
    if (const int refused = CheckBytes(name))
        return refused;
    if (expectedExtension == nullptr)
        return 0;
    const int stop = name.ReverseFind('.');
    const CString extension = stop < 0 ? name : name.Mid(stop + 1);
    return extension.CompareNoCase(expectedExtension) == 0 ? 0 : TXT_MSG_KEY_FILE_EXTENSION;
}

int KeyFileNames::CheckFolder(const CString& folder)
{
    return folder.IsEmpty() ? 0 : CheckBytes(folder);
}

void KeyFileNames::SplitStoredPath(const CString& path, CString& drive, CString& rest)
{
    const int slash = path.Find('\\');
    drive = slash < 0 ? path : path.Left(slash);
    rest = slash < 0 ? CString() : path.Mid(slash + 1);
}
