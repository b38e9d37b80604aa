// A part's design attributes as the part records and the representation manager exchange them: two
// counts, two 16-bit values and two arrays of three-byte items. The counts travel as given, even
// where they differ from the arrays' sizes.
#pragma once
#include <cstdint>

#include "Records/Values/ByteTripleArray.h"

class CByteTripleArrays
{
public:
    // construction
    CByteTripleArrays() = default;
    CByteTripleArrays(const CByteTripleArrays& source) { Assign(source); }
    virtual ~CByteTripleArrays();

    // operations
    virtual CByteTripleArrays& Assign(const CByteTripleArrays& source);

    // attributes
    uint8_t m_FirstCount = 0;
    uint8_t m_SecondCount = 0;
    uint16_t m_FirstValue = 0;
    uint16_t m_SecondValue = 0;
    ByteTripleArray m_FirstItems;
    ByteTripleArray m_SecondItems;
};
