#include "ConvertedProjectFile230.h"

#include <cstdio>
#include <map>

#include "Records/Communication/PortAddressEntry.h"
#include "Records/Project/ProjectSettingsBundle.h"

namespace
{
using Expected = std::map<std::string, std::string>;

// A word address of the device as the comparison names a tag: the device manager gives it station 0,
// and bit 0 on the input relays (device 1, a bit device), the whole word's 255 on a word device.
std::string WordAddress(uint8_t device, uint32_t number)
{
    constexpr uint8_t kInputRelays = 1;
    return std::to_string(device) + ".0." + (device == kInputRelays ? "0." : "255.") + std::to_string(number);
}

// The alarm items of the channels: item k = 16 i + b of channel i. The stored code goes through the swap
// map (0 and 1 exchanged); the first flag is set where bit b of the first mask is clear, the second where
// bit b of the second mask is set.
void AddAlarmItems(const GeneratedProjectFile230& file, Expected& expected)
{
    for (size_t i = 0; i < file.channels.size(); ++i)
    {
        const golden230::AlarmChannel& channel = file.channels[i];
        for (uint32_t bit = 0; bit < 16; ++bit)
        {
            const std::string item = "alarm channel " + std::to_string(16 * i + bit + 1) + " ";
            const uint8_t code = channel.code == 0 ? 1 : channel.code == 1 ? 0 : channel.code;
            expected[item + "BitCode"] = std::to_string(code);
            expected[item + "NotUsed"] = (channel.firstMask >> bit & 1) == 0 ? "1" : "0";
            expected[item + "OptionB"] = (channel.secondMask >> bit & 1) != 0 ? "1" : "0";
            expected[item + "BitTag"] = WordAddress(file.addressEDevice, channel.address);
            expected[item + "MessageNo"] = std::to_string(16 * i + bit + 1);
        }
    }
}

// The twenty entries: the two the file keeps in use (code 1, which the swap map gives as 0) with their
// plain sampling values, the others out of use.
void AddLoggingEntries(const GeneratedProjectFile230& file, Expected& expected)
{
    constexpr int kEntries = 20;
    expected["logging entries"] = std::to_string(kEntries);
    for (int e = 1; e <= kEntries; ++e)
    {
        const std::string entry = "entry " + std::to_string(e) + " ";
        const bool inUse = e <= 2;
        expected[entry + "LoggingCode"] = inUse ? "0" : "1";
        expected[entry + "SamplingPeriod"] = inUse ? std::to_string(file.samplingValues[e - 1]) : "0";
    }
}
} // namespace

namespace ConvertedProjectFile230
{
std::vector<std::string> Differences(const GeneratedProjectFile230& file, int model,
                                     const ConvertedSettingsFields::Fields& converted,
                                     const ProjectSettingsBundle& bundle)
{
    Expected expected = {{"project ModelCode", std::to_string(model)},
                         {"alarm log ChannelCount", std::to_string(file.channels.size())},
                         {"alarm log AlarmTag1", WordAddress(file.addressEDevice, file.addressE)}};
    AddAlarmItems(file, expected);
    AddLoggingEntries(file, expected);
    std::vector<std::string> found;
    for (const ConvertedSettingsFields::Field& field : converted)
    {
        const auto value = expected.find(field.name);
        if (value == expected.end())
            continue;
        if (field.value != value->second)
            found.push_back("project file: " + field.name + " \"" + value->second + "\" / \"" + field.value + "\"");
        expected.erase(value);
    }
    for (const auto& [name, value] : expected)
        found.push_back("project file: " + name + " not in the converted settings");
    // The password is compared, never printed.
    char password[8];
    std::snprintf(password, sizeof password, "%04x", file.passwordWord);
    const auto& accounts = bundle.m_UserAccountSettings.m_PortAddresses;
    if (accounts.GetSize() == 0 || accounts[0]->Password() != password)
        found.push_back("project file: the operator's password is not the password word's");
    return found;
}
} // namespace ConvertedProjectFile230
