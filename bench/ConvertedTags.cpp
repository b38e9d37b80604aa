#include "ConvertedTags.h"

#include "TagInfo/CTagInfoFile.h"

namespace
{
std::string Uses(const TagInfoEntry& tag)
{
    std::string text;
    for (const CrossReferenceEntry& use : tag.ReadCrossReferences)
        text += std::to_string(use.Kind) + ":" + std::to_string(use.Number) + ":" +
                std::to_string(use.ObjectNo) + ":" + static_cast<LPCSTR>(use.PartName) + ":" +
                std::to_string(use.Used) + " ";
    return text;
}

bool SameAddress(const TagInfoEntry& a, const TagInfoEntry& b)
{
    return a.DeviceID == b.DeviceID && a.DeviceAddress == b.DeviceAddress && a.PortNo == b.PortNo;
}
} // namespace

namespace ConvertedTags
{
std::vector<std::string> Differences(const Files& files)
{
    std::vector<std::string> found;
    size_t tags = 0;
    for (const std::string& name : files.names)
    {
        CTagInfoFile by410;
        CTagInfoFile converted;
        if (!by410.Load((files.opened410Folder + name).c_str()))
            found.push_back(name + ": the 4.10 file does not read");
        if (!converted.Load((files.convertedFolder + name).c_str()))
            found.push_back(name + ": the converted file does not read");
        if (by410.m_Entries.size() != converted.m_Entries.size())
            found.push_back(name + ": tags " + std::to_string(by410.m_Entries.size()) + " / " +
                            std::to_string(converted.m_Entries.size()));
        tags += by410.m_Entries.size();
        for (const TagInfoEntry& tag : by410.m_Entries)
        {
            const std::string place = name + ": tag \"" + static_cast<LPCSTR>(tag.Name) + "\" ";
            const TagInfoEntry* other = nullptr;
            for (const TagInfoEntry& candidate : converted.m_Entries)
                if (SameAddress(tag, candidate))
                    other = &candidate;
            if (other == nullptr)
            {
                found.push_back(place + "missing");
                continue;
            }
            const bool bitDevice = files.bitDevices.count(tag.DeviceID) != 0;
            if ((bitDevice ? 0 : tag.Bit) != other->Bit)
                found.push_back(place + "bit " + std::to_string(tag.Bit) + " / " +
                                std::to_string(other->Bit));
            if (!files.namesByAddress && tag.Name != other->Name)
                found.push_back(place + "name / \"" + static_cast<LPCSTR>(other->Name) + "\"");
            if (files.namesByAddress && other->Name.IsEmpty())
                found.push_back(place + "no address text as its name");
            if (tag.Tag != other->Tag || tag.Comment != other->Comment || tag.Key != other->Key)
                found.push_back(place + "texts \"" + static_cast<LPCSTR>(other->Tag) + "\", \"" +
                                static_cast<LPCSTR>(other->Comment) + "\", \"" +
                                static_cast<LPCSTR>(other->Key) + "\"");
            if (Uses(tag) != Uses(*other))
                found.push_back(place + "uses \"" + Uses(tag) + "\" / \"" + Uses(*other) + "\"");
        }
    }
    if (tags != files.expectedTags)
        found.push_back("tag files: " + std::to_string(tags) + " tags for " +
                        std::to_string(files.expectedTags) + " generated");
    return found;
}
} // namespace ConvertedTags
