#include "Format230/Files/DeviceListText.h"

#include "CArchive.h"
#include "CStringArray.h"
#include "Records/Devices/AddressUseRecord.h"
#include "Records/Devices/DeviceFileRecord.h"
#include "SideFiles/SideFileText.h"

namespace ser230
{
namespace
{
constexpr char kQuote = '"';
constexpr UINT kChunk = 4096;

CString RestOf(CArchive& archive)
{
    CString text;
    char chunk[kChunk];
    for (UINT read = archive.Read(chunk, kChunk); read > 0; read = archive.Read(chunk, kChunk))
        text += CString(chunk, static_cast<int>(read));
    return text;
}

// The comment field at the start of the text after the name's comma.
CString CommentOf(const CString& rest)
{
    if (rest.IsEmpty() || rest[0] != kQuote)
    {
        const int comma = rest.Find(',');
        return comma < 0 ? rest : rest.Left(comma);
    }
    // Without its closing quote the comment is the rest of the line.
    const int closing = rest.Find(kQuote, 1);
    return closing < 0 ? rest.Mid(1) : rest.Mid(1, closing - 1);
}
} // namespace

void DeviceListText::Read(CArchive& archive, DeviceFileRecord& devices)
{
    CStringArray lines;
    SideFileText::SplitLines(RestOf(archive), lines);
    for (int i = 0; i < lines.GetSize(); ++i)
    {
        auto* device = new AddressUseRecord;
        ReadLine(lines[i], *device);
        devices.m_Addresses.Add(TakeOwnership(device));
    }
}

void DeviceListText::ReadLine(const CString& line, AddressUseRecord& device)
{
    const int comma = line.Find(',');
    device.m_TagName = comma < 0 ? line : line.Left(comma);
    device.m_Comment = comma < 0 ? CString() : CommentOf(line.Mid(comma + 1));
}
} // namespace ser230
