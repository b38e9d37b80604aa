// The library design a 4.50 file holds for a new part. The older editor stores the number of the design
// its part has (the representation manager's answer for it), and a new part takes its kind's first
// design and that design's size; the records' fresh blocks hold 0, a number no library holds, and no
// size. The designs' colour lists stay empty (the records' own colours stand), but for the meter and the
// inputs, which the older editor stores with the lists the representation manager gives for the design:
// without them the design's default colours would stand in for the part's own.
#pragma once
#include <cstddef>
#include <cstdint>

class CByteTripleArrays;
class CPartFileRecord;
class CRecordFactory;

namespace golden450
{
// The first design of the installation's numeric display library.
constexpr uint16_t kFirstNumDisplayDesign = 1;

// A kind that has a design library, its library's first design, the size a new part takes from that
// design (0 by 0 where the record keeps a field of its own or the design's extent is its layout's) and
// where its record stores them.
struct NewPartDesign
{
    int32_t typeCode;
    uint16_t firstDesign;
    uint16_t width;
    uint16_t height;
    void (*store)(CPartFileRecord& record, const NewPartDesign& design);
};

// Every kind of the 4.50 screens that has a design library, the same in the Seva and Rask builds (their
// view-design tables name the same libraries).
const NewPartDesign* NewPartDesigns();
size_t NewPartDesignCount();

// The record given its kind's first design; a kind without a design library is left as it is, and so
// is the multi lamp, whose single state without a design draws in its kind's first design.
void TakeFirstDesign(CPartFileRecord& record);

// The colour lists a meter's, numeric input's or character input's record keeps beside its design, set
// from the lists given; another kind is left as it is.
void TakeDesignLists(CPartFileRecord& record, const CByteTripleArrays& lists);
// The record given its kind's first design and, for a meter or an input, the colour lists the older
// editor stores beside it: those the representation manager in its slot gives for a new part of the
// kind made by the records' table (none where it gives none).
void TakeNewPartDesign(CPartFileRecord& record, const CRecordFactory& records);
} // namespace golden450
