// The format-2.60 binary project file worker, which only reads: the 1400 fixed bytes, then the N alarm
// channels and their 16N alarm-bit message pairs, N the alarm settings' channel count. A file naming more
// than 64 channels, or whose length is not 1400 + 80N, is refused whole. Most of its blocks are format
// 2.70's in other places, so a read file becomes a 2.70 image whose conversion fills the settings; what
// 2.60 keeps otherwise (the header word, the model triple, no station block, three security groups) is
// set after it, and the project database gives the model's panel font. The two serial blocks are named
// as this format names them: the long one at 52 is serial port 1, whose line values the SERIAL1 port
// takes, the short one at 44 serial port 2; the port list then takes the values just read.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "CString.h"
#include "Format260/Files/ProjectFileBlocks260.h"

class CCrossRefRegistry;
class ProjectSettings;
class ProjectSettingsBundle;
class RecordPointerList;
struct FormatProfile;
struct SerializerSeries;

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

    // The port block as the parameter items of the settings' typed-value list, in list order (the
    // items that fit in its 32 bytes), when the list has entries; else its bytes stay raw. 0 when an
    // item fails to read.
    static int ReadPortBlock(const FixedPart& fixed, const RecordPointerList& entries,
                             ser270::CProjectDatFile& image);
    // The line values in the members of the port this format's block names: serial port 1 (the long
    // block) into SERIAL1's, serial port 2 (the short block) into SERIAL2's, where the format-2.70
    // conversion puts them the other way round.
    static void NameSerialPorts(ProjectSettings& settings);
    // Every port of the port list takes what the file gave its kind: the serial ports their line
    // values, the Ethernet port its three values, the O/I Link port its role and the system baud rate
    // when the system flag asks for it, the parallel port the printer function.
    static void UpdatePortList(ProjectSettings& settings);
    // The ports the serial link code assigns besides (a step some series' builds run after the port
    // list is brought in line): SERIAL1 serves as O/I Link slave at the system baud rate when the code
    // names a station (neither 0 nor "none"), SERIAL2 is the printer port, and the Ethernet port takes
    // the fourth network value too.
    static void AssignPortsByLinkCode(ProjectSettings& settings);

    // The device addresses the read file uses, in the file's order, each with the collector's current
    // position: address C when the option block says so, A and B, each logging entry's addresses of its
    // mode and flag, D, G and H by their flag bits, E and F, every alarm channel's, the message format's
    // and, with the startup script on, the project trigger's when its mode is a bit trigger. An address
    // of device 0 is none.
    void CollectAddresses(CCrossRefRegistry& collector, const SerializerSeries& series) const;

    FixedPart m_fixed;
    std::vector<AlarmChannel> m_channels;
    std::vector<AlarmBitPair> m_pairs;

protected:
    // A stored address's use at the collector's current position; one of device 0 is none.
    static void ForwardAddress(CCrossRefRegistry& collector, const TagRefSpec& stored, const SerializerSeries& series);
    // The file's bytes, or false for a file that does not open, is longer than mostBytes or fails to read.
    static bool ReadWhole(const CString& path, size_t mostBytes, std::string& bytes);
    // The channels and pairs that follow the fixed part at `at`, the channel count the fixed part's.
    void TakeChannels(const char* at, uint32_t channels);
};
} // namespace ser260
