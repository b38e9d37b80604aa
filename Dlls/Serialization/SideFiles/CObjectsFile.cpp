/*
 * Reads a file of exported figures from an image and keeps its records only when everything in it
 * reads. ReadStandAlone takes the head, ReadBlock checks the stated sizes, ReadRecords walks the
 * records while MakeRecordAt picks each class by peeking ahead, and the version bytes come last.
 * Failures arrive as FALSE or as exceptions, and ReadStandAlone answers both with an empty record
 * list. m_recordsUnreadable then tells the import whether the block or a record in it was at
 * fault.
 */
#include "SideFiles/CObjectsFile.h"

#include "Format470/ScreenRecordClasses.h"
#include "SideFiles/MissingFileMessage.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace
{
constexpr uint8_t kFigureKind = 2;
constexpr uint8_t kTextKind = 3;
constexpr uint8_t kAcceptedKind = 4;
constexpr uint8_t kSkippedKind = 255;
constexpr uint32_t kSubKindOffset = 20;
constexpr uint32_t kBlockInfoSizeBias = 16;

// ReadRecords compares this with record sizes, so it must equal what the archive has consumed,
// with nothing read ahead.
uint32_t Position(CArchive& ar)
{
    return ar.GetFile()->GetPosition();
}

} // namespace

CObjectsFile::CObjectsFile(const IFreeSpaceQuery& freeSpace, const ObjectsFileKinds& kinds)
    : m_freeSpace(freeSpace), m_kinds(kinds)
{
}

CObjectsFile::~CObjectsFile() = default;

void CObjectsFile::ReadVersionText(const CString& path, CString& versionText, const ObjectsFileKinds& kinds)
{
    CScreenFileImage image;
    DWORD systemError = ERROR_SUCCESS;
    if (!image.LoadFrom(path, systemError))
    {
        if (systemError == ERROR_FILE_NOT_FOUND || systemError == ERROR_PATH_NOT_FOUND)
            ShowMissingFileMessage(path);
        return;
    }
    CObjectsFile file(SystemFreeSpaceQuery::Instance(), kinds);
    if (file.ReadStandAlone(image))
        versionText = file.GetVersionText();
}

CString CObjectsFile::GetVersionText() const
{
    return m_version.ToText();
}

BOOL CObjectsFile::ReadStandAlone(CScreenFileImage& image)
{
    m_records.clear();
    // Import looks at this after a failure; a cut head or a bad block size must leave it false.
    m_recordsUnreadable = false;
    image.SeekToBegin();
    try
    {
        CArchive ar(&image, CArchive::load);
        ar.ReadExact(&m_header, sizeof m_header);
        if (ReadBlock(ar, image))
        {
            ar.ReadExact(&m_version, sizeof m_version);
            return TRUE;
        }
    }
    catch (CException* error)
    {
        error->Delete();
    }
    m_records.clear();
    return FALSE;
}

BOOL CObjectsFile::ReadBlock(CArchive& ar, CScreenFileImage& image)
{
    ar.ReadExact(&m_blockInfo, sizeof m_blockInfo);
    const uint32_t recordsStart = Position(ar);
    // The stated size and count must fit the file: a record takes at least its kind byte.
    const int64_t recordsSize = static_cast<int64_t>(m_blockInfo.m_Size) - kBlockInfoSizeBias;
    if (recordsSize < 0 || recordsStart + recordsSize > image.GetLength() || m_blockInfo.m_Count < 0 ||
        m_blockInfo.m_Count > recordsSize)
        return FALSE;
    // A stated size of 116 means 100 bytes of records, ending at recordsStart + 100; a stated size
    // of 10 gives -6 and was refused above.
    return ReadRecords(ar, image, recordsStart + static_cast<uint32_t>(recordsSize));
}

BOOL CObjectsFile::ReadRecords(CArchive& ar, CScreenFileImage& image, uint32_t blockEnd)
{
    // Whatever fails from here on lies inside a block that fits the file.
    m_recordsUnreadable = true;
    for (int i = 0; i < m_blockInfo.m_Count; ++i)
    {
        const uint32_t position = Position(ar);
        uint8_t kind = 0;
        if (position >= blockEnd || !image.PeekValue(position, kind))
            return FALSE;
        // These kinds are a single byte: it is consumed and counts towards m_Count, but no record
        // is kept.
        if (kind == kSkippedKind || kind == kAcceptedKind)
        {
            ar >> kind;
            continue;
        }
        std::unique_ptr<CFileRecord> record = MakeRecordAt(image, position);
        if (record == nullptr)
            return FALSE;
        // The kind was only peeked at, so the record reads from its own kind byte and its size is
        // measured from there.
        record->Serialize(ar);
        if (Position(ar) != position + record->GetRecordSize() || Position(ar) > blockEnd)
            return FALSE;
        m_records.push_back(std::move(record));
    }
    if (Position(ar) > blockEnd)
        return FALSE;
    // Bytes left between the last record and the stated end are skipped, so that the version is
    // read from the right place.
    ar.GetFile()->Seek(static_cast<LONG>(blockEnd), CFile::begin);
    m_recordsUnreadable = false;
    return TRUE;
}

std::unique_ptr<CFileRecord> CObjectsFile::MakeRecordAt(const CScreenFileImage& image,
                                                        uint32_t position) const
{
    uint8_t kind = 0, subKind = 0, byte20 = 0;
    image.PeekValue(position, kind);
    if (kind != kFigureKind && kind != kTextKind)
        return nullptr;
    if (kind == kFigureKind && !image.PeekValue(position + 1, subKind))
        return nullptr;
    // Byte 20 is read only for figures with a sub-kind, so a shorter record at the image's end is
    // not refused for lacking it.
    if (kind == kFigureKind && FigureKindHasSubKind(subKind) &&
        !image.PeekValue(position + kSubKindOffset, byte20))
        return nullptr;
    const int32_t type = FigureTypeCodeOf(kind, subKind, byte20);
    // Only drawing figures and texts belong in this file; a picture or part is refused.
    if (type < TYPE_LINE || type > TYPE_TEXT)
        return nullptr;
    return std::unique_ptr<CFileRecord>(m_kinds.m_MakeRecord(type));
}
