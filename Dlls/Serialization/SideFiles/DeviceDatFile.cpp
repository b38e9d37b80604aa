#include "SideFiles/DeviceDatFile.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "CIniFile.h"
#include "Records/Devices/AddressUseRecord.h"
#include "Records/Devices/DeviceFileRecord.h"
#include "SideFiles/DataFileLine.h"
#include "SideFiles/UsageLine.h"

namespace
{
const char kHeadSection[] = "DEV";
constexpr uint32_t kLastStation = 15;
// A default no stored value can be: a key the file lacks.
const char kMissing[] = "\x7F";

CString Numbered(LPCSTR format, int number)
{
    CString text;
    text.Format(format, static_cast<unsigned>(number));
    return text;
}

// The tag of section "D<number>"; null when the section is missing (every writer stores "DD") or its
// counts run past its keys.
std::unique_ptr<AddressUseRecord> ReadTag(CIniFile& file, int number)
{
    const CString section = Numbered("D%u", number);
    const CString address = file.GetString("DD", kMissing, section);
    if (address == kMissing)
        return nullptr;
    auto tag = std::make_unique<AddressUseRecord>();
    DeviceDatFile::ParseDeviceAddress(address, tag->m_Address);
    tag->m_Comment = file.GetString("COM", "", section);
    const int uses = file.GetInt("OC", 0, section);
    if (uses < 0)
        return nullptr;
    for (int k = 1; k <= uses; ++k)
    {
        const CString line = file.GetString(Numbered("%u", k), kMissing, section);
        if (line == kMissing)
            return nullptr;
        UsageFields usage;
        UsageLine::Parse(line, usage);
        auto* use = new AddressUseEntry;
        use->m_ScreenKind = usage.m_ScreenKind;
        use->m_ScreenNumber = static_cast<int32_t>(usage.m_Numbers[0]);
        use->m_Carried1 = static_cast<int32_t>(usage.m_Numbers[1]);
        use->m_Carried2 = static_cast<int32_t>(usage.m_Numbers[2]);
        use->m_ObjectNumber = static_cast<int32_t>(usage.m_Numbers[3]);
        use->m_Name = usage.m_PartName;
        tag->m_Uses.Add(TakeOwnership(use));
    }
    return tag;
}
} // namespace

void DeviceDatFile::ParseDeviceAddress(const CString& text, DeviceAddress& address)
{
    if (text.IsEmpty())
        return;
    std::vector<uint32_t> numbers;
    for (const CString& piece : DataFileLine::Pieces(text))
        numbers.push_back(DataFileLine::Number(piece));
    const size_t count = numbers.size();
    if (count > 4)
        return;
    size_t next = 0;
    // A station beyond a byte stays beyond the 16 stations, so the file is refused rather than wrapped.
    if (count == 4)
        address.m_StationNumber = static_cast<uint8_t>(std::min<uint32_t>(numbers[next++], 255));
    if (count >= 3)
        address.m_DeviceNumber = static_cast<uint8_t>(numbers[next++]);
    if (count >= 2)
        address.m_AddressNumber = numbers[next++];
    address.m_BitNumber = static_cast<int16_t>(numbers[next]);
}

LRESULT DeviceDatFile::Read(const CString& path, DeviceFileRecord& list) const
{
    CIniFile file(path, kHeadSection, 1);
    file.SetWholeFileMode(TRUE);
    if (!file.LoadWholeFile(FALSE))
        return 0;
    const int count = file.GetInt("DC", 0, kHeadSection);
    if (count < 0)
        return 0;
    std::vector<std::unique_ptr<AddressUseRecord>> tags;
    for (int i = 1; i <= count; ++i)
    {
        std::unique_ptr<AddressUseRecord> tag = ReadTag(file, i);
        if (tag == nullptr || tag->m_Address.m_StationNumber > kLastStation)
            return 0;
        if (m_stationFlag == 0)
            tag->m_Address.m_StationNumber = 0;
        tags.push_back(std::move(tag));
    }
    for (std::unique_ptr<AddressUseRecord>& tag : tags)
        list.m_Addresses.Add(tag.release());
    return 1;
}
