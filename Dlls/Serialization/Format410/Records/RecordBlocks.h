// The fixed blocks of the format-4.10 part records by their names in the format: the stored device
// address, the 12-byte head of the display and command parts, the 8-byte head of the buttons and the
// 24-byte part index entry are the landed blocks of the same bytes; the 8-byte head that opens every
// kind part is declared here once for all kinds. Each is the packed memory image written and read.
#pragma once
#include <cstdint>

#include "CString.h"
#include "Format410/Records/CPartFileRecord.h"
#include "Records/ButtonsAndCommands/ButtonRecordBlocks.h"
#include "Records/Devices/UsedTagEntry.h"
#include "Records/PartBases/PartFamilyHeader.h"
#include "Records/PartBases/PartRecordBlocks.h"

namespace ser410
{
// device, station, bit (255 the whole word), 0, the 32-bit address; a new one names no address
using TagRefSpec = UsedTagEntry;
// 12, 2 (display and command parts), the part number, two reserved words
using ObjectHeadBlock = PartFamilyHeader;
// 8 + the stored name and comment, 7 (buttons), the button number, 0, 10
using ButtonHeadBlock = ButtonBlock;
// the part's half and its kind part's half, 12 bytes each
using PartIndexEntry = ObjectIndexEntry;

#pragma pack(push, 1)

// The head of a kind part: the bytes from its start to its first section behind the texts that follow
// it, the stored part code, the kind's own number, the part's flag word, and 10.
struct KindHeadBlock
{
    uint8_t m_SectionLength = 0;
    uint8_t m_PartCode = 0;
    uint16_t m_KindNumber = 0;
    uint16_t m_FlagWord = 0;
    uint16_t m_Constant = 10;
};

#pragma pack(pop)

static_assert(sizeof(KindHeadBlock) == 8, "a kind head is 8 bytes");

// The flag word of an editor flag: 1 stays 1, anything else is 0.
inline uint16_t FlagWordOf(int32_t editorFlag)
{
    return editorFlag == 1 ? 1 : 0;
}

// The section length of a kind head followed by the two texts. Texts whose stored sizes make it
// exceed the one byte it has are refused with the part's name (CArchiveException), never wrapped.
inline uint8_t KindSectionLength(const CPartFileRecord& part, const CString& first, const CString& second)
{
    return part.StoredBlockLength(sizeof(KindHeadBlock) + CPartFileRecord::PaddedSize(first) +
                                  CPartFileRecord::PaddedSize(second));
}
} // namespace ser410
