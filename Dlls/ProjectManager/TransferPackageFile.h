// The transfer package ".ZVQ" that a panel reads from a memory medium: a 64-byte header, then one entry
// per project file and the three runtime files, each with its length, a word checksum, its creation
// and last-write days and its name before its contents. Little-endian, no alignment.
//
// The header carries the hex text of the account the panel admits for its maintenance, as the panel
// reads it; the text is a secret and is never traced or logged.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CString.h"

class CFile;
class CommunicationSettings;
class TransferProgress;

#pragma pack(push, 1)
struct TransferPackageHeader
{
    uint16_t m_Reserved1 = 0;
    uint16_t m_Version = 1;
    uint16_t m_ModelCode = 0;
    uint16_t m_Reserved2 = 0;
    uint16_t m_EntryCount = 0;
    uint16_t m_ProjectFileCount = 0;
    uint32_t m_DataLength = 0;
    char m_Signature[16] = {'Z', 'V', 'Q'};
    char m_Account[32] = {};
};

struct TransferPackageEntryHeader
{
    uint32_t m_HeaderLength = 0; // 24 + the padded name length
    uint32_t m_FileLength = 0;
    uint32_t m_Checksum = 0;
    uint32_t m_CreationDay = 0;
    uint32_t m_WriteDay = 0;
    uint16_t m_Reserved = 0;
    uint16_t m_NameLength = 0; // padded to a multiple of 4, at least one zero byte
};
#pragma pack(pop)

static_assert(sizeof(TransferPackageHeader) == 64, "TransferPackageHeader layout");
static_assert(sizeof(TransferPackageEntryHeader) == 24, "TransferPackageEntryHeader layout");

class TransferPackageFile
{
public:
    // construction: the record's files, shown in its progress window with the builder's step.
    TransferPackageFile(const CommunicationSettings& record, const TransferProgress& progress, float progressStep);

    // operations
    // Writes the package; 1 when complete. It is written under a passing name and takes its own only
    // when complete, so a failed write leaves no cut-off package.
    int Write(const CString& path);

    // The exclusive or of the file's whole little-endian words; a file under four bytes is one word.
    static uint32_t FileWordChecksum(const CString& path);
    static uint32_t FileCreationDay(const CString& path);
    static uint32_t FileWriteDay(const CString& path);
    // Days from 1 January 1980 (day 0) to the date.
    static uint32_t DayNumber(const SYSTEMTIME& date);
    // The code of a model whose panel reads the model from the package, else 0.
    static uint16_t PackageModelCode(int32_t modelCode);
    // The security component's last account marked for the panel, its second text in upper-case hex;
    // 1 when one was found, else 0 and an empty text.
    static int AccountHexText(CString& text);
    // The padded name length of an entry name.
    static uint16_t PaddedNameLength(int nameLength);

private:
    void WriteContents(CFile& package);
    void WriteEntry(CFile& package, const CString& source, const CString& entryName);

    const CommunicationSettings& m_record;
    const TransferProgress& m_progress;
    float m_progressStep;
    uint32_t m_dataLength = 0;
};
