// A usage line of the data files: where a group, script or tag is used, as the screen-kind code, the
// screen number, two further numbers, the object number and the part name. The code is 1 for a base
// screen, 7 for a popup screen and 0 for anything else.
#pragma once
#include <array>
#include <cstdint>

#include "CString.h"

struct UsageFields
{
    int32_t m_ScreenKind = -1;
    std::array<uint32_t, 4> m_Numbers = {}; // screen number, two further numbers, object number
    CString m_PartName;
};

class IndexedTextRecord;

class UsageLine
{
public:
    // The use of a usage list: kind, the four numbers and the part name.
    static UsageFields FieldsOf(const IndexedTextRecord& use);
    static void Fill(const UsageFields& usage, IndexedTextRecord& use);
    static uint32_t EncodeScreenKind(int32_t screenKind);
    static int32_t DecodeScreenKind(uint32_t code);
    // "%d,%d,%d,%d,%d,%s": every number signed, the part name last.
    static CString Format(const UsageFields& usage);
    // The fields the line holds; those it lacks keep their values. The part name is everything after
    // the fifth comma, commas and blanks included.
    static void Parse(const CString& line, UsageFields& usage);
};
