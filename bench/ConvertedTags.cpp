#include "ConvertedTags.h"

#include <tuple>

#include "TagInfo/CTagInfoFile.h"

namespace
{
constexpr int32_t kOutsideScreens = -1;

std::string Uses(const TagInfoEntry& tag)
{
    std::string text;
    for (const CrossReferenceEntry& use : tag.ReadCrossReferences)
        if (use.Kind != kOutsideScreens)
            text += std::to_string(use.Kind) + ":" + std::to_string(use.Number) + ":" +
                std::to_string(use.ObjectNo) + ":" + static_cast<LPCSTR>(use.PartName) + ":" +
                std::to_string(use.Used) + " ";
    return text;
}

bool SameAddress(const TagInfoEntry& a, const TagInfoEntry& b)
{
    return a.DeviceID == b.DeviceID && a.DeviceAddress == b.DeviceAddress && a.PortNo == b.PortNo;
}

// A use outside the screens of the converted project names its settings area by the area's usage
// kind in its screen number; the logging entries' is 3, the message defaults' 7, the operation log's
// 12, the condition entries' (the logging file's channel block) 13, the alarm table's 18.
constexpr int32_t kLoggingArea = 3;
constexpr int32_t kRecipeArea = 4;
constexpr int32_t kMessageDefaultsArea = 7;
constexpr int32_t kOperationLogArea = 12;
constexpr int32_t kConditionArea = 13;
constexpr int32_t kFirstAddressGroupArea = 14;
constexpr int32_t kAlarmControlArea = 17;
constexpr int32_t kAlarmTableArea = 18;
constexpr int32_t kAlarmExtraArea = 20;
constexpr int32_t kTrendSharedBitArea = 21;

std::set<int32_t> OutsideAreas(const TagInfoEntry& tag)
{
    std::set<int32_t> areas;
    for (const CrossReferenceEntry& use : tag.ReadCrossReferences)
        if (use.Kind == kOutsideScreens)
            areas.insert(use.Number);
    return areas;
}

// Every place of the tag's address: an address may serve several settings areas.
std::set<GeneratedTagArea> AreasOf(const std::vector<GeneratedTagPlace>& places, const TagInfoEntry& tag)
{
    std::set<GeneratedTagArea> areas;
    for (const GeneratedTagPlace& place : places)
        if (place.device == tag.DeviceID && place.station == tag.PortNo && place.address == tag.DeviceAddress)
            areas.insert(place.area);
    return areas;
}

std::string Named(const std::set<int32_t>& areas)
{
    std::string named;
    for (int32_t area : areas)
        named += " " + std::to_string(area);
    return named.empty() ? " none" : named;
}

// Whether the open's rebuild lists a use of an address used at these places: its collector lists the
// project file's addresses, a logging entry's source and fifth optional address, the alarm channels', the
// alarm log's own, the general block's logging address and the message format's switch, and no other (a
// recipe's none).
bool ListedByRebuild(const std::set<GeneratedTagArea>& places)
{
    using Area = GeneratedTagArea;
    for (Area area : places)
        if (area == Area::ProjectFile || area == Area::SystemAddress || area == Area::LoggingListed ||
            area == Area::AlarmChannel || area == Area::MessageDefaults || area == Area::AlarmLogControl ||
            area == Area::AlarmLogExtra || area == Area::TrendSharedBit)
            return true;
    return false;
}

void CompareOutsideUses(const ConvertedTags::Files& files, const TagInfoEntry& by410, const TagInfoEntry& converted,
                        const std::string& place, std::vector<std::string>& found)
{
    const std::set<GeneratedTagArea> places = AreasOf(files.places, by410);
    const std::string difference = ConvertedTags::OutsideUsesDifference(places, converted);
    if (!difference.empty())
        found.push_back(place + difference);
    if (files.unpacked410Folder.empty())
        return;
    const bool listed = ListedByRebuild(places);
    if (OutsideAreas(by410).empty() == listed)
        found.push_back(place + (listed ? "has no use outside the screens" : "has uses outside the screens") +
                        " from the open's rebuild");
}

bool Refused(const ConvertedTags::Files& files, const TagInfoEntry& tag)
{
    return files.refused && files.refused(tag.DeviceID, tag.PortNo, tag.DeviceAddress, tag.Bit);
}

// Each tag of the 4.10 folder's own tag files in the working copy, with its tag name, comment and key.
// Its "Name" is the writer's to form again, from the address: the device manager's text of it.
void CompareUnpacked(const ConvertedTags::Files& files, std::vector<std::string>& found)
{
    for (const std::string& name : files.names)
    {
        CTagInfoFile stored;
        CTagInfoFile opened;
        if (!stored.Load((files.unpacked410Folder + name).c_str()))
            found.push_back(name + ": the 4.10 folder's file does not read");
        opened.Load((files.opened410Folder + name).c_str());
        for (const TagInfoEntry& tag : stored.m_Entries)
        {
            const std::string place = name + ": the 4.10 folder's tag \"" + static_cast<LPCSTR>(tag.Name) + "\" ";
            const TagInfoEntry* kept = nullptr;
            for (const TagInfoEntry& candidate : opened.m_Entries)
                if (SameAddress(tag, candidate))
                    kept = &candidate;
            if (kept == nullptr)
            {
                found.push_back(place + "missing from the working copy");
                continue;
            }
            const std::string expectedName =
                Refused(files, tag) ? std::string(static_cast<LPCSTR>(tag.Name))
                : files.addressName ? files.addressName(tag.DeviceID, tag.PortNo, tag.DeviceAddress, tag.Bit)
                                    : "";
            if (files.addressName && static_cast<LPCSTR>(kept->Name) != expectedName)
                found.push_back(place + "named \"" + static_cast<LPCSTR>(kept->Name) + "\" in the working copy, not \"" +
                                expectedName + "\"");
            else if (tag.Tag != kept->Tag || tag.Comment != kept->Comment || tag.Key != kept->Key)
                found.push_back(place + "texts in the working copy \"" + static_cast<LPCSTR>(kept->Tag) + "\", \"" +
                                static_cast<LPCSTR>(kept->Comment) + "\", \"" + static_cast<LPCSTR>(kept->Key) + "\"");
        }
    }
}
} // namespace

namespace ConvertedTags
{
// The converted project's uses outside the screens come from the project manager's registration of
// its settings areas (which drops every use the open took over first): a logging entry's address has a
// use of the logging area, the channel block's of the condition area, an alarm channel's of the alarm
// table, the alarm log's own addresses of its control and extra areas, the general block's logging
// address of the trend channels' shared bit address, the operation log's of its own area, the message
// format's switch of the message defaults, a recipe's of the recipes, a system address of the project
// file's of the first address group, and the project file's other addresses none (the registration
// names no area for them).
std::set<int32_t> RegisteredAreas(const std::set<GeneratedTagArea>& places)
{
    using Area = GeneratedTagArea;
    std::set<int32_t> expected;
    for (Area area : places)
    {
        if (area == Area::LoggingListed || area == Area::LoggingUnlisted)
            expected.insert(kLoggingArea);
        if (area == Area::LoggingChannel)
            expected.insert(kConditionArea);
        if (area == Area::AlarmChannel)
            expected.insert(kAlarmTableArea);
        if (area == Area::AlarmLogControl)
            expected.insert(kAlarmControlArea);
        if (area == Area::AlarmLogExtra)
            expected.insert(kAlarmExtraArea);
        if (area == Area::TrendSharedBit)
            expected.insert(kTrendSharedBitArea);
        if (area == Area::OperationLog)
            expected.insert(kOperationLogArea);
        if (area == Area::MessageDefaults)
            expected.insert(kMessageDefaultsArea);
        if (area == Area::Recipe)
            expected.insert(kRecipeArea);
        if (area == Area::SystemAddress || area == Area::SystemAddressOff)
            expected.insert(kFirstAddressGroupArea);
    }
    return expected;
}

std::string OutsideUsesDifference(const std::set<GeneratedTagArea>& places, const TagInfoEntry& converted)
{
    const std::set<int32_t> expected = RegisteredAreas(places);
    const std::set<int32_t> areas = OutsideAreas(converted);
    if (areas == expected)
        return std::string();
    return "has the uses outside the screens of the areas" + Named(areas) + " in the converted file, not of" +
           Named(expected);
}

const char* SettingsUsesRule()
{
    return "the settings' uses are compared by the settings area they come from: the uses of the older "
           "\"Device.dat\" the open takes over name no area, and the conversion drops them when the project "
           "manager registers the uses of its settings areas again; a logging entry switched off and the older "
           "binary file's addresses have none";
}

std::vector<std::string> OutsideUseDifferences(const std::vector<std::string>& tagFiles, const std::string& folder,
                                               const std::vector<GeneratedTagPlace>& places)
{
    std::vector<std::string> found;
    std::set<std::tuple<uint8_t, uint8_t, uint32_t>> tags;
    for (const std::string& name : tagFiles)
    {
        CTagInfoFile converted;
        if (!converted.Load((folder + name).c_str()))
            found.push_back(name + ": the converted file does not read");
        for (const TagInfoEntry& tag : converted.m_Entries)
        {
            tags.insert({tag.DeviceID, tag.PortNo, tag.DeviceAddress});
            const std::string difference = OutsideUsesDifference(AreasOf(places, tag), tag);
            if (!difference.empty())
                found.push_back(name + ": tag \"" + static_cast<LPCSTR>(tag.Name) + "\" " + difference);
        }
    }
    for (const GeneratedTagPlace& place : places)
        if (tags.count({place.device, place.station, place.address}) == 0)
            found.push_back("the setting's address " + std::to_string(place.device) + "/" +
                            std::to_string(place.station) + "/" + std::to_string(place.address) +
                            " is no tag of the converted files");
    return found;
}

const char* UsesRule()
{
    return "uses outside the screens are compared by the settings area they come from: the open's rebuild "
           "writes those its collector found, in its own numbering, the converted project's are the project "
           "manager's registration of its settings areas, which lists every address of a logging entry in use "
           "and of the binary project file's own addresses only its system addresses (the address groups), "
           "the alarm log's own addresses under its control and extra areas and the general block's logging "
           "address as the trend channels' shared bit address";
}

std::vector<std::string> Differences(const Files& files)
{
    std::vector<std::string> found;
    if (!files.unpacked410Folder.empty())
        CompareUnpacked(files, found);
    size_t tags = 0;
    for (const std::string& name : files.names)
    {
        CTagInfoFile by410;
        CTagInfoFile converted;
        if (!by410.Load((files.opened410Folder + name).c_str()))
            found.push_back(name + ": the 4.10 file does not read");
        if (!converted.Load((files.convertedFolder + name).c_str()))
            found.push_back(name + ": the converted file does not read");
        // The converted screens' addresses the 4.10 files lack.
        size_t screenTags = 0;
        for (const TagInfoEntry& tag : converted.m_Entries)
        {
            bool known = false;
            for (const TagInfoEntry& candidate : by410.m_Entries)
                known = known || SameAddress(tag, candidate);
            if (known)
                continue;
            const std::string expectedName =
                files.addressName ? files.addressName(tag.DeviceID, tag.PortNo, tag.DeviceAddress, tag.Bit) : "";
            // A system address of the binary project file that the older device file does not hold is
            // registered by the read, with the use of its address group.
            const std::set<GeneratedTagArea> places = AreasOf(files.places, tag);
            const bool systemAddress = places.count(GeneratedTagArea::SystemAddress) != 0 &&
                                       ConvertedTags::OutsideUsesDifference(places, tag).empty();
            if (static_cast<LPCSTR>(tag.Name) != expectedName || !tag.Tag.IsEmpty() || !tag.Comment.IsEmpty() ||
                (!OutsideAreas(tag).empty() && !systemAddress))
                found.push_back(name + ": tag \"" + static_cast<LPCSTR>(tag.Name) +
                                "\" only in the converted file, not a screen address's own registration");
            else
                ++screenTags;
        }
        if (by410.m_Entries.size() + screenTags != converted.m_Entries.size())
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
            const bool bitDevice = files.bitDevices.count(tag.DeviceID) != 0 && !Refused(files, tag);
            if ((bitDevice ? 0 : tag.Bit) != other->Bit)
                found.push_back(place + "bit " + std::to_string(tag.Bit) + " / " +
                                std::to_string(other->Bit));
            if (tag.Name != other->Name)
                found.push_back(place + "name / \"" + static_cast<LPCSTR>(other->Name) + "\"");
            if (tag.Tag != other->Tag || tag.Comment != other->Comment || tag.Key != other->Key)
                found.push_back(place + "texts \"" + static_cast<LPCSTR>(other->Tag) + "\", \"" +
                                static_cast<LPCSTR>(other->Comment) + "\", \"" +
                                static_cast<LPCSTR>(other->Key) + "\"");
            if (Uses(tag) != Uses(*other))
                found.push_back(place + "uses \"" + Uses(tag) + "\" / \"" + Uses(*other) + "\"");
            CompareOutsideUses(files, tag, *other, place, found);
        }
    }
    if (tags != files.expectedTags)
        found.push_back("tag files: " + std::to_string(tags) + " tags for " +
                        std::to_string(files.expectedTags) + " generated");
    return found;
}
} // namespace ConvertedTags
