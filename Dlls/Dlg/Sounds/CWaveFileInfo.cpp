/*
 * Reads a WAVE header by seeking to fixed offsets and copying each value into its member, all
 * within the path constructor; the getters and GetInformation then work on what was stored. Each
 * group of values has its own seek, so one that cannot be read does not keep the next from being
 * tried.
 */
#include "Sounds/CWaveFileInfo.h"

#include <cstdio>
#include <cstring>

namespace
{
constexpr size_t kLongestPath = 259;
constexpr long kRiffSizeOffset = 4;
constexpr long kFormatTagOffset = 8;
constexpr long kFormatChunkOffset = 16;
constexpr long kDataSizeOffset = 40;

// Little-endian values at the file's position; false once the file ends.
template <class T> bool ReadValue(FILE* file, T& value)
{
    unsigned char bytes[sizeof(T)] = {};
    if (fread(bytes, 1, sizeof bytes, file) != sizeof bytes)
        return false;
    uint32_t word = 0;
    // The last byte is the highest, so the loop runs backwards: 44 AC 00 00 becomes 0xAC44, which
    // is 44100. T may have at most four bytes, the width of word.
    for (size_t index = sizeof bytes; index > 0; --index)
        word = (word << 8) | bytes[index - 1];
    value = static_cast<T>(word);
    return true;
}
} // namespace

CWaveFileInfo::CWaveFileInfo(LPCSTR path)
{
    const size_t length = path != nullptr ? strnlen(path, kLongestPath) : 0;
    m_path = CString(path != nullptr ? path : "", static_cast<int>(length));
    Read();
}

void CWaveFileInfo::Read()
{
    FILE* file = fopen(m_path, "rb");
    if (file == nullptr)
        return;
    if (fseek(file, kRiffSizeOffset, SEEK_SET) == 0 && ReadValue(file, m_riffSize))
        m_fileSize = m_riffSize + 8;
    char tag[5] = {};
    if (fseek(file, kFormatTagOffset, SEEK_SET) == 0 && fread(tag, 1, 4, file) == 4)
        m_formatTag = tag;
    // These fields lie back to back, so one seek serves them all; the chain stops at the first
    // short read and the later members keep 0.
    if (fseek(file, kFormatChunkOffset, SEEK_SET) == 0)
        ReadValue(file, m_formatChunkSize) && ReadValue(file, m_audioFormat) && ReadValue(file, m_channels) &&
            ReadValue(file, m_sampleRate) && ReadValue(file, m_byteRate) && ReadValue(file, m_blockAlign) &&
            ReadValue(file, m_bitsPerSample);
    if (fseek(file, kDataSizeOffset, SEEK_SET) == 0)
        ReadValue(file, m_dataSize);
    fclose(file);
}

CString CWaveFileInfo::GetInformation() const
{
    CString text;
    text.Format(
        " Format: %d\n Channels: %d\n SampleRate: %d\n ByteRate: %d\n BlockAlign: %d\n BitsPerSample: %d\n"
        " DataSize: %d\n",
        m_audioFormat, m_channels, m_sampleRate, m_byteRate, m_blockAlign, m_bitsPerSample, m_dataSize);
    return text;
}
