#include "ProjectFileWriteBack.h"

#include <cstdlib>

namespace
{
constexpr size_t kUserCount = 309;
constexpr size_t kUsers = 328;
constexpr size_t kUserSize = 28;
constexpr size_t kPassword = 12;
constexpr size_t kTextField = 16;
constexpr size_t kGroupFields = 16;

using Context = ProjectFileWriteBack::Context;
using Apply = void (*)(std::string& image, const Context& context);

size_t GroupNames(const std::string& image)
{
    return kUsers + kUserSize * static_cast<uint8_t>(image[kUserCount]);
}

// "4.7000": the digit pairs 4, 70 and 00 as the bytes 6, 4 and 5 store them, each pair in its
// decimal digits' nibbles.
void Version(std::string& image, const Context& context)
{
    const std::string& version = context.writtenVersion;
    const size_t point = version.find('.');
    const std::string after = point == std::string::npos ? std::string() : version.substr(point + 1) + "0000";
    auto pair = [](const std::string& digits)
    { return static_cast<char>((digits[0] - '0') << 4 | (digits[1] - '0')); };
    image[6] = static_cast<char>(atoi(version.c_str()));
    image[4] = pair(after.substr(0, 2));
    image[5] = pair(after.substr(2, 2));
}

void FirstGroupName(std::string& image, const Context& context)
{
    std::string field = context.firstGroupName.substr(0, kTextField);
    field.resize(kTextField, '\0');
    image.replace(GroupNames(image), kTextField, field);
}

// Byte 15 of a 16-byte field that a text fills.
void CutToFifteen(std::string& image, size_t field)
{
    if (image[field + kTextField - 1] != '\0')
        image[field + kTextField - 1] = '\0';
}

void FifteenCharacters(std::string& image, const Context&)
{
    for (size_t user = 0; user < static_cast<uint8_t>(image[kUserCount]); ++user)
        CutToFifteen(image, kUsers + kUserSize * user + kPassword);
    for (size_t field = 1; field < kGroupFields; ++field)
        CutToFifteen(image, GroupNames(image) + kTextField * field);
}

// The address fields of the file: the option block's, the system blocks', the message format's and
// the user list head's.
constexpr size_t kAddressFields[] = {36, 56, 80, 100, 116, 280, 312, 320};
constexpr size_t kBitByte = 2;

void BitDeviceAddresses(std::string& image, const Context& context)
{
    for (size_t at : kAddressFields)
        if (context.bitDevices.count(static_cast<uint8_t>(image[at])) != 0)
            image[at + kBitByte] = '\0';
}
const Apply kApply[] = {&Version, &FirstGroupName, &FifteenCharacters, &BitDeviceAddresses};

// The Rask 4.50 file of the designed bundle: header byte 22, the addresses that name no station (the
// option block's at 36 and the message format's at 288), the controller tag's address at 56 with its
// option word at 52 and its bit at 58, the first group name's field at 392.
constexpr size_t kHeaderByte22 = 22;
constexpr size_t kNoStationAddresses450[] = {36, 288};
constexpr size_t kStationByte = 2;
constexpr uint8_t kNoStation = 255;
constexpr size_t kControllerTag450 = 56;
constexpr size_t kControllerTagBit450 = 58;
constexpr size_t kControllerTagOption450 = 52;
constexpr size_t kFirstGroupName450 = 392;
constexpr size_t kFile450 = kFirstGroupName450 + kTextField;

void HeaderByte22(std::string& image, const Context& context)
{
    if (!context.seva450)
        image[kHeaderByte22] = '\0';
}

void RegisteredStations(std::string& image, const Context& context)
{
    for (size_t at : kNoStationAddresses450)
        if (context.bitDevices.count(static_cast<uint8_t>(image[at])) != 0 &&
            static_cast<uint8_t>(image[at + kStationByte]) == kNoStation)
            image[at + kStationByte] = '\0';
}

// Where the build's controller has no device 2 (the Seva one), the empty address (device 0, station 0,
// bit 255, number 0) and no option word; the Rask file's address stands on the word device, which keeps
// it as it is (on a device that counts in bits, it would be registered with bit 0).
void ControllerTag(std::string& image, const Context& context)
{
    if (!context.seva450)
    {
        if (context.bitDevices.count(static_cast<uint8_t>(image[kControllerTag450])) != 0)
            image[kControllerTagBit450] = '\0';
        return;
    }
    image.replace(kControllerTag450, 8, std::string("\0\0\xFF\0\0\0\0\0", 8));
    image.replace(kControllerTagOption450, 4, std::string(4, '\0'));
}

void FirstGroupName450(std::string& image, const Context& context)
{
    std::string field = context.firstGroupName.substr(0, kTextField);
    field.resize(kTextField, '\0');
    image.replace(kFirstGroupName450, kTextField, field);
}
const Apply kApply450[] = {&Version, &HeaderByte22, &RegisteredStations, &ControllerTag,
                           &FirstGroupName450};
} // namespace

namespace ProjectFileWriteBack
{
const std::vector<Rule>& Rules()
{
    static const std::vector<Rule> rules = {
        {"format version (bytes 4 to 6)",
         "the writer stamps the project database's format version, not the one it read", false},
        {"first group name", "written from user-interface text 7 of the string resources, never read", false},
        {"16-character passwords and group names",
         "the 4.70 file keeps at most 15 characters in its 16-byte name slots and passwords", true},
        {"addresses of a bit device",
         "a device that counts in bits keeps no bit number: the device manager "
         "registers its addresses with bit 0",
         false},
    };
    return rules;
}

std::string Expected(const std::string& file410, const Context& context, bool converted)
{
    if (file410.size() <= kUserCount || file410.size() < GroupNames(file410) + kTextField * kGroupFields)
        return std::string();
    std::string image = file410;
    for (size_t i = 0; i < Rules().size(); ++i)
        if (converted || !Rules()[i].conversionOnly)
            kApply[i](image, context);
    return image;
}

std::vector<Rule> Rules450(bool seva)
{
    std::vector<Rule> rules = {
        {"format version (bytes 4 to 6)",
         "the writer stamps the project database's format version, not the one it read", false},
        {"header byte 22", "the Rask build does not read it", false},
        {"addresses of no station (bytes 38 and 290)",
         "the device manager registers a stored address of no station (255) at station 0", false},
        {"the controller tag of address A1 and its option word (bytes 52 to 63)",
         "the generated Seva controller has no device 2: the open drops the address, and its option word with it",
         false},
        {"first group name", "written from user-interface text 7 of the string resources, never read", false},
    };
    if (seva)
        rules.erase(rules.begin() + 1); // the Seva build keeps header byte 22
    else
        rules.erase(rules.begin() + 3); // the Rask file's controller tag is a word of the word device, kept
    return rules;
}

std::string Expected450(const std::string& file450, const Context& context)
{
    if (file450.size() < kFile450)
        return std::string();
    std::string image = file450;
    for (Apply apply : kApply450)
        apply(image, context);
    return image;
}

std::vector<std::string> Differences(const std::string& expected, const std::string& written)
{
    std::vector<std::string> found;
    if (expected.size() != written.size())
        found.push_back("size " + std::to_string(expected.size()) + " / " + std::to_string(written.size()));
    for (size_t at = 0; at < expected.size() && at < written.size(); ++at)
        if (expected[at] != written[at])
            found.push_back("byte " + std::to_string(at) + " " +
                            std::to_string(static_cast<uint8_t>(expected[at])) + " / " +
                            std::to_string(static_cast<uint8_t>(written[at])));
    return found;
}
} // namespace ProjectFileWriteBack
