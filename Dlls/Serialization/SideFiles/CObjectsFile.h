// A file of drawing figures exported from a screen: a 12-byte head with the figures' extent, the
// block information (size, extent, record count), the figure records, the format version bytes,
// the exported name and a trailing zero word. The same block without the head's tail is kept inside
// other files. This reads a file's block and its version; every count and size is checked against
// the file before it is used.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "CArchive.h"
#include "CString.h"
#include "Documents/CScreenFileImage.h"
#include "Records/CFileRecord.h"

#pragma pack(push, 1)
struct ObjectsFileHeader
{
    int16_t m_Zero = 0;
    uint8_t m_One = 1;
    uint8_t m_Two = 2;
    int16_t m_Width = 0;
    int16_t m_Height = 0;
    uint8_t m_SecondOne = 1;
    uint8_t m_SecondZero = 0;
    int16_t m_OneWord = 1;
};

struct ObjectsBlockInfo
{
    int32_t m_Size = 16; // the records' size + 16
    int32_t m_Four = 4;
    int16_t m_Zero1 = 0;
    int16_t m_Zero2 = 0;
    int16_t m_Width = 0;
    int16_t m_Height = 0;
    int16_t m_Count = 0;
    int16_t m_Zero3 = 0;
};
#pragma pack(pop)
static_assert(sizeof(ObjectsFileHeader) == 12, "ObjectsFileHeader layout");
static_assert(sizeof(ObjectsBlockInfo) == 20, "ObjectsBlockInfo layout");

class CObjectsFile
{
public:
    // construction
    CObjectsFile() = default;
    CObjectsFile(const CObjectsFile&) = delete;
    CObjectsFile& operator=(const CObjectsFile&) = delete;

    // operations
    // The version text of a stand-alone file ("4.7000"); a missing file is shown (text 212), and
    // that or a damaged file leaves the text as it was.
    static void ReadVersionText(const CString& path, CString& versionText);
    // Reads the head, the block and the version bytes of a stand-alone file; FALSE when it is
    // damaged (then no record is kept).
    BOOL ReadStandAlone(CScreenFileImage& image);

    // attributes
    const ObjectsFileHeader& GetHeader() const { return m_header; }
    const ObjectsBlockInfo& GetBlockInfo() const { return m_blockInfo; }
    const std::vector<std::unique_ptr<CFileRecord>>& GetRecords() const { return m_records; }
    CString GetVersionText() const;

private:
    // The block information and its records, from the archive's position on; FALSE for a damaged block.
    BOOL ReadBlock(CArchive& ar, CScreenFileImage& image);
    BOOL ReadRecords(CArchive& ar, CScreenFileImage& image, uint32_t blockEnd);
    std::unique_ptr<CFileRecord> MakeRecordAt(const CScreenFileImage& image, uint32_t position) const;

    ObjectsFileHeader m_header;
    ObjectsBlockInfo m_blockInfo;
    uint8_t m_version[4] = {}; // V1, V2, V0, 0
    std::vector<std::unique_ptr<CFileRecord>> m_records;
};
