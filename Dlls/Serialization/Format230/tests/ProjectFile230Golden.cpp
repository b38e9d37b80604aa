#include "ProjectFile230Golden.h"

#include "ExpectedBytes.h"

namespace golden230
{
std::string ProjectFile(const golden260::HeaderBytes& header, const std::vector<AlarmChannel>& channels,
                        uint16_t passwordWord)
{
    using Layout = ProjectFileLayout;
    std::string file = golden260::Header(header);
    file.resize(Layout::kChannels, '\0');
    golden260::Put<uint16_t>(file, 0, static_cast<uint16_t>(Layout::kChannels)); // the header word
    golden260::Put<uint16_t>(file, Layout::kOptions + 4, passwordWord);
    golden260::Put<uint8_t>(file, Layout::kAlarmSettings, static_cast<uint8_t>(channels.size()));
    for (const AlarmChannel& channel : channels)
    {
        ExpectedBytes bytes;
        bytes.U16(channel.firstMask).U16(channel.secondMask).U8(channel.code).U8(0).U8(0).U8(0);
        bytes.U8(1).U8(0).U8(255).U8(0).U32(channel.address);
        file += bytes.Bytes();
    }
    for (size_t k = 0; k < 16 * channels.size(); ++k)
        file += ExpectedBytes().U16(static_cast<uint16_t>(k + 1)).U16(0).Bytes();
    return file;
}
} // namespace golden230
