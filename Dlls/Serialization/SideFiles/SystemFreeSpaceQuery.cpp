#include "SideFiles/SystemFreeSpaceQuery.h"

#include <windows.h>

#include <string>

namespace
{
// The volume of a path in UTF-16: its drive's root, or its folder when it names no drive (the
// current folder for a bare name).
std::wstring VolumeOf(const CString& path)
{
    CString volume;
    if (path.GetLength() >= 2 && path[1] == ':')
        volume = path.Left(2) + "\\";
    else
    {
        const int slash = path.ReverseFind('\\');
        volume = slash < 0 ? CString(".\\") : path.Left(slash + 1);
    }
    const int length = ::MultiByteToWideChar(CP_ACP, 0, volume, volume.GetLength(), nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, volume, volume.GetLength(), &wide[0], length);
    return wide;
}
} // namespace

uint64_t SystemFreeSpaceQuery::FreeBytesAt(const CString& path) const
{
    ULARGE_INTEGER available = {}, total = {}, free = {};
    if (!::GetDiskFreeSpaceExW(VolumeOf(path).c_str(), &available, &total, &free))
        return 0;
    return free.QuadPart; // the volume's total free bytes
}

const IFreeSpaceQuery& SystemFreeSpaceQuery::Instance()
{
    static const SystemFreeSpaceQuery query;
    return query;
}
