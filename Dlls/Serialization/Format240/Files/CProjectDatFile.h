// The format-2.40 binary project file worker, which only reads: the 2.30 file with three blocks after
// its tenth (at 116): a 56-byte block the worker holds unconverted, the network interface block
// (its name, then three 32-bit values at 8, 12 and 16) and the interface entry block. The entry block
// holds one value a listed interface item, in the list's order while fewer than 32 bytes are read, an
// item that starts below 32 read whole (the 2.70 parameter items), then raw bytes up to 32; without
// listed items it is 32 raw bytes. What follows
// is the 2.30 file from its eleventh block on, so the blocks around the three are read by the 2.30
// worker; the conversion differs in three places: serial port 2's codes as stored, the alarm bit
// table's size as stored, and the three blocks handed to the 2.70 image, whose conversion takes the
// network values, the entries and, on a panel of version 5, 23, 2, the first station's address.
#pragma once
#include <string>

#include "Format230/Files/CProjectDatFile.h"
#include "Format270/Files/ProjectFileBlocks270.h"
#include "Records/Settings/CParamItemBlock.h"

class RecordPointerList;

namespace ser240
{
class CProjectDatFile : public ser230::CProjectDatFile
{
public:
    // Where the three blocks stand and what they add to the 2.30 file at the least.
    static constexpr uint32_t kAddedBlocksAt = 116;
    static constexpr uint32_t kAddedBytes = sizeof(ser270::ExtensionBlock) + sizeof(ser270::NetworkBlock) +
                                            CParamItemBlock::kBlockSize;

    // The file read with no listed interface items (the usage update's).
    int ReadFile(const CString& path);
    // The file whole, its entry block read for the listed items: 1 read; 0 for a missing file, one cut
    // short, grown or refused by the 2.30 reader (the worker then at its defaults).
    int ReadFile(const CString& path, const RecordPointerList& items);
    // Request 1039's first half: the project file into the bundle, read for its listed interface items;
    // 0 for a missing or refused file, the bundle then as it was.
    int ReadProjectFile(ProjectSettingsBundle* bundle, const FormatProfile& profile);

    ser270::ExtensionBlock m_extension;
    ser270::NetworkBlock m_network;
    ser270::ExpansionArea m_rawEntries;
    CParamItemBlock m_entries;
    bool m_usesEntries = false;

protected:
    void CompleteImage(ser270::CProjectDatFile& image) override;

private:
    // The file's bytes without the three blocks, which are taken into the worker: false for a file
    // that ends inside them or whose entries do not read.
    bool TakeAddedBlocks(const std::string& bytes, std::string& without);
    // The values this format converts as stored where 2.30 gives fixed ones.
    void KeepStoredValues();
};
} // namespace ser240
