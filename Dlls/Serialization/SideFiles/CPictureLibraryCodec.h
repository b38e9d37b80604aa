// Packs a whole file into groups of seven code bytes and a flag byte (literals and repeat counts of
// the last literal), and unpacks such a file again. Works file to file through memory (or from bytes
// still in memory, so that a file just written is not read back to be packed); the target is
// written beside and replaces the old one only when complete. A packed file whose length is not a
// whole number of groups is damaged and is refused, so no guessed bytes ever reach a target.
#pragma once
#include <cstdint>
#include <vector>

#include "CByteArray.h"
#include "CString.h"

class CPictureLibraryCodec
{
public:
    static constexpr uint32_t GROUP_SIZE = 8;
    static constexpr uint32_t CODES_PER_GROUP = 7;

    // construction
    CPictureLibraryCodec();
    ~CPictureLibraryCodec();
    CPictureLibraryCodec(const CPictureLibraryCodec&) = delete;
    CPictureLibraryCodec& operator=(const CPictureLibraryCodec&) = delete;

    // operations: 1 when the target was written, 0 when the source cannot be read, is damaged, or the
    // target cannot be written (an old target then stays as it was).
    int CompressFile(const CString& sourcePath, const CString& targetPath);
    // The same for the bytes of a file the caller holds: 1 when the target was written.
    int CompressBytes(const void* bytes, uint32_t size, const CString& targetPath);
    int ExpandFile(const CString& sourcePath, const CString& targetPath);
    // The expanded bytes of a packed file, for a reader that checks them before any file is written:
    // 1, or 0 when the source cannot be read or is damaged (the bytes then empty).
    int ExpandFileInto(const CString& sourcePath, std::vector<uint8_t>& expanded);

private:
    bool LoadSource(const CString& path);
    void StartOutput(uint32_t sourceLength);
    bool WriteOutput(const CString& path) const;
    void Pack(const BYTE* source);
    bool Unpack();
    void PutCode(uint8_t code);

    CByteArray m_source;
    CByteArray m_output;
    uint32_t m_outputCapacity = 0;
    uint32_t m_sourceLength = 0;
    uint32_t m_readPosition = 0;
    uint32_t m_outputCount = 0;
};
