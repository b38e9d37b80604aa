// The XML declaration at the start of a text or a file, looked at before the platform's parser sees
// it: the parser copies the version text into a fixed buffer, and a long one runs past it. A
// declaration passes when its version is "1." and a few digits; a text without one passes as it is.
#pragma once
#include <windows.h>
#include <string>

class XmlDeclaration
{
public:
    static bool IsAcceptableText(LPCSTR text);
    // The opening bytes of the file, read in the encoding its byte-order mark or first bytes show.
    static bool IsAcceptableFile(LPCSTR path);
    // The same for the bytes of a whole file.
    static bool IsAcceptableBytes(const char* bytes, size_t size);

private:
    static bool IsAcceptable(const std::wstring& head);
    static std::wstring DecodeHead(const std::string& bytes);
    static bool IsVersionNumber(const std::wstring& version);
};
