// The header of a WAVE sound file, read at the fixed positions of the canonical 44-byte layout (a
// RIFF header of 12 bytes, a format chunk of 16 bytes of data, the data chunk's header): no chunk
// identifier is looked for. A file that cannot be opened or is shorter than the header leaves what
// could not be read at 0; the caller decides on the values.
#pragma once
#include <cstdint>

#include "CString.h"

class CWaveFileInfo
{
public:
    // construction
    CWaveFileInfo() = default;
    explicit CWaveFileInfo(LPCSTR path);

    // attributes
    CString GetFormatTag() const { return m_formatTag; } // the four characters at offset 8
    int16_t GetAudioFormat() const { return m_audioFormat; }
    int16_t GetChannels() const { return m_channels; }
    uint32_t GetSampleRate() const { return m_sampleRate; }
    uint32_t GetByteRate() const { return m_byteRate; }
    int16_t GetBlockAlign() const { return m_blockAlign; }
    int16_t GetBitsPerSample() const { return m_bitsPerSample; }
    uint32_t GetDataSize() const { return m_dataSize; }
    uint32_t GetFormatChunkSize() const { return m_formatChunkSize; }
    uint32_t GetRiffSize() const { return m_riffSize; }
    // The declared file length: the RIFF chunk size + 8.
    uint32_t GetFileSize() const { return m_fileSize; }
    CString GetPath() const { return m_path; }
    // The values as lines of text, for a tip or a log.
    CString GetInformation() const;

private:
    void Read();

    CString m_path;
    uint32_t m_riffSize = 0;
    uint32_t m_fileSize = 0;
    CString m_formatTag;
    uint32_t m_formatChunkSize = 0;
    int16_t m_audioFormat = 0;
    int16_t m_channels = 0;
    uint32_t m_sampleRate = 0;
    uint32_t m_byteRate = 0;
    int16_t m_blockAlign = 0;
    int16_t m_bitsPerSample = 0;
    uint32_t m_dataSize = 0;
};
