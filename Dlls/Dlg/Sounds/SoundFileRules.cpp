#include "Sounds/SoundFileRules.h"

#include <windows.h>

#include "Sounds/CWaveFileInfo.h"

namespace
{
constexpr int kShortenedStem = 116;
constexpr uint32_t kLowestRate = 8000;
constexpr uint32_t kHighestRate = 44100; // the rate's whole kHz, compared as 44.1
} // namespace

SoundFileRules::WaveProblem SoundFileRules::CheckHeader(const CWaveFileInfo& header)
{
    if (header.GetFormatTag().CompareNoCase("WAVE") != 0)
        return WaveNotWave;
    // Counted wide: a chunk size near 4 GB must not wrap to a small file.
    if (static_cast<uint64_t>(header.GetRiffSize()) + 8 > kLargestSize)
        return WaveTooLarge;
    // Whole kHz: 7999 Hz is 7, refused; 44999 Hz is 44, kept; 48000 Hz is 48, refused.
    const uint32_t kiloHertz = header.GetSampleRate() / 1000;
    const bool rateFits = kiloHertz >= kLowestRate / 1000 && kiloHertz * 1000 <= kHighestRate;
    const int channels = header.GetChannels();
    if (header.GetAudioFormat() != 1 || (channels != 1 && channels != 2) || !rateFits ||
        header.GetBitsPerSample() != 16)
        return WaveBadFormat;
    return WaveAccepted;
}

CString SoundFileRules::ShortenedName(const CString& name)
{
    int kept = 0;
    while (kept < name.GetLength())
    {
        const int step =
            ::IsDBCSLeadByte(static_cast<BYTE>(name[kept])) && kept + 1 < name.GetLength() ? 2 : 1;
        if (kept + step > kShortenedStem)
            break;
        kept += step;
    }
    return name.Left(kept) + ".wav";
}

bool SoundFileRules::IsPlainName(const CString& name)
{
    return !name.IsEmpty() && name.FindOneOf("\\/:") < 0 && name.Find("..") < 0;
}
