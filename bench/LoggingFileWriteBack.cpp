/*
 * Edits a copy of a generated logging file's layout by a list of rules, giving what a write-back
 * is expected to hold. Each rule is split in two: its description in Rules() and its function in
 * kApply, joined only by their index. Expected walks both lists together, and the context supplies
 * what the first two functions need.
 */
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
        // An address without a text in the context gets an empty one, so the generated text does
        // not stay in either case.
        const auto found = context.addressTexts.find(number);
        file.texts.addressTexts[number] = found != context.addressTexts.end() ? found->second : std::string();
    }
}

void BitDeviceAddresses(golden410::LoggingFile& file, const Context& context)
{
    // One bit number serves the whole file, so only the device of its addresses is looked up;
    // other bit devices in the set change nothing.
    if (context.bitDevices.count(kLoggingDevice) != 0)
        file.texts.wordBit = 0;
}
void NoLoggingNumbers(golden410::LoggingFile& file, const Context&)
{
    for (golden410::LoggingEntry& entry : file.entries)
        entry.loggingNumber = 0;
}
// An editor's group code 2 comes back 1, which the 4.10 file stores as 0.
void NoGroupCodeTwo(golden410::LoggingFile& file, const Context&)
{
    for (uint8_t& code : file.storedGroupCodes)
        if (code == 2)
            code = 0;
}
// Must keep the order and length of Rules(): a row added or moved in one list alone would pair a
// function with another rule's conversionOnly flag. The two indexes below must follow too.
const Apply kApply[] = {&HeaderAddressTexts, &BitDeviceAddresses, &NoLoggingNumbers, &NoGroupCodeTwo};
constexpr size_t kLoggingNumbersRule = 2;
constexpr size_t kGroupCodeRule = 3;
} // namespace

namespace LoggingFileWriteBack
{
const std::vector<Rule>& Rules()
{
    // Built on the first call and kept until the program ends, so references to single rules stay
    // valid.
    static const std::vector<Rule> rules = {
        {"address texts of the headers",
         "a header's source and event texts are composed anew on every write, as the device manager of the "
         "open project formats the tag; the reader takes back only the logging number of a header",
         false},
        {"addresses of a bit device",
         "a device that counts in bits keeps no bit number: the device manager registers its addresses "
         "with bit 0",
         false},
        {"logging numbers",
         "no 4.70 file holds an entry's logging number (its header prints the slot's number for 0): a "
         "converted entry has the number 0, which a 4.10 header writes as it stands",
         true}, // kLoggingNumbersRule
        {"alarm group code 2",
         "the 4.70 file keeps an alarm group's code as an inverted switch, 0 or 1: a converted group of the "
         "code 2 has the code 1",
         true}, // kGroupCodeRule
    };
    return rules;
}

const Rule& LoggingNumbersRule()
{
    return Rules()[kLoggingNumbersRule];
}

const Rule& GroupCodeRule()
{
    return Rules()[kGroupCodeRule];
}

golden410::LoggingFile Expected(const golden410::LoggingFile& generated, const Context& context,
                                bool converted)
{
    golden410::LoggingFile file = generated;
    // Unconverted settings take rules 0 and 1 only; converted ones take all four.
    for (size_t i = 0; i < Rules().size(); ++i)
        if (converted || !Rules()[i].conversionOnly)
            kApply[i](file, context);
    return file;
}
} // namespace LoggingFileWriteBack
