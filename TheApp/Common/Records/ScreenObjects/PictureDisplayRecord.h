// The record of the picture display part: words and the numbers of the pictures it shows.
#pragma once

#include <array>
#include <cstdint>

#include "CDWordArray.h"
#include "Records/ScreenObjects/PartsRecord.h"

#pragma pack(push, 1)

class PictureDisplayRecord : public PartsRecord
{
public:
    // construction
    PictureDisplayRecord();
    PictureDisplayRecord(const PictureDisplayRecord& source) = default;
    PictureDisplayRecord& operator=(const PictureDisplayRecord& source) = default;
    ~PictureDisplayRecord() override;

    // operations
    virtual PictureDisplayRecord& CopyFrom(const PictureDisplayRecord& source);

    // The printed report's names of the picture display's fields; the 3128 address is the kind's main
    // address.
    uint32_t& Value6203() { return m_field1[0]; }
    uint32_t& Flag3173() { return m_field1[1]; }
    uint32_t& Mode6204() { return m_field1[2]; }
    uint32_t& Mode6207() { return m_field1[3]; }
    uint32_t& Address6205() { return m_field1[4]; }
    uint32_t& Address6206() { return m_field1[5]; }
    uint32_t& Address6209() { return m_field1[6]; }
    uint32_t& Address6208() { return m_field2[0]; }

    // The names the screen files give the same fields: the two address pairs with their flags, how
    // the picture is switched (0 and 1 by the common address, 2 by the interval), the display option
    // (1 or 2), the display flag and the picture flag of the stored entries.
    uint32_t& FirstPairFlag() { return m_field1[0]; }
    uint32_t& SecondPairFlag() { return m_field1[1]; }
    uint32_t& ExtraAddress(int index) { return m_field1[2 + index]; } // 0 to 3
    uint32_t& SwitchingMode() { return m_field2[0]; }
    uint32_t& Interval() { return m_field2[1]; }
    uint32_t& DisplayOption() { return m_PlayOnce; }
    // As the animation preview reads them: the frame interval in 100 ms, play once (1) or repeat.
    uint32_t& FrameInterval() { return m_field2[1]; }
    uint32_t& PlayOnce() { return m_PlayOnce; }
    uint32_t& DisplayFlag() { return m_DisplayFlag; }

    // attributes
    std::array<uint32_t, 7> m_field1 = {};
    std::array<uint32_t, 2> m_field2 = {};
    uint32_t m_PlayOnce = 2;
    uint32_t m_DisplayFlag = 0;
    CDWordArray m_PictureNumbers;
    uint32_t m_PictureFlag = 0;
    // Bit 0 of the frame options the screen files of the series that keep it store (1: set, as a new
    // part and every other file has it); the Rask View page edits it as its view flag (check 5120).
    uint32_t m_FrameOption = 1;
};

#pragma pack(pop)

static_assert(sizeof(PictureDisplayRecord) == sizeof(PartsRecord) + 11 * 4 + sizeof(CDWordArray) + 2 * 4,
              "PictureDisplayRecord layout");
