/*
 * Holds what the screen documents share: the record lists, the offsets of the parts, and reading
 * and writing a whole file with its error messages. A load clears the old state, reads the file
 * into m_image, lets the derived class's ReadDocument parse it, and calls ApplyToRequest only if
 * all of it fitted. A save goes through WriteReplacing, which commits the new file only after
 * everything was written. Damaged input is signalled by an exception that ReadLoaded catches. Both
 * ways work on m_request and m_path, which must be set first.
 */
#include "Documents/CScreenArchiveDocument.h"

#include "CArchiveException.h"
#include "CFileException.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Documents/CScreenFileReplacement.h"
#include "Documents/ScreenDocumentHost.h"
#include "MessageBox.h"
#include "Records/Figures/CFigureGroupFileRecord.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/PartBases/CPartGroupFileRecord.h"
#include "Records/ButtonsAndCommands/IMemberGroup.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/SelectionListRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SlotTable.h"
#include "UiText.h"

CScreenArchiveDocument::CScreenArchiveDocument(ScreenDocumentHost& host, const ScreenDocumentFormat& format)
    : m_host(host), m_format(format)
{
}

CScreenArchiveDocument::~CScreenArchiveDocument()
{
    DeleteRecords();
}

// A document without texts of its own succeeds without writing anything.
BOOL CScreenArchiveDocument::ExportTexts(ScreenFileRequest*, int, CCsvFile*, int)
{
    return TRUE;
}

BOOL CScreenArchiveDocument::ImportTexts(ScreenFileRequest*, int, CCsvFile*, int)
{
    return TRUE;
}

// The two record lists own their records. The object entries go with them, because
// AssignPartOffsets matches entries to part records by position.
void CScreenArchiveDocument::DeleteRecords()
{
    for (CFileRecord* record : m_figureRecords)
        delete record;
    for (CFileRecord* record : m_partRecords)
        delete record;
    m_figureRecords.clear();
    m_partRecords.clear();
    m_objectEntries.clear();
}

BOOL CScreenArchiveDocument::Load(ScreenFileRequest* request)
{
    return LoadWith(request, [this](CArchive& ar) { return ReadDocument(ar); });
}

// Runs a load with the given reader. The request is changed by ApplyToRequest only after a
// complete read; m_request keeps pointing to it afterwards.
BOOL CScreenArchiveDocument::LoadWith(ScreenFileRequest* request, const std::function<BOOL(CArchive&)>& read)
{
    m_request = request;
    if (!PrepareLoad())
        return FALSE;
    m_path = request->m_FilePath;
    if (!ReadLoaded(read))
        return FALSE;
    ApplyToRequest();
    return TRUE;
}

// Clears what an earlier load left behind, so one document object can load repeatedly.
BOOL CScreenArchiveDocument::PrepareLoad()
{
    m_objects = std::make_unique<SelectionListRecord>();
    m_objectCounter = 0;
    m_numInputCounter = -1;
    m_chrInputCounter = -1;
    DeleteRecords();
    m_scriptNumbers.RemoveAll();
    return TRUE;
}

// Null places in the list take no bytes, here and in the part section.
uint32_t CScreenArchiveDocument::GetFigureSectionSize() const
{
    uint32_t size = 0;
    for (const CFileRecord* record : m_figureRecords)
        if (record != nullptr)
            size += record->GetRecordSize();
    return size;
}

uint32_t CScreenArchiveDocument::GetPartSectionSize() const
{
    uint32_t size = 0;
    for (const CFileRecord* record : m_partRecords)
        if (record != nullptr)
            size += record->GetRecordSize();
    return size;
}

uint32_t CScreenArchiveDocument::GetObjectEntriesSize() const
{
    return static_cast<uint32_t>(m_objectEntries.size() * sizeof(ObjectIndexEntry));
}

// Gives each part's index entry the file offset at which its record starts. With an offset of 100
// and a marker of 20 bytes followed by parts of 30 and 50, the entries get 120 and 150. Sizes must
// be final before this runs, and the records must stand in the order they are written.
void CScreenArchiveDocument::AssignPartOffsets(uint32_t offset)
{
    size_t entry = 0;
    for (CFileRecord* record : m_partRecords)
    {
        if (record == nullptr)
            continue;
        // A group marker has no entry; its bytes stand before its members. A group of members gives
        // each member the entry at its own position.
        if (auto* group = dynamic_cast<IMemberGroup*>(record))
            group->FillMemberIndexEntries(m_objectEntries, entry, offset);
        else if (!IsGroupRecord(*record) && entry < m_objectEntries.size())
            static_cast<CPartFileRecord*>(record)->FillIndexEntry(m_objectEntries[entry++], offset);
        // Advances for markers and groups too, since their bytes also stand in the section.
        offset += record->GetRecordSize();
    }
}

CScreenArchiveDocument::SaveFileScope::SaveFileScope(CScreenArchiveDocument& document, const CString& path)
    : m_document(document)
{
    // Without a path nothing is made ahead: the write opens its file where it comes to it.
    if (!path.IsEmpty() && document.m_format.StoresScreenData())
        m_document.m_fileAhead = std::make_unique<CScreenFileAhead>(path, document.Placement());
}

// Drops a file made ahead that the save did not take, for example after an early return.
CScreenArchiveDocument::SaveFileScope::~SaveFileScope()
{
    m_document.m_fileAhead.reset();
}

// Compares the free room with m_documentSize, so that and m_path must be set first. With 10,000
// bytes free and 4,000 in the old file, a document of 14,000 passes and one of 14,001 is refused.
BOOL CScreenArchiveDocument::CheckDiskSpace()
{
    // The figure found ahead counts only if it belongs to the same path.
    const bool readAhead = m_fileAhead != nullptr && m_fileAhead->TakesPath(m_path);
    const uint64_t free = readAhead ? m_fileAhead->FreeBytes() : CScreenFileAhead::FreeBytesOf(m_path);
    // The file the save replaces gives its room back.
    uint32_t replacedSize = 0;
    Ask(SLOT_HUB, WM_HUB_GET_FILE_SIZE, reinterpret_cast<WPARAM>(&m_path),
        reinterpret_cast<LPARAM>(&replacedSize));
    // The inner cast keeps a size above 2 GB from being widened as a negative number, and the sum
    // is taken in 64 bits.
    if (free + replacedSize < static_cast<uint64_t>(static_cast<uint32_t>(m_documentSize)))
    {
        ShowMessage(TXT_MSG_SER_DISK_FULL, MB_ICONERROR);
        return FALSE;
    }
    return TRUE;
}

// The cast is unchecked: every record in m_partRecords, group markers included, must derive from
// CPartFileRecord.
void CScreenArchiveDocument::ResetPartObjectNumbers()
{
    for (CFileRecord* record : m_partRecords)
        if (record != nullptr)
            static_cast<CPartFileRecord*>(record)->ResetObjectNumbers();
}

// Numbers the request's objects from 1 in list order, with the number in the upper 16 bits and the
// screen's key in the lower. The third object of a screen with key 7 gets 0x00030007.
void CScreenArchiveDocument::NumberListEntries()
{
    m_objectCounter = 0;
    CObjectGroupList& list = m_request->m_Objects;
    const uint32_t owner = m_request->OwnerScreenKey() & 0xFFFF;
    for (int i = 0; i < list.GetItemCount(); ++i)
    {
        // A marker's value word is its group's link id: numbering it would make the next save take
        // the group for a linked one and drop it.
        CObjectGroupItem item;
        int kind = ITEM_OBJECT;
        list.GetItemKind(i, item, kind);
        if (kind == ITEM_GROUP_BEGIN || kind == ITEM_GROUP_END)
            continue;
        list.SetItemValue(i, static_cast<int32_t>((static_cast<uint32_t>(++m_objectCounter) << 16) | owner));
    }
}

// Pads with zeros to the size PaddedNameSize gives. That may exceed the length by at most 4, the
// size of the zero buffer.
void CScreenArchiveDocument::WritePaddedName(CArchive& ar, const CString& name)
{
    ar.Write(static_cast<LPCSTR>(name), name.GetLength());
    const uint8_t zeros[4] = {};
    ar.Write(zeros, PaddedNameSize(name) - name.GetLength());
}

// Reads a name that ends in 1 to 4 zero bytes and leaves the archive at the next section. From
// position 60, a name of 4 characters and one of 5 both end at 68; a limit below 68 means a
// damaged file.
void CScreenArchiveDocument::ReadPaddedName(CArchive& ar, CString& name, uint32_t limit)
{
    const uint32_t start = ArchivePosition(ar);
    uint32_t end = start;
    uint8_t byte = 1;
    // Peeks into m_image without moving the archive. If the image ends before a zero is found,
    // byte stays nonzero and the check below refuses the name.
    while (m_image.PeekValue(end, byte) && byte != 0)
        ++end;
    const uint32_t length = end - start;
    if (byte != 0 || start + length - length % 4 + 4 > limit)
        ThrowDamaged();
    std::vector<char> text(length + 1, '\0');
    ar.ReadExact(text.data(), length);
    name = text.data();
    SkipTo(ar, start + length - length % 4 + 4);
}

// Writes through a replacement file, so the old file is given up only at Commit. An exception from
// the writer skips Commit and ends in FALSE.
BOOL CScreenArchiveDocument::WriteReplacing(const std::function<void(CArchive&)>& write)
{
    // A format that stores no screen data counts as written, though no file is made.
    if (!m_format.StoresScreenData())
        return TRUE;
    try
    {
        std::unique_ptr<CScreenFileReplacement> file = m_fileAhead != nullptr
                                                           ? m_fileAhead->TakeReplacement(m_path)
                                                           : std::make_unique<CScreenFileReplacement>(m_path, Placement());
        {
            CArchive ar(&file->File(), CArchive::store);
            write(ar);
            // The archive must be closed and gone before Commit, so that its buffered bytes are in
            // the file.
            ar.Close();
        }
        file->Commit();
        // Stored after Commit, so the linked groups' places are never saved for a file that was
        // not written.
        m_linkedGroups.Store(m_path);
        return TRUE;
    }
    catch (CArchiveException* refused)
    {
        // A record that refuses to be stored has told the user why.
        refused->Delete();
    }
    catch (CException* error)
    {
        // Unlike the refusal above, this failure has not been reported yet, so the user is told
        // here.
        error->Delete();
        ShowMessage(TXT_MSG_SER_SCREEN_NOT_WRITTEN, MB_ICONERROR, &m_path);
    }
    return FALSE;
}

// Reads the whole file into memory and runs the reader on it. Exceptions end here and become FALSE
// with one message.
BOOL CScreenArchiveDocument::ReadLoaded(const std::function<BOOL(CArchive&)>& read)
{
    DWORD systemError = ERROR_SUCCESS;
    if (!m_image.LoadFrom(m_path, systemError))
    {
        const bool missing = systemError == ERROR_FILE_NOT_FOUND || systemError == ERROR_PATH_NOT_FOUND;
        ShowMessage(missing ? TXT_MSG_SER_FILE_MISSING : TXT_MSG_SER_SCREEN_DAMAGED, MB_ICONERROR, &m_path);
        return FALSE;
    }
    BOOL result = FALSE;
    try
    {
        CArchive ar(&m_image, CArchive::load);
        // The group counts can be checked only once all records are read; a group that lacks
        // members makes the file count as damaged.
        result = read(ar) && GroupCountsFit(m_figureRecords) && GroupCountsFit(m_partRecords);
    }
    catch (CException* error)
    {
        error->Delete();
        result = FALSE;
    }
    // Needs the image's bytes, so it must come before they are released below.
    m_linkedGroups = result ? LinkedGroupPlaces::Load(m_path, m_image.GetBytes()) : LinkedGroupPlaces();
    m_image.SetBytes({});
    if (!result)
    {
        // A failed load leaves no partly read records behind.
        DeleteRecords();
        ShowMessage(TXT_MSG_SER_SCREEN_DAMAGED, MB_ICONERROR, &m_path);
    }
    return result;
}

// This is the file's position. It matches the archive's only while the archive holds no bytes read
// ahead.
uint32_t CScreenArchiveDocument::ArchivePosition(CArchive& ar)
{
    return ar.GetFile()->GetPosition();
}

void CScreenArchiveDocument::ExpectAt(CArchive& ar, uint32_t offset)
{
    if (ArchivePosition(ar) != offset)
        ThrowDamaged();
}

// Moves forward only. The current position and the exact end of the file are both allowed.
void CScreenArchiveDocument::SkipTo(CArchive& ar, uint32_t offset)
{
    CFile* file = ar.GetFile();
    if (offset < file->GetPosition() || offset > file->GetLength())
        ThrowDamaged();
    file->Seek(static_cast<LONG>(offset), CFile::begin);
}

// For the load path, where ReadLoaded catches it and tells the user. WriteReplacing would take
// this exception as already reported and show nothing.
void CScreenArchiveDocument::ThrowDamaged()
{
    throw new CArchiveException(CArchiveException::badIndex);
}

LRESULT CScreenArchiveDocument::Ask(int slot, UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_host.SendToComponent(slot, message, wParam, lParam);
}

void CScreenArchiveDocument::ShowMessage(UINT textId, UINT icon, const CString* arg)
{
    CString text;
    Ask(SLOT_STRING_RESOURCES, WM_STR_GET_MESSAGE_TEXT, textId, reinterpret_cast<LPARAM>(&text));
    AfxMessageBox(MessageBoxTextOf(textId, text, arg), MB_OK | icon);
}

// Gives code 0 if the project database fills in nothing; only the low 8 bits are kept.
uint8_t CScreenArchiveDocument::ColourToCode(uint32_t colour)
{
    uint32_t code = 0;
    Ask(SLOT_PROJECT_DB, WM_PDB_RGB_TO_COLOUR, colour, reinterpret_cast<LPARAM>(&code));
    return static_cast<uint8_t>(code);
}

// Starts from the request's present background colour, which therefore stays if the code is not
// answered. Needs m_request.
uint32_t CScreenArchiveDocument::CodeToColour(uint8_t code)
{
    uint32_t colour = m_request->m_BackgroundColor;
    Ask(SLOT_PROJECT_DB, WM_PDB_COLOUR_TO_RGB, code, reinterpret_cast<LPARAM>(&colour));
    return colour;
}

// A record that is neither kind of group has 0 members.
uint16_t CScreenArchiveDocument::GroupMemberCount(const CFileRecord& record)
{
    if (const auto* figureGroup = dynamic_cast<const CFigureGroupFileRecord*>(&record))
        return figureGroup->GetGroupMemberCount();
    if (const auto* partGroup = dynamic_cast<const CPartGroupFileRecord*>(&record))
        return partGroup->GetGroupMemberCount();
    return 0;
}

// Checks that every group marker is followed by as many members as it announces. A marker of 2, a
// part, a marker of 1 and a part fit: the last part brings both counts to 0. Without that part the
// inner group still waits for 1, and the answer is FALSE.
BOOL CScreenArchiveDocument::GroupCountsFit(const std::vector<CFileRecord*>& layer)
{
    // Each open group still waits for this many members; a nested group is one member of the group
    // around it and opens its own count.
    std::vector<uint32_t> waiting;
    for (const CFileRecord* record : layer)
    {
        if (record == nullptr)
            continue;
        if (!waiting.empty())
            --waiting.back();
        if (IsGroupRecord(*record))
            waiting.push_back(GroupMemberCount(*record));
        // One record can finish several nested groups at once, hence the loop. It also closes a
        // group of 0 members straight away.
        while (!waiting.empty() && waiting.back() == 0)
            waiting.pop_back();
    }
    return waiting.empty();
}

bool CScreenArchiveDocument::IsGroupRecord(const CFileRecord& record)
{
    return record.GetKindCode() == TYPE_GROUP_MARKER;
}

// The base document keeps no version: the text stays untouched and the answer is FALSE.
BOOL CScreenArchiveDocument::ReadVersion(CString&, ScreenFileRequest*)
{
    return FALSE;
}
