// The format-2.30 binary project file worker, which only reads: the 1448 fixed bytes, then the N alarm
// channels and their 16N alarm-bit message pairs. A file naming more than 64 channels (more than the
// settings' 1024 alarm items), or whose length is not 1448 + 80N, is refused whole. The 2.60 file grew
// out of this one, so the read blocks are laid into the 2.60 worker's and converted by its steps; what
// 2.30 reads otherwise comes after: serial port 2 always at 9600 baud, 8 data bits and parity code 0,
// the identity block's name code and long project name, the fifteen security groups of the later
// conversion and the operator whose password is the general options' password word. Of the option code
// block only its byte 1 has a settings member (serial port 2's byte 5 of the later files).
// The password word goes to the operator account alone: it is never traced.
#pragma once
#include "Format230/Files/ProjectFileBlocks230.h"
#include "Format260/Files/CProjectDatFile.h"

#include <string>

struct OlderBinaryFileSettings;

namespace ser230
{
class CProjectDatFile : public ser260::CProjectDatFile
{
public:
    static constexpr uint32_t FIXED_FILE_SIZE = sizeof(FixedPart);

    CProjectDatFile() = default;
    CProjectDatFile(const CProjectDatFile&) = default;
    CProjectDatFile& operator=(const CProjectDatFile&) = default;
    virtual ~CProjectDatFile() = default;

    // The file whole into m_fixed230 and the 2.60 blocks: 1 read; 0 for a missing file, one of more
    // than 64 channels or of another length than its channels give (the worker then at its defaults).
    int ReadFile(const CString& path);
    // The same over the file's bytes.
    int ReadBytes(const std::string& bytes);
    // Request 1039's first half: the project file into the bundle, then the ports the serial link code
    // assigns where the series' builds do so; 0 for a missing or refused file, the bundle then as it was.
    int ReadProjectFile(ProjectSettingsBundle* bundle, const FormatProfile& profile);
    // The read blocks (m_fixed230, m_fixed and the channels) into the bundle: the 2.60 conversion, then
    // what this format reads otherwise.
    void ToSettings(ProjectSettingsBundle& bundle, const FormatProfile& profile);

    // The uses the read file makes, in the file's order, each at the collector's current position:
    // address C when block 11 says it is used, A and B, each logging entry's address at 4 and, when
    // its byte 1 is not 0, the one at 12, E and F, every alarm channel's address, then the message of
    // every alarm-bit message pair (its first value). An address of device 0 is none.
    void CollectUses(CCrossRefRegistry& collector, const SerializerSeries& series) const;

    // The read 2.30 blocks as the 2.60 blocks of the same meaning; a 2.60 block this format has not
    // holds zeros, and one value the 2.60 conversion takes that 2.30 does not is cleared.
    static ser260::FixedPart To260Blocks(const FixedPart& fixed);

    FixedPart m_fixed230;

protected:
    // The port list after the read values: the 2.60 rule; format 2.00 gives its own.
    virtual void CompletePortList(ProjectSettings& settings) const;
    // The blocks a later format's file adds, given to the 2.70 image before it is converted; this
    // format's file has none, so the image keeps its fresh ones.
    virtual void CompleteImage(ser270::CProjectDatFile&) {}

private:
    // What this format reads that the 2.60 conversion does not give.
    void OwnValuesToSettings(ProjectSettings& settings) const;
    // The option code block, which no later format keeps a word for.
    void OptionCodesToSettings(OlderBinaryFileSettings& older) const;
};
} // namespace ser230
