// Whole format-4.10 part records as their layout tables give them, for the screens of a generated
// project: each with its type code, laid out as the first part of a base screen would hold it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace golden410
{
struct PartGolden
{
    int32_t typeCode;
    std::string bytes;
    // The device manager's text of the main address the record stores; empty when it stores none.
    std::string mainAddress = std::string();
};
} // namespace golden410
