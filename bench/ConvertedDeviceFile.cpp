#include "ConvertedDeviceFile.h"

#include "TagInfo/CTagInfoFile.h"

namespace ConvertedDeviceFile
{
std::vector<std::string> Differences(const std::string& convertedTagFile, const std::vector<GeneratedDeviceTag>& tags)
{
    CTagInfoFile converted;
    if (!converted.Load(convertedTagFile.c_str()))
        return {"Device.dat: the converted tag file does not read"};
    std::vector<std::string> found;
    for (const GeneratedDeviceTag& tag : tags)
    {
        const TagInfoEntry* kept = nullptr;
        for (const TagInfoEntry& entry : converted.m_Entries)
            if (entry.DeviceID == tag.device && entry.PortNo == 0 && entry.DeviceAddress == tag.address)
                kept = &entry;
        const std::string place = "Device.dat: tag " + std::to_string(tag.device) + "," + std::to_string(tag.address);
        if (kept == nullptr)
            found.push_back(place + " missing from the converted tag file");
        else if (static_cast<LPCSTR>(kept->Comment) != tag.comment)
            found.push_back(place + " comment \"" + tag.comment + "\" / \"" + static_cast<LPCSTR>(kept->Comment) + "\"");
    }
    return found;
}
} // namespace ConvertedDeviceFile
