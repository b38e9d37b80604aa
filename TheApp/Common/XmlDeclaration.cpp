/*
 * Decodes the first characters of a text, a file or a byte block and judges the version in its XML
 * declaration. The public checks differ only in how they get the bytes; each then passes them
 * through DecodeHead and IsAcceptable. Null texts and files that cannot be opened or read are
 * accepted, so a true result does not mean that there is XML to parse.
 */
#include "XmlDeclaration.h"

#include <algorithm>
#include <cstring>
#include <cwctype>

namespace
{
// A declaration is a few dozen characters; one that is not closed within this many is refused.
const size_t kHeadLength = 1024;
const size_t kMaxVersionLength = 10;

std::wstring Widened(const std::string& bytes, size_t from)
{
    // One byte becomes one character with no code page, which is enough for the ASCII a
    // declaration is made of.
    return std::wstring(bytes.begin() + static_cast<std::ptrdiff_t>(std::min(from, bytes.size())),
                        bytes.end());
}

std::wstring Utf16(const std::string& bytes, size_t from, bool bigEndian)
{
    std::wstring text;
    // An odd byte at the end, half a character, is dropped.
    for (size_t at = from; at + 1 < bytes.size(); at += 2)
    {
        auto first = static_cast<unsigned char>(bytes[at]);
        auto second = static_cast<unsigned char>(bytes[at + 1]);
        // The bytes 3C 00 give 0x003C, '<', in little-endian order; big-endian text has them as 00
        // 3C.
        text.push_back(static_cast<wchar_t>(bigEndian ? (first << 8) | second : (second << 8) | first));
    }
    return text;
}
} // namespace

bool XmlDeclaration::IsAcceptableText(LPCSTR text)
{
    if (text == nullptr)
        return true;
    std::string head(text, strnlen(text, kHeadLength));
    return IsAcceptable(DecodeHead(head));
}

bool XmlDeclaration::IsAcceptableFile(LPCSTR path)
{
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return true; // the caller's own open answers for a file that cannot be read
    // Two bytes for each character, so that a UTF-16 head also reaches the full length.
    std::string head(kHeadLength * 2, '\0');
    DWORD read = 0;
    BOOL ok = ReadFile(file, &head[0], static_cast<DWORD>(head.size()), &read, nullptr);
    CloseHandle(file);
    // A failed read leaves an empty head, which passes like a text without a declaration.
    head.resize(ok ? read : 0);
    return IsAcceptableBytes(head.data(), head.size());
}

bool XmlDeclaration::IsAcceptableBytes(const char* bytes, size_t size)
{
    return IsAcceptable(DecodeHead(std::string(bytes, std::min(size, kHeadLength * 2))));
}

std::wstring XmlDeclaration::DecodeHead(const std::string& bytes)
{
    // The length is given because two of the prefixes contain a zero byte; fewer bytes than the
    // prefix never match.
    auto starts = [&bytes](const char* prefix, size_t length)
    { return bytes.compare(0, length, prefix, length) == 0; };
    if (starts("\xFF\xFE", 2))
        return Utf16(bytes, 2, false);
    if (starts("\xFE\xFF", 2))
        return Utf16(bytes, 2, true);
    // Without a byte-order mark, the zero byte beside the opening '<' tells UTF-16 and its byte
    // order.
    if (starts("<\0", 2))
        return Utf16(bytes, 0, false);
    if (starts("\0<", 2))
        return Utf16(bytes, 0, true);
    return Widened(bytes, starts("\xEF\xBB\xBF", 3) ? 3 : 0);
}

bool XmlDeclaration::IsAcceptable(const std::wstring& head)
{
    // The white space is required because "<?xml-stylesheet" begins with the same five characters
    // and is no declaration.
    if (head.compare(0, 5, L"<?xml") != 0 || head.size() < 6 || !iswspace(head[5]))
        return true;
    size_t end = head.find(L"?>");
    if (end == std::wstring::npos)
        return false;
    std::wstring declaration = head.substr(0, end);
    size_t name = declaration.find(L"version");
    if (name == std::wstring::npos)
        return true; // the parser refuses it on its own
    // Seven is the length of "version". In version="1.0" this stops at the first quote, and the
    // text up to the next quote of the same kind, 1.0, is judged.
    size_t open = declaration.find_first_not_of(L" \t\r\n=", name + 7);
    if (open == std::wstring::npos || (declaration[open] != L'"' && declaration[open] != L'\''))
        return true;
    size_t close = declaration.find(declaration[open], open + 1);
    return close != std::wstring::npos && IsVersionNumber(declaration.substr(open + 1, close - open - 1));
}

bool XmlDeclaration::IsVersionNumber(const std::wstring& version)
{
    // One to eight digits may follow "1.": "1.0" passes, "1." and "2.0" do not.
    return version.size() > 2 && version.size() <= kMaxVersionLength && version.compare(0, 2, L"1.") == 0 &&
           version.find_first_not_of(L"0123456789", 2) == std::wstring::npos;
}
