#include "LoggingFileWriteBack.h"

namespace
{
constexpr uint8_t kLoggingDevice = 1; // the device of the generated file's addresses

using Context = LoggingFileWriteBack::Context;
using Apply = void (*)(golden410::LoggingFile& file, const Context& context);

void HeaderAddressTexts(golden410::LoggingFile& file, const Context& context)
{
    for (uint32_t number : golden410::HeaderAddresses(file))
    {
        const auto found = context.addressTexts.find(number);
        file.texts.addressTexts[number] = found != context.addressTexts.end() ? found->second : std::string();
    }
}

void BitDeviceAddresses(golden410::LoggingFile& file, const Context& context)
{
    if (context.bitDevices.count(kLoggingDevice) != 0)
        file.texts.wordBit = 0;
}
const Apply kApply[] = {&HeaderAddressTexts, &BitDeviceAddresses};
} // namespace

namespace LoggingFileWriteBack
{
const std::vector<Rule>& Rules()
{
    static const std::vector<Rule> rules = {
        {"address texts of the headers",
         "a header's source and event texts are composed anew on every write, as the device manager of the "
         "open project formats the tag; the reader takes back only the logging number of a header"},
        {"addresses of a bit device",
         "a device that counts in bits keeps no bit number: the device manager registers its addresses "
         "with bit 0"},
    };
    return rules;
}

golden410::LoggingFile Expected(const golden410::LoggingFile& generated, const Context& context)
{
    golden410::LoggingFile file = generated;
    for (Apply apply : kApply)
        apply(file, context);
    return file;
}
} // namespace LoggingFileWriteBack
