// The head of a format-2.30 button record over the 2.60 button of its kind: the same lead block, block A
// (the frame block), the operation's device address, block C (the state block) and its two design lists,
// then a 24-byte settings block where 2.60 keeps its 32-byte block D, the two button texts, a word, and
// the label block (Format230/Records/LabelBlock230.h) in the condition's place. The settings block holds
// the two colours (bytes 0 and 1), the font pair (11 and 12), the font code (13) and the two bytes sent
// with the font (14 and 15) at block D's places, so the 2.60 conversion reads them; 2.30 stores no
// alignment, text source or message numbers: the text modes are the fixed 5 and 8 (both ways centred).
// The design lists are applied whatever block C's byte 8 holds. The bodies after the head are the
// 2.60 kinds'. Only read.
#pragma once
#include <array>
#include <cstdint>
#include <cstring>

#include "Format230/Records/LabelBlock230.h"
#include "Records/ButtonsAndCommands/ButtonRecordBlocks.h"

namespace ser230
{
template <class Base260> class CButton230FileRecord : public Base260
{
public:
    static constexpr uint32_t kSettingsSize = 24;
    static constexpr uint32_t kSettingsAtBlockD = 16; // bytes 0 to 15 mean what block D's mean
    static constexpr uint8_t kCentredBothWays = 0x99; // block D's text flags of the modes 5 and 8
    static constexpr uint8_t kListsApplied = 0;

    std::array<uint8_t, kSettingsSize - kSettingsAtBlockD> m_KeptSettings = {}; // carried
    uint8_t m_KeptStateByte = 0; // block C's byte 8, carried

protected:
    void ReadButtonHead(CArchive& ar) override
    {
        this->ReadButtonFrame(ar);
        m_KeptStateByte = this->m_Design260.m_ListsFlag;
        this->m_Design260.m_ListsFlag = kListsApplied;
        std::array<uint8_t, kSettingsSize> settings;
        ar.ReadExact(settings.data(), kSettingsSize);
        SettingsIntoBlockD(settings);
        this->ReadButtonTexts(ar);
        ReadLabelBlock(ar, this->m_Condition, this->GetKindCode(),
                       this->Profile().recordFields.conditionKindsAsStored);
        this->m_Condition.IntoPart(*this);
        this->MirrorDesign();
    }

    uint32_t ButtonHeadSize() const override
    {
        return Base260::ButtonHeadSize() - static_cast<uint32_t>(sizeof(ButtonLabelBlock)) + kSettingsSize;
    }

private:
    void SettingsIntoBlockD(const std::array<uint8_t, kSettingsSize>& settings)
    {
        ButtonLabelBlock labels;
        static_assert(sizeof labels > kSettingsAtBlockD, "block D is the longer block");
        std::memcpy(static_cast<void*>(&labels), settings.data(), kSettingsAtBlockD);
        std::memcpy(m_KeptSettings.data(), settings.data() + kSettingsAtBlockD, m_KeptSettings.size());
        labels.m_AlignmentBits = kCentredBothWays;
        this->m_ButtonLabelBlock = labels;
    }
};
} // namespace ser230
