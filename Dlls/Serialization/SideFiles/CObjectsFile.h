// A file of drawing figures exported from a screen: a 12-byte head with the figures' extent, the
// block information (size, extent, record count), the figure records, the format version bytes,
// the exported name and a trailing zero word. The same block without the head's tail is kept inside
// other files. The figures come from the screen-object library and go back into it as new objects;
// every count and size read is checked against the file before it is used, and a file is written
// whole beside the old one only when the disk has room for it.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "CArchive.h"
#include "CString.h"
#include "Contracts/Serializer/ObjectFileRequest.h"
#include "Documents/CScreenFileImage.h"
#include "Documents/LibraryScreenHead.h"
#include "Records/PartBases/CFileRecord.h"
#include "SideFiles/ObjectsFileKinds.h"
#include "SideFiles/SystemFreeSpaceQuery.h"

class SelectionListRecord;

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
    // construction: the figures stored with the record classes of the given format
    explicit CObjectsFile(const IFreeSpaceQuery& freeSpace = SystemFreeSpaceQuery::Instance(),
                          const ObjectsFileKinds& kinds = ObjectsFileKinds::Format470());
    ~CObjectsFile();
    CObjectsFile(const CObjectsFile&) = delete;
    CObjectsFile& operator=(const CObjectsFile&) = delete;

    // operations
    // Writes the request's figures (groups flattened) to a stand-alone file at path. 1 when written;
    // 0 when an object is no drawing figure, a figure refuses to be stored, the disk lacks the room
    // (message 264) or the file cannot be written, the old file then kept; the library's own answer
    // when it did not give the types.
    LRESULT Export(const CString& path, ObjectFileRequest& request);
    // Creates an object of every figure of the file in the request's first section. 0 when the file
    // cannot be opened or is cut short; 1 otherwise, with no object when a record cannot be read.
    LRESULT Import(const CString& path, ObjectFileRequest& request);
    // The block of the request's figures, without the version and name, at the file's position; FALSE
    // when an object is no drawing figure or the file cannot be written (a full disk is shown).
    BOOL WriteEmbedded(ObjectFileRequest& request, CFile& file);
    // The size of the last block built: its head, block information and records.
    uint32_t EmbeddedSize() const { return m_recordsSize + sizeof(ObjectsFileHeader) + sizeof(ObjectsBlockInfo); }
    // Reads a block whose head the caller has read, from the file's position, and creates its objects;
    // position receives the file position after the records. FALSE when the block runs past the file.
    BOOL ReadEmbedded(ObjectFileRequest& request, CFile& file, DWORD& position);
    // The same in two steps, for a reader that makes objects only once its whole file has read: the
    // block read and kept without an object made (FALSE when it runs past the file; recordsRead false,
    // and no record kept, when one of its records does not read), then the objects of the block kept.
    BOOL ReadEmbeddedBlock(CFile& file, DWORD& position, bool& recordsRead);
    void CreateEmbeddedObjects(ObjectFileRequest& request);
    // The version text of a stand-alone file ("4.7000"), its figures read by the record classes of
    // the given format; a missing file is shown (text 212), and that or a damaged file leaves the
    // text as it was.
    static void ReadVersionText(const CString& path, CString& versionText,
                                const ObjectsFileKinds& kinds = ObjectsFileKinds::Format470());
    // Reads the head, the block and the version bytes of a stand-alone file; FALSE when it is
    // damaged (then no record is kept).
    BOOL ReadStandAlone(CScreenFileImage& image);

    // attributes
    const ObjectsFileHeader& GetHeader() const { return m_header; }
    const ObjectsBlockInfo& GetBlockInfo() const { return m_blockInfo; }
    const std::vector<std::unique_ptr<CFileRecord>>& GetRecords() const { return m_records; }
    CString GetVersionText() const;

private:
    // The export's steps: the flat list and its types, the editor records, the file records taking
    // them over relative to the enclosing rectangle. 1 when every object has a file record.
    LRESULT BuildRecords(ObjectFileRequest& request);
    LRESULT AskTypes(ObjectFileRequest& request, SelectionListRecord& query);
    BOOL MakeFileRecords(const SelectionListRecord& query, std::vector<const ScreenObjectRecord*>& sources);
    void FillFileRecords(ObjectFileRequest& request, const SelectionListRecord& query,
                         const std::vector<const ScreenObjectRecord*>& sources);
    void FillVersion();
    void StoreBlock(CArchive& ar);
    void StoreTail(CArchive& ar, const CString& name);
    bool HasRoomFor(const CString& path, uint64_t size) const;
    // The import's last steps: the objects made, and the request's list given its two sections.
    void CreateObjects(ObjectFileRequest& request);
    // A block alone in its image, its records kept only when every one reads.
    BOOL ReadBlockWhole(CScreenFileImage& image);
    BOOL CreateObject(ObjectFileRequest& request, CFileRecord& record);

    // The block information and its records, from the archive's position on; FALSE for a damaged block.
    BOOL ReadBlock(CArchive& ar, CScreenFileImage& image);
    BOOL ReadRecords(CArchive& ar, CScreenFileImage& image, uint32_t blockEnd);
    std::unique_ptr<CFileRecord> MakeRecordAt(const CScreenFileImage& image, uint32_t position) const;

    const IFreeSpaceQuery& m_freeSpace;
    const ObjectsFileKinds& m_kinds;
    bool m_recordsUnreadable = false; // the block fitted the file but a record in it was refused
    uint32_t m_recordsSize = 0;
    ObjectsFileHeader m_header;
    ObjectsBlockInfo m_blockInfo;
    FileFormatVersion m_version;
    std::vector<std::unique_ptr<CFileRecord>> m_records;
};
