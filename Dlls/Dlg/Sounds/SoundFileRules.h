// What a sound file of the project's sound library must be: a RIFF WAVE file of 16-bit PCM, one or two
// channels, 8 to 44.1 kHz, at most 512 KB as its header declares, under a name of at most 120 bytes;
// and what a name handed in from outside may be: a plain file name of the library folder.
#pragma once
#include <cstdint>

#include "CString.h"

class CWaveFileInfo;

class SoundFileRules
{
public:
    static constexpr int kHighestNumber = 1024;
    static constexpr int kLongestName = 120;
    static constexpr uint32_t kLargestSize = 0x80000;

    enum WaveProblem
    {
        WaveAccepted,
        WaveNotWave,  // the form type is not "WAVE": an unreadable or truncated file too
        WaveTooLarge, // the declared size is above kLargestSize
        WaveBadFormat // not 16-bit PCM, one or two channels, 8 to 44.1 kHz
    };
    // The checks in the order they are made: form type, then size, then format.
    static WaveProblem CheckHeader(const CWaveFileInfo& header);
    static bool IsNameTooLong(const CString& name) { return name.GetLength() > kLongestName; }
    // A name shortened by whole characters (a double-byte character is never split) to 116 bytes at
    // most, then ".wav" appended.
    static CString ShortenedName(const CString& name);
    // Not empty, and no "\", "/", ":" or "..": it stays inside the folder it is joined to.
    static bool IsPlainName(const CString& name);
    static bool IsValidNumber(int number) { return number >= 1 && number <= kHighestNumber; }
};
