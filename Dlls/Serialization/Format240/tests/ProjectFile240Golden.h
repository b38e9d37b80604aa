// The bytes of the format-2.40 binary project file, built from its layout table: the 2.30 file's
// blocks 1 to 10 (116 bytes), the three blocks this format adds, then the 2.30 file from its eleventh
// block on (golden230::ProjectFileBytes gives both parts).
#pragma once
#include <cstdint>
#include <string>

#include "ProjectFile230Golden.h"

namespace golden240
{
struct ProjectFileLayout
{
    static constexpr size_t kAddedBlocks = 116;  // block 11, the 56-byte block
    static constexpr size_t kNetwork = 172;      // block 12, the network interface block
    static constexpr size_t kEntries = 200;      // block 13, the interface entry block
    static constexpr size_t kAddedBytes = 116;   // 56 + 28 + 32
    static constexpr size_t kHeaderModel = 18;   // the three model identification bytes
};

struct AddedBlocks
{
    uint32_t extensionValue = 1; // the 56-byte block's first word, then 52 bytes of 0x5A
    std::string interfaceName = "eth1";
    uint32_t networkValues[3] = {0xC0A80001, 502, 0xFFFFFF00}; // at 8, 12 and 16
    std::string entries = std::string(32, '\0');                 // the 32-byte entry block
};

std::string ProjectFile(const golden230::ProjectFileBytes& file, const AddedBlocks& added = {});
// A 2.30 file's bytes with the added blocks after its tenth block.
std::string WithAddedBlocks(const std::string& blocks230, const AddedBlocks& added = {});
} // namespace golden240
