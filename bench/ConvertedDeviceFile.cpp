/*
 * Checks the tags of an older "Device.dat" against the entries loaded from the converted project's
 * tag files, matching them by device, station, address and kept bit. Differences compares names
 * and texts in both directions, while ScreenUseDifferences compares only the screens that use each
 * address. Both load the converted files anew on each call and return one line of text per
 * difference.
 */
#include "ConvertedDeviceFile.h"

#include "TagInfo/CTagInfoFile.h"

namespace
{
// The bit a tag keeps: none on a device that counts in bits.
uint8_t KeptBit(const ConvertedDeviceFile::Files& files, const GeneratedDeviceTag& tag)
{
    // On a device in bitDevices a tag with bit 5 is looked up with bit 0; on another device it
    // keeps 5.
    return files.bitDevices.count(tag.device) != 0 ? 0 : static_cast<uint8_t>(tag.bit);
}

// A word and a bit of it are tags of their own.
bool SameAddress(const ConvertedDeviceFile::Files& files, const GeneratedDeviceTag& tag,
                 const TagInfoEntry& entry)
{
    return tag.device == entry.DeviceID && tag.station == entry.PortNo &&
           tag.address == entry.DeviceAddress && KeptBit(files, tag) == entry.Bit;
}

std::vector<TagInfoEntry> ConvertedTags(const ConvertedDeviceFile::Files& files)
{
    std::vector<TagInfoEntry> converted;
    for (const std::string& name : files.tagFiles)
    {
        // A file that does not load adds nothing, so its tags show up later as missing from the
        // converted files.
        CTagInfoFile file;
        if (file.Load((files.convertedFolder + name).c_str()))
            converted.insert(converted.end(), file.m_Entries.begin(), file.m_Entries.end());
    }
    return converted;
}

// The base and popup screens whose parts use the tag's address; a use outside the screens names none.
std::set<ConvertedDeviceFile::Screen> ScreensOf(const TagInfoEntry& tag)
{
    // The set keeps one entry per screen, however many parts there use the address, and orders
    // them by kind, then number.
    std::set<ConvertedDeviceFile::Screen> screens;
    for (const CrossReferenceEntry& use : tag.ReadCrossReferences)
        if (use.Kind == 0 || use.Kind == 1)
            screens.insert({use.Kind, use.Number});
    return screens;
}

std::string Named(const std::set<ConvertedDeviceFile::Screen>& screens)
{
    // Each screen brings its own leading space: base screen 3 and popup 7 give " 0:3 1:7".
    std::string named;
    for (const ConvertedDeviceFile::Screen& screen : screens)
        named += " " + std::to_string(screen.first) + ":" + std::to_string(screen.second);
    return named.empty() ? " none" : named;
}

std::string Place(const GeneratedDeviceTag& tag)
{
    // Device 1, station 2, address 100, bit 3 reads "Device.dat: tag 1/2/100.3 ". The bit is the
    // tag's own, not the kept one, and the closing space lets callers append their text.
    return "Device.dat: tag " + std::to_string(tag.device) + "/" + std::to_string(tag.station) + "/" +
           std::to_string(tag.address) + "." + std::to_string(tag.bit) + " ";
}
} // namespace

namespace ConvertedDeviceFile
{
const char* UsesRule()
{
    return "the uses are not compared: the older Device.dat's reference items are in its own numbering and "
           "the open's rebuild writes them anew, while the converted tag files hold the device manager's "
           "registrations of the converted screens and settings";
}

std::vector<std::string> Differences(const Files& files)
{
    std::vector<std::string> found;
    const std::vector<TagInfoEntry> converted = ConvertedTags(files);
    for (const GeneratedDeviceTag& tag : files.generated)
    {
        // The search runs to the end, so of several entries at one address the last is compared.
        // The pointer stays valid because converted is not changed afterwards.
        const TagInfoEntry* other = nullptr;
        for (const TagInfoEntry& candidate : converted)
            if (SameAddress(files, tag, candidate))
                other = &candidate;
        if (other == nullptr)
        {
            // The refused callback may be left unset; addressName is called without a test and
            // must be set. A refused address still counts as a difference, with its cause added.
            const bool refused =
                files.refused && files.refused(tag.device, tag.station, tag.address, KeptBit(files, tag));
            found.push_back(Place(tag) + "not in the converted tag files" +
                            (refused ? ": its device refuses the address" : ""));
            continue;
        }
        const std::string name = files.addressName(tag.device, tag.station, tag.address, KeptBit(files, tag));
        // Name and comment are compared by content, and the converted entry's Tag text must be
        // empty.
        if (static_cast<LPCSTR>(other->Name) != name || static_cast<LPCSTR>(other->Comment) != tag.comment ||
            !other->Tag.IsEmpty())
            found.push_back(Place(tag) + "converted as \"" + static_cast<LPCSTR>(other->Name) + "\", tag \"" +
                            static_cast<LPCSTR>(other->Tag) + "\", comment \"" +
                            static_cast<LPCSTR>(other->Comment) + "\"");
    }
    for (const TagInfoEntry& tag : converted)
    {
        // The reverse direction: an entry without a generated tag passes only if it is named by
        // its address text and has neither tag text nor comment.
        bool known = false;
        for (const GeneratedDeviceTag& candidate : files.generated)
            known = known || SameAddress(files, candidate, tag);
        if (!known && (static_cast<LPCSTR>(tag.Name) !=
                           files.addressName(tag.DeviceID, tag.PortNo, tag.DeviceAddress, tag.Bit) ||
                       !tag.Tag.IsEmpty() || !tag.Comment.IsEmpty()))
            found.push_back("tag \"" + std::string(static_cast<LPCSTR>(tag.Name)) +
                            "\" only in the converted files, not a screen address's own registration");
    }
    return found;
}

std::vector<std::string> ScreenUseDifferences(const std::vector<RebuiltAddress>& rebuilt, const Files& files,
                                              const std::vector<LostUseRule>& rules)
{
    std::vector<std::string> found;
    const std::vector<TagInfoEntry> converted = ConvertedTags(files);
    for (const RebuiltAddress& address : rebuilt)
    {
        const GeneratedDeviceTag& tag = address.tag;
        std::set<Screen> expected = address.screens;
        // A rule names no bit, so it covers each bit of its address. It empties the expected set,
        // so a screen use that the converted files still hold there is reported too.
        for (const LostUseRule& rule : rules)
            if (rule.device == tag.device && rule.station == tag.station && rule.address == tag.address)
                expected.clear();
        // An address missing from the converted files leaves this set empty and is reported as
        // used on none, unless no screen was expected either. A later matching entry replaces the
        // screens of an earlier one.
        std::set<Screen> screens;
        for (const TagInfoEntry& entry : converted)
            if (SameAddress(files, tag, entry))
                screens = ScreensOf(entry);
        if (screens != expected)
            found.push_back(Place(tag) + "is used on the screens" + Named(screens) + " in the converted files, not" +
                            Named(expected));
    }
    return found;
}
} // namespace ConvertedDeviceFile
