/*
 * Writes the header fields in little-endian order, deriving byte rate, block size and data size
 * from the given values, then cuts or zero-fills the result.
 */
#include "SoundWaveFiles.h"

namespace
{
void Put(std::string& bytes, uint32_t value, int width)
{
    // Lowest byte first: 0x1234 with width 2 gives 34 12.
    for (int index = 0; index < width; ++index)
        bytes.push_back(static_cast<char>((value >> (8 * index)) & 0xFF));
}
} // namespace

std::string WaveBytes(const WaveHeaderValues& values, size_t length)
{
    std::string bytes = "RIFF";
    Put(bytes, values.riffSize, 4);
    bytes += values.form.substr(0, 4);
    bytes += "fmt ";
    Put(bytes, 16, 4);
    Put(bytes, values.format, 2);
    Put(bytes, values.channels, 2);
    Put(bytes, values.sampleRate, 4);
    Put(bytes, values.sampleRate * values.channels * values.bits / 8, 4);
    Put(bytes, values.channels * values.bits / 8, 2);
    Put(bytes, values.bits, 2);
    bytes += "data";
    Put(bytes, values.riffSize > 36 ? values.riffSize - 36 : 0, 4);
    const size_t declared = static_cast<size_t>(values.riffSize) + 8;
    // With riffSize 136 the file has 144 bytes; from 16 MiB declared, only the header is returned.
    const size_t wanted = length != SIZE_MAX ? length : (declared < (1u << 24) ? declared : bytes.size());
    bytes.resize(wanted, '\0');
    return bytes;
}
