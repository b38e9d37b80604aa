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
// The default reference an address without a device manager's handle is written as.
const std::string kDefaultReference = std::string("\0\0\xFF\0\0\0\0\0", 8);

using Apply = void (*)(std::string& image, const std::string& version, const std::string& firstGroup);

size_t GroupNames(const std::string& image)
{
    return kUsers + kUserSize * static_cast<uint8_t>(image[kUserCount]);
}

// "4.7000": the digit pairs 4, 70 and 00 as the bytes 6, 4 and 5 store them, each pair in its
// decimal digits' nibbles.
void Version(std::string& image, const std::string& version, const std::string&)
{
    const size_t point = version.find('.');
    const std::string after = point == std::string::npos ? std::string() : version.substr(point + 1) + "0000";
    auto pair = [](const std::string& digits) { return static_cast<char>((digits[0] - '0') << 4 | (digits[1] - '0')); };
    image[6] = static_cast<char>(atoi(version.c_str()));
    image[4] = pair(after.substr(0, 2));
    image[5] = pair(after.substr(2, 2));
}

void FirstGroupName(std::string& image, const std::string&, const std::string& firstGroup)
{
    std::string field = firstGroup.substr(0, kTextField);
    field.resize(kTextField, '\0');
    image.replace(GroupNames(image), kTextField, field);
}

// Byte 15 of a 16-byte field that a text fills.
void CutToFifteen(std::string& image, size_t field)
{
    if (image[field + kTextField - 1] != '\0')
        image[field + kTextField - 1] = '\0';
}

void FifteenCharacters(std::string& image, const std::string&, const std::string&)
{
    for (size_t user = 0; user < static_cast<uint8_t>(image[kUserCount]); ++user)
        CutToFifteen(image, kUsers + kUserSize * user + kPassword);
    for (size_t field = 1; field < kGroupFields; ++field)
        CutToFifteen(image, GroupNames(image) + kTextField * field);
}

// The addresses of bytes 36, 56 and 100, and the value of bytes 52 to 55 that the address of byte 56
// switches on.
void Addresses(std::string& image, const std::string&, const std::string&)
{
    for (size_t at : {36u, 56u, 100u})
        image.replace(at, kDefaultReference.size(), kDefaultReference);
    image.replace(52, 4, std::string(4, '\0'));
}

const Apply kApply[] = {&Version, &FirstGroupName, &FifteenCharacters, &Addresses};
} // namespace

namespace ProjectFileWriteBack
{
const std::vector<Rule>& Rules()
{
    static const std::vector<Rule> rules = {
        {"format version (bytes 4 to 6)", "the writer stamps the project database's format version, not the one it read", false},
        {"first group name", "written from user-interface text 7 of the string resources, never read", false},
        {"16-character passwords and group names",
         "the 4.70 file keeps at most 15 characters in its 16-byte name slots and passwords", true},
        {"device addresses (bytes 36, 52 to 63, 100)",
         "the generated folder configures no device: an address finds none when read and is written as the "
         "default reference",
         false},
    };
    return rules;
}

std::string Expected(const std::string& file410, const std::string& writtenVersion, const std::string& firstGroupName,
                     bool converted)
{
    if (file410.size() <= kUserCount || file410.size() < GroupNames(file410) + kTextField * kGroupFields)
        return std::string();
    std::string image = file410;
    for (size_t i = 0; i < Rules().size(); ++i)
        if (converted || !Rules()[i].conversionOnly)
            kApply[i](image, writtenVersion, firstGroupName);
    return image;
}

std::vector<std::string> Differences(const std::string& expected, const std::string& written)
{
    std::vector<std::string> found;
    if (expected.size() != written.size())
        found.push_back("size " + std::to_string(expected.size()) + " / " + std::to_string(written.size()));
    for (size_t at = 0; at < expected.size() && at < written.size(); ++at)
        if (expected[at] != written[at])
            found.push_back("byte " + std::to_string(at) + " " + std::to_string(static_cast<uint8_t>(expected[at])) +
                            " / " + std::to_string(static_cast<uint8_t>(written[at])));
    return found;
}
} // namespace ProjectFileWriteBack
