/*
 * Splices three blocks into finished 2.30 bytes at offset 116, copying both sides unchanged.
 */
#include "ProjectFile240Golden.h"

#include "ExpectedBytes.h"

namespace golden240
{
std::string ProjectFile(const golden230::ProjectFileBytes& file, const AddedBlocks& added)
{
    return WithAddedBlocks(golden230::ProjectFile(file), added);
}

std::string WithAddedBlocks(const std::string& blocks230, const AddedBlocks& added)
{
    ExpectedBytes bytes;
    bytes.Raw(blocks230.substr(0, ProjectFileLayout::kAddedBlocks));
    bytes.U32(added.extensionValue).Raw(std::string(52, '\x5A'));                   // 11
    // Nothing pads the name: under four characters, it would shift every later block.
    bytes.Raw(added.interfaceName.substr(0, 4)).U32(0x33333333);                    // 12: name, 4 unread
    bytes.U32(added.networkValues[0]).U32(added.networkValues[1]).U32(added.networkValues[2]);
    bytes.Raw(std::string(8, '\x33'));
    // Goes in at its own length: 34 bytes move block 14 from 232 to 234.
    bytes.Raw(added.entries);                                                       // 13
    // Throws std::out_of_range if blocks230 is under 116 bytes.
    bytes.Raw(blocks230.substr(ProjectFileLayout::kAddedBlocks));                   // 14 on
    return bytes.Bytes();
}
} // namespace golden240
