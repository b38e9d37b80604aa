// One knob or lever design set of the area-edited parts (the potentiometer's knobs, the selector
// switch's levers): its block with the area relative to the part's design offset, its two lists of
// design items and a trailer kept as it is.
#pragma once
#include <array>
#include <cstdint>

#include "CArchive.h"
#include "Records/PartBases/DesignItemList.h"
#include "Records/InputsAndDisplays/PotentioMeterBlocks.h"
#include "Records/Values/CByteTripleArrays.h"

class CPartFileRecord;
class PartsRecord;

struct PotentioKnobSet
{
    static constexpr uint32_t kBlockLength = 56; // and four bytes per design item

    // The block, both lists and the trailer; with secondListZeroed the second list is written as zeros.
    void Serialize(CArchive& ar, bool secondListZeroed = false);
    uint32_t StoredSize() const;
    // The set's area (rectMessage) relative to the design offset and its design (designMessage) from
    // the representation manager; more items than a list holds refuse the record.
    void FromEditor(const CPartFileRecord& record, PartsRecord& part,
                    const std::array<int32_t, 2>& designOffset, UINT rectMessage, UINT designMessage);
    // The design as the representation manager takes it back.
    CByteTripleArrays Design() const;

    PotentioKnobBlock m_Block;
    DesignItemList m_List1;
    DesignItemList m_List2;
    std::array<uint8_t, 24> m_Trailer = {};
};

// The area a representation manager message answers, both corners through a running model conversion.
RECT ScaledDesignArea(PartsRecord& part, UINT message);

// The body of an area-edited part from the representation manager: its area (the part's own rectangle
// when the manager holds no layout for it), whose corner is the design offset answered, by which the
// record's stored position moves, and its design; the second list takes
// its items only withSecondItems, else zeros. More items than a list holds refuse the record.
std::array<int32_t, 2> BodyFromEditor(CPartFileRecord& record, PartsRecord& part, PotentioBodyBlock& body,
                                      DesignItemList& list1, DesignItemList& list2, bool withSecondItems);
