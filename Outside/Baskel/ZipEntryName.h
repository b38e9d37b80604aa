// The name of an archive entry as stored and as unpacked. Stored names use '/' between folders and
// are UTF-8 (flagged) when they hold anything but ASCII, so that any archiver shows them. An unpacked
// name is accepted only when it stays inside the target folder: no absolute path, drive letter, stream
// name (':') or ".." step, no character a Windows file name cannot hold, no device name ("CON",
// "LPT1.txt"), no name the platform would shorten (a trailing dot or blank), nothing MAX_PATH long.
#pragma once
#include <cstdint>
#include <string>

class ZipEntryName
{
public:
    // The stored form of a relative path ("LIB\\a.dat" becomes "LIB/a.dat") and its flag bits; false
    // when the path is empty, absolute, or too long for the header.
    static bool Encode(const std::wstring& relativePath, std::string& name, uint16_t& flags);
    // The relative path of a stored name, with backslashes and without a closing separator; isFolder
    // tells a folder entry (a name ending in '/'). False when the name is not safe to unpack.
    static bool Decode(const std::string& name, uint16_t flags, std::wstring& relativePath, bool& isFolder);

private:
    static bool IsSafeComponent(const std::wstring& component);
    static bool IsDeviceName(const std::wstring& component);
};
