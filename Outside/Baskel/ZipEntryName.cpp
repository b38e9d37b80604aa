/*
 * Translates entry names between the archive's stored form and relative Windows paths. Encode
 * swaps the separators and picks plain ASCII or flagged UTF-8. Decode goes the other way: it
 * converts by the flag, splits the name at its separators, passes each remaining component through
 * IsSafeComponent and joins them again with backslashes. A single refused component refuses the
 * whole name, and outputs may be partly filled when false is returned.
 */
#include "ZipEntryName.h"

#include <windows.h>

#include "ZipFormat.h"

namespace
{
// An empty result stands for an empty text as well as a failed conversion; Decode refuses both
// alike.
std::wstring ToWide(const std::string& text, UINT codePage)
{
    if (text.empty())
        return std::wstring();
    // Under this flag malformed UTF-8 fails the conversion instead of turning into replacement
    // characters.
    DWORD strict = codePage == CP_UTF8 ? MB_ERR_INVALID_CHARS : 0;
    int length =
        MultiByteToWideChar(codePage, strict, text.data(), static_cast<int>(text.size()), nullptr, 0);
    if (length <= 0)
        return std::wstring();
    // The first call only measures. The source length is passed explicitly, so the count includes
    // no terminator.
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(codePage, strict, text.data(), static_cast<int>(text.size()), &wide[0], length);
    return wide;
}

std::string ToUtf8(const std::wstring& text)
{
    int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                     nullptr, nullptr);
    if (length <= 0)
        return std::string();
    std::string utf8(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &utf8[0], length, nullptr,
                        nullptr);
    return utf8;
}

bool IsAscii(const std::wstring& text)
{
    for (wchar_t ch : text)
        if (ch >= 0x80)
            return false;
    return true;
}
} // namespace

bool ZipEntryName::Encode(const std::wstring& relativePath, std::string& name, uint16_t& flags)
{
    std::wstring stored = relativePath;
    for (wchar_t& ch : stored)
        if (ch == L'\\')
            ch = L'/';
    // The colon test covers drive letters such as "C:/a.dat" as well as stream names.
    if (stored.empty() || stored[0] == L'/' || stored.find(L':') != std::wstring::npos)
        return false;
    flags = 0;
    if (IsAscii(stored))
    {
        // Every character is below 0x80 here, so narrowing to char loses nothing.
        name.assign(stored.begin(), stored.end());
    }
    else
    {
        name = ToUtf8(stored);
        flags = ZipFormat::kFlagUtf8Name;
    }
    // The header holds the name's length in 16 bits, counted in bytes after conversion.
    return !name.empty() && name.size() <= 0xFFFF;
}

bool ZipEntryName::Decode(const std::string& name, uint16_t flags, std::wstring& relativePath, bool& isFolder)
{
    // No path the platform can reach is as long; the check also keeps the work below bounded.
    if (name.empty() || name.size() >= MAX_PATH * 4)
        return false;
    // Names without the UTF-8 flag come from archivers that store the OEM code page.
    std::wstring wide = ToWide(name, (flags & ZipFormat::kFlagUtf8Name) ? CP_UTF8 : CP_OEMCP);
    // An embedded null would end the path early in calls that take a C string, so the name checked
    // would not be the name opened.
    if (wide.empty() || wide.size() >= MAX_PATH || wide.find(L'\0') != std::wstring::npos)
        return false;
    // Backslashes are treated as separators too, so "..\a.dat" is split and its ".." is judged as
    // a component of its own.
    for (wchar_t& ch : wide)
        if (ch == L'\\')
            ch = L'/';
    if (wide[0] == L'/')
        return false;
    isFolder = wide.back() == L'/';

    relativePath.clear();
    size_t start = 0;
    // "LIB//a.dat" yields "LIB", an empty component and "a.dat", joined as "LIB\a.dat". The last
    // component sets start to size + 1, which ends the loop.
    while (start <= wide.size())
    {
        size_t end = wide.find(L'/', start);
        if (end == std::wstring::npos)
            end = wide.size();
        std::wstring component = wide.substr(start, end - start);
        start = end + 1;
        // Empty and "." steps change nothing and are dropped; ".." goes on to IsSafeComponent,
        // which refuses it for its trailing dot.
        if (component.empty() || component == L".")
            continue;
        if (!IsSafeComponent(component))
            return false;
        if (!relativePath.empty())
            relativePath += L'\\';
        relativePath += component;
    }
    // A name such as "./" leaves nothing after the dropped steps and is refused.
    return !relativePath.empty();
}

// The component must not be empty, since back() needs a character; Decode skips empty ones before
// calling.
bool ZipEntryName::IsSafeComponent(const std::wstring& component)
{
    // Windows drops trailing dots and blanks, so "...", ". ." or "a." would step up, vanish or alias.
    wchar_t last = component.back();
    if (last == L'.' || last == L' ')
        return false;
    for (wchar_t ch : component)
        if (ch < 0x20 || wcschr(L"<>:\"|?*", ch) != nullptr)
            return false;
    return !IsDeviceName(component);
}

// "CON", "lpt1.txt", "Aux .dat": the platform opens the device, whatever the folder or the extension.
bool ZipEntryName::IsDeviceName(const std::wstring& component)
{
    static const wchar_t* const kDevices[] = {
        L"CON",  L"PRN",  L"AUX",  L"NUL",  L"COM1",   L"COM2",    L"COM3",  L"COM4", L"COM5",
        L"COM6", L"COM7", L"COM8", L"COM9", L"LPT1",   L"LPT2",    L"LPT3",  L"LPT4", L"LPT5",
        L"LPT6", L"LPT7", L"LPT8", L"LPT9", L"CONIN$", L"CONOUT$", L"CLOCK$"};
    // The part before the first dot decides: "lpt1.txt" gives "lpt1", and "Aux .dat" gives "Aux"
    // once the blank is cut.
    std::wstring stem = component.substr(0, component.find(L'.'));
    while (!stem.empty() && stem.back() == L' ')
        stem.pop_back();
    // The whole stem is compared without regard to case, so "con" is refused and "CONSOLE" passes.
    for (const wchar_t* device : kDevices)
        if (CompareStringOrdinal(stem.c_str(), static_cast<int>(stem.size()), device, -1, TRUE) == CSTR_EQUAL)
            return true;
    return false;
}
