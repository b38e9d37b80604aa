// The address-number formats of the device-type definition files: for each format code its number,
// the radix shown to users, the allowed digits of the eight nibble positions, the digit groups (each
// offered from a digit count on) and which stepping operations it uses. One table of values serves
// every format and every series; only "sR9" and "sDBWE" step by operations of their own.
#pragma once

#include <cstdint>

enum class FormatStepping
{
    Shared,        // the shared NextAddress, StepForward and PreviousAddress
    ForwardIsNext, // shared, with StepForward doing what NextAddress does
    SubRelay,      // "sR9": own NextAddress and PreviousAddress
    EvenDecimal,   // "sDBWE": own NextAddress, StepForward and PreviousAddress
};

// Positions that count together between a minimum and a maximum nibble value.
struct FormatGroup
{
    int32_t start; // -1 ends a code's list
    int32_t length;
    int32_t minimum;
    int32_t maximum;
    uint32_t minimumDigits; // offered only when the device has at least this many digits
};

struct AddressFormatCode
{
    static constexpr int kPositions = 8;
    static constexpr int kGroups = 5;

    const char* code;
    int32_t number;
    int32_t radix;
    uint16_t masks[kPositions];
    FormatGroup groups[kGroups];
    FormatStepping stepping;
};

struct AddressFormatCodes
{
    const AddressFormatCode* entries;
    int32_t count;

    // The entry of a code (compared ignoring case), or null for a code no format has.
    const AddressFormatCode* Find(const char* code) const;
    // The entry of a format number 1 to count, or null.
    const AddressFormatCode* Of(int32_t number) const;
};

// The 26 format codes of the definition files.
extern const AddressFormatCodes kAddressFormatCodes;
// The 24 of the older series' builds: all but "aS" and "a41".
extern const AddressFormatCodes kOlderAddressFormatCodes;
