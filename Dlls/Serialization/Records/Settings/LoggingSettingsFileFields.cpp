#include "Records/Settings/LoggingSettingsFileFields.h"

#include "Records/SideFileRecords/PaddedText.h"
#include "Records/PartBases/RecordCodes.h"

namespace
{
// Bits 0-3 of the data types 0 to 6.
const uint8_t kTypeBits[] = {0x02, 0x03, 0x0A, 0x0B, 0x01, 0x09, 0x0D};
constexpr int32_t kTypeCount = static_cast<int32_t>(sizeof kTypeBits);
constexpr uint8_t kTypeMask = 0x0F;
constexpr int32_t kMaxLowBits = 6;
} // namespace

void LoggingSettingsFileFields::WriteText(CArchive& ar, const CString& text)
{
    PaddedText::Store(ar, text);
}

void LoggingSettingsFileFields::ReadText(CArchive& ar, CString& text)
{
    text = PaddedText::Load(ar);
}

uint32_t LoggingSettingsFileFields::TextFieldSize(const CString& text)
{
    return PaddedText::StoredSize(text);
}

int32_t LoggingSettingsFileFields::LogFlagByteToInt(uint8_t stored)
{
    return stored <= 1 ? stored : -1;
}

uint8_t LoggingSettingsFileFields::LogFlagIsSet(int32_t flag)
{
    return flag == 1 ? 1 : 0;
}

uint8_t LoggingSettingsFileFields::LogCodeToByte(int32_t code)
{
    return code >= 0 && code <= 2 ? static_cast<uint8_t>(code) : 0;
}

int32_t LoggingSettingsFileFields::LogCodeFromByte(uint8_t stored)
{
    return stored <= 2 ? stored : 0;
}

uint8_t LoggingSettingsFileFields::LogInvertedFlagToByte(int32_t flag)
{
    return flag == 0 ? 1 : 0;
}

int32_t LoggingSettingsFileFields::LogInvertedFlagFromByte(uint8_t stored)
{
    return stored == 0 ? 1 : 0;
}

uint8_t LoggingSettingsFileFields::LogSelectorToByte(int32_t selector)
{
    return selector >= 0 && selector <= 2 ? static_cast<uint8_t>(selector + 1) : 0;
}

int32_t LoggingSettingsFileFields::LogSelectorFromByte(uint8_t stored)
{
    return stored >= 1 && stored <= 3 ? stored - 1 : -1;
}

void LoggingSettingsFileFields::SetLowBits(int32_t count, uint8_t& target)
{
    if (count >= 1 && count <= kMaxLowBits)
        target = static_cast<uint8_t>(target | ((1u << count) - 1));
}

int32_t LoggingSettingsFileFields::CountLowBits(uint8_t mask)
{
    for (int32_t count = 1; count <= kMaxLowBits; ++count)
        if (mask == (1u << count) - 1)
            return count;
    return 0;
}

uint8_t LoggingSettingsFileFields::EncodeTypeBits(int32_t code, int32_t flag)
{
    const uint8_t bits = code >= 0 && code < kTypeCount ? kTypeBits[code] : 0;
    return flag == 1 ? static_cast<uint8_t>(bits | kDisplayBit) : bits;
}

int32_t LoggingSettingsFileFields::DecodeTypeBits(uint8_t stored)
{
    for (int32_t type = 0; type < kTypeCount; ++type)
        if (kTypeBits[type] == (stored & kTypeMask))
            return type;
    return -1;
}

int LoggingSettingsFileFields::TestWordBit(const uint16_t& value, unsigned bit)
{
    return bit <= 15 && (value >> bit & 1u) != 0 ? 1 : 0;
}

int LoggingSettingsFileFields::TestDWordBit(const uint32_t& value, unsigned bit)
{
    return bit <= 31 && (value >> bit & 1u) != 0 ? 1 : 0;
}

void LoggingSettingsFileFields::SetDWordBit(uint32_t& value, unsigned bit, int32_t set)
{
    value = ::SetDWordBit(value, bit, set != 0);
}
