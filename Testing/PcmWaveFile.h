// The bytes of a short 16-bit mono PCM WAVE file, for the tests that add a sound to a sound library as
// a user adds a file.
#pragma once
#include <cstdint>
#include <string>

inline std::string PcmWaveFile()
{
    const uint32_t samples = 64;
    const uint32_t dataSize = samples * 2;
    std::string bytes = "RIFF";
    const auto put = [&](uint32_t value, int size)
    {
        for (int i = 0; i < size; ++i)
            bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    put(36 + dataSize, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2);     // PCM
    put(1, 2);     // mono
    put(8000, 4);  // samples a second
    put(16000, 4); // bytes a second
    put(2, 2);     // block
    put(16, 2);    // bits a sample
    bytes += "data";
    put(dataSize, 4);
    for (uint32_t i = 0; i < samples; ++i)
        put(i % 2 == 0 ? 0x1000 : 0xF000, 2);
    return bytes;
}
