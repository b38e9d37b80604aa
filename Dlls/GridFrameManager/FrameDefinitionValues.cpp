/*
 * Wraps the private-profile functions so that a missing file, section or key gives a default,
 * namely the fallback text, 0 or no keys, instead of an error.
 */
#include "FrameDefinitionValues.h"

#include <windows.h>

#include <vector>

#include "CStringArray.h"

CString FrameDefinitionValues::Text(LPCSTR file, LPCSTR section, LPCSTR key, LPCSTR fallback, int buffer)
{
    std::vector<char> text(buffer, '\0');
    GetPrivateProfileStringA(section, key, fallback, text.data(), buffer, file);
    return CString(text.data());
}

int32_t FrameDefinitionValues::Integer(LPCSTR file, LPCSTR section, LPCSTR key)
{
    return static_cast<int32_t>(GetPrivateProfileIntA(section, key, 0, file));
}

uint16_t FrameDefinitionValues::Monochrome(LPCSTR file, LPCSTR section)
{
    return Text(file, section, "COLOR", "MONO") == "COLOR" ? 0 : 1;
}

void FrameDefinitionValues::Keys(LPCSTR file, LPCSTR section, CStringArray& keys)
{
    std::vector<char> list(kKeyListBuffer, '\0');
    // A null key asks for all key names, each ended by a zero byte with one more after the last,
    // so the loop stops at an empty name.
    GetPrivateProfileStringA(section, nullptr, "", list.data(), kKeyListBuffer, file);
    for (const char* key = list.data(); *key != '\0' && key < list.data() + kKeyListBuffer;
         key += strlen(key) + 1)
        keys.Add(key);
}

CString FrameDefinitionValues::FolderOf(const CString& path)
{
    int slash = path.ReverseFind('\\');
    // "dir\a.ini" gives "dir\", and a bare file name gives an empty string.
    return slash < 0 ? CString() : path.Left(slash + 1);
}
