#include "AddressFormatCodes.h"

#include <cstring>

namespace
{

constexpr uint16_t Digits(int low, int high)
{
    return static_cast<uint16_t>(((1u << (high + 1)) - 1) & ~((1u << low) - 1));
}
constexpr uint16_t Only(int value)
{
    return static_cast<uint16_t>(1u << value);
}

constexpr uint16_t B = Digits(0, 1);
constexpr uint16_t O = Digits(0, 7);
constexpr uint16_t D = Digits(0, 9);
constexpr uint16_t H = Digits(0, 15);
constexpr FormatGroup kEnd = {-1, 0, 0, 0, 0};

constexpr FormatGroup G(int start, int length, int minimum, int maximum, uint32_t minimumDigits = 0)
{
    return {start, length, minimum, maximum, minimumDigits};
}

// The definition files' format codes, by format number.
const AddressFormatCode kCodes[] = {
    {"2", 1, 10, {B, B, B, B, B, B, B, B}, {kEnd}, FormatStepping::Shared},
    {"8", 2, 8, {O, O, O, O, O, O, O, O}, {kEnd}, FormatStepping::Shared},
    {"10", 3, 10, {D, D, D, D, D, D, D, D}, {kEnd}, FormatStepping::Shared},
    {"16", 4, 16, {H, H, H, H, H, H, H, H}, {kEnd}, FormatStepping::Shared},
    // The fifth group is offered too; it finds every slot taken.
    {"32",
     5,
     10,
     {D, Digits(0, 3), D, Digits(0, 3), D, Digits(0, 3), D, Digits(0, 3)},
     {G(0, 2, 0, 0x31), G(2, 2, 0, 0x31), G(4, 2, 0, 0x31), G(6, 2, 0, 0x31), G(8, 2, 0, 0x31)},
     FormatStepping::Shared},
    {"i8", 6, 10, {O, D, D, D, D, D, D, D}, {kEnd}, FormatStepping::Shared},
    {"O16", 7, 10, {D, B, D, D, D, D, D, D}, {G(0, 2, 0, 0x15, 2), kEnd}, FormatStepping::Shared},
    {"w2", 8, 10, {B, D, D, D, D, D, D, H}, {kEnd}, FormatStepping::Shared},
    {"E8192",
     9,
     10,
     {D, D, D, Digits(0, 8), D, D, D, Digits(0, 8)},
     {G(0, 4, 0, 0x8191), G(4, 4, 0, 0x8191), kEnd},
     FormatStepping::Shared},
    {"hB96", 10, 16, {D, D, H, H, H, H, H, H}, {G(0, 2, 0, 0x95, 2), kEnd}, FormatStepping::Shared},
    {"hW8", 11, 16, {O, H, H, H, H, H, H, H}, {kEnd}, FormatStepping::Shared},
    {"fB16", 12, 16, {H, D, D, D, D, D, D, D}, {kEnd}, FormatStepping::Shared},
    {"yB64",
     13,
     10,
     {D, Digits(0, 10), D, B, O, H, H, H},
     {G(0, 2, 1, 0x64, 2), G(2, 2, 2, 0x16, 4), kEnd},
     FormatStepping::Shared},
    {"y1024", 14, 10, {D, D, D, B, O, O, O, O}, {G(0, 4, 1, 0x1024, 5), kEnd}, FormatStepping::Shared},
    {"sR9",
     15,
     16,
     {O, O, O, static_cast<uint16_t>(Only(0) | Only(1) | Only(9)), static_cast<uint16_t>(D | Only(14)), O, O,
      O},
     {kEnd},
     FormatStepping::SubRelay},
    {"sFR8", 16, 10, {O, O, O, O, O, B, O, H}, {kEnd}, FormatStepping::Shared},
    {"a8", 17, 10, {O, B, O, O, O, O, O, O}, {kEnd}, FormatStepping::Shared},
    {"aB",
     18,
     10,
     {D, B, D, D, Digits(0, 2), D, D, Digits(0, 2)},
     {G(0, 2, 0, 0x15), G(2, 3, 0, 0x255), G(5, 3, 0, 0x255), kEnd},
     FormatStepping::Shared},
    {"aW",
     19,
     10,
     {D, D, Digits(0, 2), D, D, Digits(0, 2), Only(0), Only(0)},
     {G(0, 3, 0, 0x255), G(3, 3, 0, 0x255), kEnd},
     FormatStepping::ForwardIsNext},
    {"aDW",
     20,
     10,
     {B, D, D, Digits(0, 2), D, D, Digits(0, 2), Only(0)},
     {G(1, 3, 0, 0x255), G(4, 3, 0, 0x255), kEnd},
     FormatStepping::Shared},
    {"y4096",
     21,
     10,
     {D, D, D, Digits(0, 4), O, O, O, O},
     {G(0, 4, 1, 0x4096, 5), kEnd},
     FormatStepping::Shared},
    {"y8192",
     22,
     10,
     {D, D, D, Digits(0, 8), O, O, O, O},
     {G(0, 4, 1, 0x8192, 5), kEnd},
     FormatStepping::Shared},
    {"sDBW",
     23,
     10,
     {D, D, Digits(0, 5), D, D, Digits(0, 2), D, D},
     {G(0, 3, 0, 0x511), G(3, 3, 0, 0x255), kEnd},
     FormatStepping::Shared},
    {"sDBWE",
     24,
     10,
     {D, D, D, D, O, D, D, Digits(0, 5)},
     {G(0, 5, 0, 0x65533), G(3, 3, 0, 0x513), kEnd},
     FormatStepping::EvenDecimal},
    {"aS",
     25,
     10,
     {D, Digits(0, 4), D, D, Digits(0, 2), D, D, Digits(0, 2)},
     {G(0, 2, 0, 0x40), G(2, 3, 0, 0x255), G(5, 3, 0, 0x255), kEnd},
     FormatStepping::ForwardIsNext},
    {"a41",
     26,
     10,
     {D, Digits(0, 4), D, D, D, D, D, D},
     {G(0, 2, 0, 0x40), G(2, 3, 0, 0x999), G(5, 3, 0, 0x999), kEnd},
     FormatStepping::ForwardIsNext},
};

} // namespace

const AddressFormatCodes kAddressFormatCodes = {kCodes, static_cast<int32_t>(sizeof(kCodes) / sizeof(kCodes[0]))};
// "aS" and "a41" come last.
const AddressFormatCodes kOlderAddressFormatCodes = {kCodes, kAddressFormatCodes.count - 2};

const AddressFormatCode* AddressFormatCodes::Find(const char* code) const
{
    if (code == nullptr)
        return nullptr;
    for (int32_t i = 0; i < count; ++i)
    {
        if (_stricmp(entries[i].code, code) == 0)
            return &entries[i];
    }
    return nullptr;
}

const AddressFormatCode* AddressFormatCodes::Of(int32_t number) const
{
    return number < 1 || number > count ? nullptr : &entries[number - 1];
}
