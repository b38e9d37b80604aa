/*
 * Packs bytes into run-length groups and expands them again. A group is CODES_PER_GROUP codes
 * followed by one flag byte; a code with its high bit set is a literal, and one without it repeats
 * the last literal. Each operation resets the shared buffers and counters through StartOutput,
 * runs Pack or Unpack, which append through PutCode, and then writes or copies m_outputCount
 * bytes. One object therefore serves one operation at a time.
 */
#include "SideFiles/CPictureLibraryCodec.h"

#include <windows.h>

#include "WholeFileWriter.h"

namespace
{
constexpr uint8_t FLAG_BASE = 0x80;
constexpr uint8_t HIGH_BIT = 0x80;
constexpr uint8_t SHORT_RUN_MARK = 0x40;
// From 64 on, bit 0x40 is part of the count itself, so it can no longer mark a short run and the
// flag bit must tell the two apart.
constexpr uint32_t LONG_RUN_MIN = 64;
constexpr uint32_t RUN_CONTINUE_LIMIT = 126;
constexpr uint8_t LONGEST_RUN = 127;
constexpr uint32_t BUFFER_UNIT = 1024;
constexpr LONGLONG kLargestSource = 0x40000000;

// Code 0 has bit 0x40 and code 6 has bit 0x01; the top bit belongs to no code, as Pack sets it in
// every flag byte.
uint8_t FlagBit(uint32_t codeIndex)
{
    return static_cast<uint8_t>(FLAG_BASE >> (codeIndex + 1));
}
} // namespace

CPictureLibraryCodec::CPictureLibraryCodec() = default;
CPictureLibraryCodec::~CPictureLibraryCodec() = default;

int CPictureLibraryCodec::CompressFile(const CString& sourcePath, const CString& targetPath)
{
    if (!LoadSource(sourcePath))
        return 0;
    Pack(m_source.GetData());
    return WriteOutput(targetPath) ? 1 : 0;
}

int CPictureLibraryCodec::CompressBytes(const void* bytes, uint32_t size, const CString& targetPath)
{
    if (size >= kLargestSource)
        return 0;
    StartOutput(size);
    // Packed straight from the caller's memory; m_source is not used.
    Pack(static_cast<const BYTE*>(bytes));
    return WriteOutput(targetPath) ? 1 : 0;
}

int CPictureLibraryCodec::ExpandFile(const CString& sourcePath, const CString& targetPath)
{
    if (!LoadSource(sourcePath) || !Unpack())
        return 0;
    return WriteOutput(targetPath) ? 1 : 0;
}

int CPictureLibraryCodec::ExpandFileInto(const CString& sourcePath, std::vector<uint8_t>& expanded)
{
    expanded.clear();
    if (!LoadSource(sourcePath) || !Unpack())
        return 0;
    expanded.assign(m_output.GetData(), m_output.GetData() + m_outputCount);
    return 1;
}

bool CPictureLibraryCodec::LoadSource(const CString& path)
{
    HANDLE file = ::CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    LARGE_INTEGER size{};
    bool read = ::GetFileSizeEx(file, &size) && size.QuadPart < kLargestSource;
    if (read)
    {
        StartOutput(static_cast<uint32_t>(size.QuadPart));
        m_source.SetSize(static_cast<int>(m_sourceLength));
        DWORD got = 0;
        // An empty file counts as read without a call; a read that delivers fewer bytes than the
        // size fails.
        read = m_sourceLength == 0 ||
               (::ReadFile(file, m_source.GetData(), m_sourceLength, &got, nullptr) && got == m_sourceLength);
    }
    ::CloseHandle(file);
    return read;
}

void CPictureLibraryCodec::StartOutput(uint32_t sourceLength)
{
    m_sourceLength = sourceLength;
    // Rounds to the next whole unit above the length: 3000 gives 3072 and 0 gives 1024. It is
    // never 0, so the doubling in PutCode has something to double.
    m_outputCapacity = (m_sourceLength / BUFFER_UNIT + 1) * BUFFER_UNIT;
    m_output.SetSize(static_cast<int>(m_outputCapacity));
    m_readPosition = 0;
    m_outputCount = 0;
}

bool CPictureLibraryCodec::WriteOutput(const CString& path) const
{
    // Only the bytes counted are written; the buffer is usually larger.
    return WholeFileWriter::Write(path, m_output.GetData(), m_outputCount);
}

void CPictureLibraryCodec::PutCode(uint8_t code)
{
    if (m_outputCount == m_outputCapacity)
    {
        // Doubling keeps a large file's packing linear; the step is no part of the packed form.
        m_outputCapacity *= 2;
        m_output.SetSize(static_cast<int>(m_outputCapacity));
    }
    m_output[static_cast<int>(m_outputCount++)] = code;
}

// The bytes 41 41 41 42 (hex) become C1, 42 for two repeats, and C2, then zero codes up to the
// flag byte 80. The previous byte carries over between groups, so a group may open with a repeat.
void CPictureLibraryCodec::Pack(const BYTE* source)
{
    // One above the first byte, so that the first byte is never taken as a repeat.
    int previous = m_sourceLength ? source[0] + 1 : 0;
    uint32_t run = 0;
    while (m_readPosition < m_sourceLength)
    {
        uint8_t flags = FLAG_BASE;
        for (uint32_t k = 0; k < CODES_PER_GROUP;)
        {
            if (m_readPosition >= m_sourceLength)
            {
                // A zero code expands to no bytes, so it can fill the last group to full length,
                // which Unpack requires.
                PutCode(0);
                ++k;
                continue;
            }
            const uint8_t c = source[m_readPosition++];
            if (c != previous)
            {
                PutCode(static_cast<uint8_t>(c | HIGH_BIT));
                if (c & HIGH_BIT)
                    flags |= FlagBit(k);
                ++k;
                previous = c;
            }
            else if (run < RUN_CONTINUE_LIMIT)
            {
                ++run;
                // The code is held back while the next byte still matches, so k does not advance.
                if (m_readPosition < m_sourceLength && source[m_readPosition] == c)
                    continue;
                if (run >= LONG_RUN_MIN)
                    flags |= FlagBit(k);
                PutCode(static_cast<uint8_t>(run | SHORT_RUN_MARK));
                ++k;
                run = 0;
            }
            else
            {
                // The 127th repeat closes the run at once: 128 repeats become 127 flagged and then
                // 41 hex for the last one.
                PutCode(LONGEST_RUN);
                flags |= FlagBit(k);
                ++k;
                run = 0;
            }
        }
        PutCode(flags);
    }
}

bool CPictureLibraryCodec::Unpack()
{
    if (m_sourceLength % GROUP_SIZE != 0)
        return false; // cut inside a group: its flag byte is missing
    const BYTE* source = m_source.GetData();
    // Kept across groups to match Pack; repeats that come before any literal give zero bytes.
    uint8_t last = 0;
    for (m_readPosition = 0; m_readPosition < m_sourceLength; m_readPosition += GROUP_SIZE)
    {
        const uint8_t flags = source[m_readPosition + CODES_PER_GROUP];
        for (uint32_t k = 0; k < CODES_PER_GROUP; ++k)
        {
            const uint8_t code = source[m_readPosition + k];
            const bool flagged = (flags & FlagBit(k)) != 0;
            if (code & HIGH_BIT)
            {
                last = flagged ? code : static_cast<uint8_t>(code & ~HIGH_BIT);
                PutCode(last);
                continue;
            }
            // Unflagged 42 hex is 2 repeats, while flagged 64 hex is 100.
            const uint32_t repeats = flagged ? code : static_cast<uint32_t>(code & ~SHORT_RUN_MARK);
            for (uint32_t i = 0; i < repeats; ++i)
                PutCode(last);
        }
    }
    return true;
}
