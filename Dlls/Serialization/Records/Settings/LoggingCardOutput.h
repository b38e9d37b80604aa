// The memory-card output that a logging group, the operation log and the alarm log share: the flags
// of the output record, four output addresses (stored in the order 1, 4, 2, 3), two signals with a
// bit width and the file-name pair. The settings records name these fields alike, so one template
// serves all three. A group always stores output addresses 1 to 3; the logs store each only when its
// file name or option is on.
#pragma once
#include <array>
#include <cstdint>

#include "Records/Settings/CLoggingSettingsCodec470.h"
#include "Records/Settings/LoggingSettingsSections.h"
#include "Records/Settings/LoggingTagAddress.h"

class LoggingCardOutput
{
public:
    static constexpr uint32_t kRecordSize = 68;

    struct Image
    {
        uint32_t& m_Size;
        uint8_t& m_FlagsA;
        uint8_t& m_FlagsB;
        std::array<UsedTagEntry, 4>& m_Addresses;
        std::array<TaggedAddress, 2>& m_Signals;
        TextPair& m_FileNames;
    };

    // The output of a logging group or of the operation log.
    static Image OfSection(LogSectionImage& image)
    {
        return {image.m_Output.m_Size,    image.m_Output.m_TextBits, image.m_Output.m_OptionBits,
                image.m_OutputAddresses, image.m_Signals,           image.m_FileNames};
    }

    // names: the stored file names, empty for one that is off.
    template <class Settings>
    static void Export(const Settings& s, Image image, bool allAddresses, const CString& name1, const CString& name2)
    {
        using LoggingTagAddress::AddressWhen;
        image.m_FlagsA = static_cast<uint8_t>(Bit(s.m_FileName1Enabled, 0) | Bit(s.m_FileName2Enabled, 1));
        image.m_FlagsB = static_cast<uint8_t>((image.m_FlagsB & 0x07) | Bit(s.m_OutputOption3, 3) |
                                              Bit(s.m_OutputOption2, 4) | Bit(s.m_OutputOption4, 5));
        image.m_Addresses[0] = AddressWhen(allAddresses ? 1 : s.m_FileName1Enabled, s.m_OutputTag1);
        image.m_Addresses[1] = AddressWhen(s.m_OutputOption4, s.m_OutputTag4);
        image.m_Addresses[2] = AddressWhen(allAddresses ? 1 : s.m_OutputOption2, s.m_OutputTag2);
        image.m_Addresses[3] = AddressWhen(allAddresses ? 1 : s.m_OutputOption3, s.m_OutputTag3);
        ExportSignal(s.m_Signal1Enabled, s.m_Signal1Tag, s.m_Signal1Width, image.m_Signals[0]);
        ExportSignal(s.m_Signal2Enabled, s.m_Signal2Tag, s.m_Signal2Width, image.m_Signals[1]);
        image.m_FileNames.SetTexts(name1, name2);
        image.m_Size = kRecordSize + image.m_FileNames.m_FirstSize + image.m_FileNames.m_SecondSize;
    }

    template <class Settings, class Texts>
    static void Import(Settings& s, const Image& image, bool allAddresses, const Texts& texts)
    {
        using LoggingTagAddress::GetTagIdOfAddress;
        s.m_FileName1Enabled = FlagOf(image.m_FlagsA, 0);
        s.m_FileName2Enabled = FlagOf(image.m_FlagsA, 1);
        s.m_OutputOption3 = FlagOf(image.m_FlagsB, 3);
        s.m_OutputOption2 = FlagOf(image.m_FlagsB, 4);
        s.m_OutputOption4 = FlagOf(image.m_FlagsB, 5);
        if (allAddresses || s.m_FileName1Enabled == 1)
            s.m_OutputTag1 = GetTagIdOfAddress(image.m_Addresses[0]);
        if (s.m_OutputOption4 == 1)
            s.m_OutputTag4 = GetTagIdOfAddress(image.m_Addresses[1]);
        if (allAddresses || s.m_OutputOption2 == 1)
            s.m_OutputTag2 = GetTagIdOfAddress(image.m_Addresses[2]);
        if (allAddresses || s.m_OutputOption3 == 1)
            s.m_OutputTag3 = GetTagIdOfAddress(image.m_Addresses[3]);
        ImportSignal(image.m_Signals[0], s.m_Signal1Enabled, s.m_Signal1Tag, s.m_Signal1Width);
        ImportSignal(image.m_Signals[1], s.m_Signal2Enabled, s.m_Signal2Tag, s.m_Signal2Width);
        if (s.m_FileName1Enabled == 1)
            s.m_FileName1 = texts.BeforeSuffix(image.m_FileNames.m_First);
        if (s.m_FileName2Enabled == 1)
            s.m_FileName2 = texts.BeforeSuffix(image.m_FileNames.m_Second);
    }

    static uint32_t Bit(uint32_t flag, int bit) { return flag == 1 ? 1u << bit : 0u; }
    static uint32_t FlagOf(uint32_t bits, int bit) { return (bits >> bit) & 1u; }

private:
    static void ExportSignal(uint32_t enabled, uint32_t tag, uint32_t width, TaggedAddress& signal)
    {
        signal = TaggedAddress();
        signal.m_Flag = enabled == 1 ? 1 : 0;
        signal.m_Address = LoggingTagAddress::AddressWhen(enabled, tag);
        CLoggingSettingsCodec470::WidthToMask(static_cast<int32_t>(width), signal.m_WidthMask);
    }

    static void ImportSignal(const TaggedAddress& signal, uint32_t& enabled, uint32_t& tag, uint32_t& width)
    {
        enabled = signal.m_Flag == 1 ? 1 : 0;
        if (enabled == 1)
            tag = LoggingTagAddress::GetTagIdOfAddress(signal.m_Address);
        width = static_cast<uint32_t>(CLoggingSettingsCodec470::MaskToWidth(signal.m_WidthMask));
    }
};
