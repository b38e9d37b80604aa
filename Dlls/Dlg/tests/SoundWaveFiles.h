// Small WAVE files for the sound manager's tests: the canonical 44-byte header with the given
// values, padded to the length the RIFF size declares (or cut short on request).
#pragma once
#include <cstdint>
#include <string>

struct WaveHeaderValues
{
    uint32_t riffSize = 36 + 100;
    std::string form = "WAVE";
    uint16_t format = 1;
    uint16_t channels = 1;
    uint32_t sampleRate = 44100;
    uint16_t bits = 16;
};

// The header and, unless a length is given, the bytes the RIFF size declares.
std::string WaveBytes(const WaveHeaderValues& values, size_t length = SIZE_MAX);
