// The address-number formats of the device-type definition files: for each format code its number,
// the radix shown to users, the allowed digits of the eight positions, the digit groups and which
// stepping operations it uses. One table serves every format; only "sR9" and "sDBWE" step by rules of
// their own.
#pragma once

#include <cstdint>

#include "DigitTable.h"

enum class FormatStepping
{
    Shared,        // the shared NextAddress, StepForward and PreviousAddress
    ForwardIsNext, // shared, with StepForward doing what NextAddress does
    SubRelay,      // "sR9": own NextAddress and PreviousAddress
    EvenDecimal,   // "sDBWE": own NextAddress, StepForward and PreviousAddress
};

struct FormatGroup
{
    DigitGroup group;
    uint32_t minimumDigits; // offered only when the device has at least this many digits
};

struct AddressFormatCode
{
    const char* code;
    int32_t number;
    int32_t radix;
    uint16_t masks[DigitTable::kPositions];
    FormatGroup groups[5]; // a start of -1 ends the list
    FormatStepping stepping;
};

// The entry of a code (compared ignoring case), or null for a code no format has.
const AddressFormatCode* FindAddressFormatCode(const char* code);
// The entry of a format number 1 to 26, or null.
const AddressFormatCode* AddressFormatCodeOf(int32_t number);
int AddressFormatCodeCount();
