// The format-2.60 binary project file worker, which only reads: the 1400 fixed bytes, then the N alarm
// channels and their 16N alarm-bit message pairs, N the alarm settings' channel count. A file naming more
// than 64 channels, or whose length is not 1400 + 80N, is refused whole. Most of its blocks are format
// 2.70's in other places, so a read file becomes a 2.70 image whose conversion fills the settings; what
// 2.60 keeps otherwise (the header word, the model triple, no station block, three security groups) is
// set after it, and the project database gives the model's panel font.
#pragma once
#include <cstdint>
#include <vector>

#include "CString.h"
#include "Format260/Files/ProjectFileBlocks260.h"

class ProjectSettingsBundle;
struct FormatProfile;

namespace ser270
{
class CProjectDatFile;
}

namespace ser260
{
class CProjectDatFile
{
public:
    static constexpr uint32_t FIXED_FILE_SIZE = sizeof(FixedPart);
    static constexpr uint32_t BYTES_A_CHANNEL = sizeof(AlarmChannel) + 16 * sizeof(AlarmBitPair);

    // The file whole: 1 read, 0 for a missing file, one of more than 64 channels or of another length
    // than its channels give (the worker then at its defaults).
    int ReadFile(const CString& path);
    // Request 1039's first half: the project file into the bundle; 0 for a missing or refused file,
    // the bundle then as it was.
    int ReadProjectFile(ProjectSettingsBundle* bundle, const FormatProfile& profile);

    // The read blocks as the format-2.70 image whose conversion they share.
    void To270Image(ser270::CProjectDatFile& image) const;
    // The codes this format keeps where format 2.70 knows fewer: a logging entry's codes and an alarm
    // channel's code through the swap map (0 and 1 exchanged, any other kept), its sampling method and
    // the alarm mode code as they stand.
    void KeepOwnCodes(ProjectSettingsBundle& bundle) const;

    FixedPart m_fixed;
    std::vector<AlarmChannel> m_channels;
    std::vector<AlarmBitPair> m_pairs;
};
} // namespace ser260
