#include "SideFiles/SystemFreeSpaceQuery.h"

#include <windows.h>

#include <string>

namespace
{
// The folder part of a path in UTF-16, with its closing backslash; empty for a bare name.
std::wstring FolderOf(const CString& path)
{
    const int cut = path.ReverseFind('\\');
    if (cut < 0)
        return std::wstring();
    const CString folder = path.Left(cut + 1);
    const int length = ::MultiByteToWideChar(CP_ACP, 0, folder, folder.GetLength(), nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, folder, folder.GetLength(), &wide[0], length);
    return wide;
}
} // namespace

uint64_t SystemFreeSpaceQuery::FreeBytesAt(const CString& path) const
{
    const std::wstring folder = FolderOf(path);
    ULARGE_INTEGER available = {}, total = {}, free = {};
    if (!::GetDiskFreeSpaceExW(folder.empty() ? nullptr : folder.c_str(), &available, &total, &free))
        return 0;
    return available.QuadPart;
}

const IFreeSpaceQuery& SystemFreeSpaceQuery::Instance()
{
    static const SystemFreeSpaceQuery query;
    return query;
}
