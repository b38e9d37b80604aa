// The common sections of a screen document: the figure and part records, the object entries, the
// script numbers and the used addresses, written in file order and read back with every offset and
// count checked against the file.
#include "Documents/CScreenArchiveDocument.h"

#include "Format470/ScreenRecordClasses.h"
#include "Records/Figures/CFigureGroupFileRecord.h"
#include "Records/ButtonsAndCommands/CMultiButtonFileRecord.h"
#include "Records/ButtonsAndCommands/CMultiFunctionCommandFileRecord.h"
#include "Records/ButtonsAndCommands/IMemberGroup.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/PartBases/CPartGroupFileRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Documents/ScreenHeader.h"
#include "Records/Screens/ScreenFileRequest.h"

namespace
{
constexpr uint8_t kFigureSectionEnd = 255;
constexpr uint8_t kLastFigureTag = 4;
constexpr uint32_t kSubKindOffset = 20;
} // namespace

void CScreenArchiveDocument::WriteFigureRecords(CArchive& ar)
{
    for (CFileRecord* record : m_figureRecords)
        if (record != nullptr)
            record->Serialize(ar);
}

void CScreenArchiveDocument::WritePartRecords(CArchive& ar)
{
    for (CFileRecord* record : m_partRecords)
        if (record != nullptr)
            record->Serialize(ar);
}

void CScreenArchiveDocument::WriteObjectEntries(CArchive& ar)
{
    for (ObjectIndexEntry& entry : m_objectEntries)
        CPartFileRecord::SerializeIndexEntry(ar, entry);
}

BOOL CScreenArchiveDocument::ReadTaggedBlocks(uint32_t offset, CArchive& ar)
{
    ExpectAt(ar, offset);
    DeleteRecords();
    m_figureAreaCutShort = false;
    for (;;)
    {
        const uint32_t position = ArchivePosition(ar);
        uint8_t tag = 0;
        if (!m_image.PeekValue(position, tag))
            ThrowDamaged(); // the section has no end
        if (tag == kFigureSectionEnd)
            return GroupsFitTheirLayer(m_figureRecords) ? TRUE : FALSE;
        // A byte that starts no record means the section is damaged where a format writes its screens:
        // stepping over it would read the following bytes out of place and store them back as figures
        // at the next save. A format that is only read may say to step over it.
        if (tag == 0 || tag > kLastFigureTag)
        {
            if (!m_format.SkipsUnknownFigureTags())
                return FALSE;
            SkipTo(ar, position + 1);
            continue;
        }
        if (!ReadFigureRecord(ar, position))
            return m_figureAreaCutShort && GroupsFitTheirLayer(m_figureRecords) ? TRUE : FALSE;
    }
}

BOOL CScreenArchiveDocument::ReadFigureRecord(CArchive& ar, uint32_t position)
{
    uint8_t tag = 0, figureKind = 0, subKind = 0;
    m_image.PeekValue(position, tag);
    if (tag == 2 && !m_image.PeekValue(position + 1, figureKind))
        return FALSE;
    if (tag == 2 && m_format.ShapeHasSubKind(figureKind) &&
        !m_image.PeekValue(position + kSubKindOffset, subKind))
        return FALSE;
    std::unique_ptr<CFileRecord> record(
        m_format.CreateFigureRecord(tag, figureKind, subKind, m_request->ScreenKind()));
    if (record == nullptr)
    {
        m_figureAreaCutShort = tag == 2 && m_format.EndsFiguresAtUnknownShape();
        return FALSE;
    }
    record->Serialize(ar);
    ExpectAt(ar, position + record->GetRecordSize());
    m_figureRecords.push_back(record.release());
    return TRUE;
}

CFileRecord* CScreenArchiveDocument::CreateRecordForEntry(const ObjectIndexEntry& entry)
{
    // The class data starts L bytes after the class header, L being the header's first byte.
    uint8_t headerLength = 0;
    uint8_t classData[3] = {};
    const uint32_t header = entry.m_Class.m_Position;
    if (!m_image.PeekValue(header, headerLength) ||
        !m_image.Peek(header + headerLength, classData, sizeof classData))
        return nullptr;
    return m_format.CreateRecordForKind(entry, classData, m_request->ScreenKind());
}

BOOL CScreenArchiveDocument::ReadObjectEntries(uint32_t first, uint32_t end)
{
    if (end < first || end > m_image.GetLength())
        return FALSE;
    const uint32_t count = (end - first) / sizeof(ObjectIndexEntry);
    for (uint32_t i = 0; i < count; ++i)
    {
        ObjectIndexEntry entry;
        if (!m_image.PeekValue(first + i * sizeof(ObjectIndexEntry), entry))
            return FALSE;
        CFileRecord* record = CreateRecordForEntry(entry);
        if (record == nullptr)
            return FALSE; // a part this format cannot read would be lost at the next save
        m_objectEntries.push_back(entry);
        static_cast<CPartFileRecord*>(record)->SetAnchorPair(entry);
        m_partRecords.push_back(record);
    }
    return TRUE;
}

BOOL CScreenArchiveDocument::ReadPartSection(uint32_t offset, uint32_t end, CArchive& ar)
{
    ExpectAt(ar, offset);
    size_t entry = 0;
    for (size_t i = 0;; ++i)
    {
        ReadPartGroups(ar, i, end);
        const uint32_t position = ArchivePosition(ar);
        uint8_t objectClass = 0;
        const bool memberGroup = position < end && m_image.PeekValue(position + 1, objectClass) &&
                                 (objectClass == OBJECT_CLASS_MULTI_BUTTON ||
                                  objectClass == OBJECT_CLASS_MULTI_FUNCTION_COMMAND);
        if (!memberGroup && i >= m_partRecords.size())
            break; // groups left without members after the last part were read above
        if (!(memberGroup ? ReadMemberGroup(ar, objectClass, i, entry) : ReadEntryRecord(ar, i, entry)))
            return FALSE;
    }
    // A count past the records would take the next screen's objects, or none, into the group.
    return GroupsFitTheirLayer(m_partRecords) ? TRUE : FALSE;
}

bool CScreenArchiveDocument::GroupsFitTheirLayer(const std::vector<CFileRecord*>& layer)
{
    for (size_t i = 0; i < layer.size();)
    {
        if (layer[i] == nullptr || !IsGroupRecord(*layer[i]))
        {
            ++i;
            continue;
        }
        i = EndOfGroup(layer, i);
        if (i > layer.size())
            return false;
    }
    return true;
}

size_t CScreenArchiveDocument::EndOfGroup(const std::vector<CFileRecord*>& layer, size_t index)
{
    const uint16_t count = GroupMemberCount(*layer[index]);
    size_t next = index + 1;
    for (uint16_t made = 0; made < count; ++made)
    {
        if (next >= layer.size())
            return layer.size() + 1;
        next = layer[next] != nullptr && IsGroupRecord(*layer[next]) ? EndOfGroup(layer, next) : next + 1;
        if (next > layer.size())
            return next;
    }
    return next;
}

BOOL CScreenArchiveDocument::ReadEntryRecord(CArchive& ar, size_t index, size_t& entry)
{
    const uint32_t position = ArchivePosition(ar);
    // Each record stands where its object entry says; one that does not breaks the layout.
    if (index >= m_partRecords.size() || entry >= m_objectEntries.size() ||
        (m_format.EntriesPlaceRecords() && m_objectEntries[entry].m_Family.m_Position != position))
        return FALSE;
    uint8_t objectClass = 0;
    if (!m_image.PeekValue(position + 1, objectClass) || objectClass != m_objectEntries[entry].m_Family.m_Category)
        return FALSE;
    m_partRecords[index]->Serialize(ar);
    ExpectAt(ar, position + m_partRecords[index]->GetRecordSize());
    ++entry;
    return TRUE;
}

BOOL CScreenArchiveDocument::ReadMemberGroup(CArchive& ar, uint8_t objectClass, size_t& index, size_t& entry)
{
    std::unique_ptr<CFileRecord> record(m_format.CreateMemberGroup(objectClass, m_request->ScreenKind()));
    auto* group = dynamic_cast<IMemberGroup*>(record.get());
    if (group == nullptr)
        return FALSE;
    // Without members the group reads its own head only; the members are read as the records their
    // entries made, taken over, and read again as the group's body.
    const uint32_t position = ArchivePosition(ar);
    record->Serialize(ar);
    ExpectAt(ar, position + group->GetHeaderSize());
    const size_t count = group->GetStoredMemberCount();
    if (count > m_partRecords.size() - index)
        return FALSE; // the count runs past the records that follow
    for (size_t n = 0; n < count; ++n)
        if (!ReadEntryRecord(ar, index + n, entry) || !group->AdoptMemberCopy(*static_cast<CPartFileRecord*>(m_partRecords[index + n])))
            return FALSE;
    // A member's copy keeps only what its class copies (its conditions not among it): the group's
    // whole body is read again into the copies it now holds.
    ar.GetFile()->Seek(static_cast<LONG>(position), CFile::begin);
    record->Serialize(ar);
    ExpectAt(ar, position + record->GetRecordSize());
    const auto first = m_partRecords.begin() + static_cast<std::ptrdiff_t>(index);
    for (auto member = first; member != first + static_cast<std::ptrdiff_t>(count); ++member)
        delete *member;
    m_partRecords.erase(first, first + static_cast<std::ptrdiff_t>(count));
    m_partRecords.insert(m_partRecords.begin() + static_cast<std::ptrdiff_t>(index), record.release());
    return TRUE;
}

void CScreenArchiveDocument::ReadPartGroups(CArchive& ar, size_t& index, uint32_t end)
{
    for (;;)
    {
        const uint32_t position = ArchivePosition(ar);
        uint8_t objectClass = 0;
        if (position >= end || !m_image.PeekValue(position + 1, objectClass) ||
            objectClass != CPartGroupFileRecord::kObjectClass)
            return;
        std::unique_ptr<CFileRecord> group(m_format.CreateGroupMarker(kPartSection, m_request->ScreenKind()));
        group->Serialize(ar);
        if (ArchivePosition(ar) != position + group->GetRecordSize() || ArchivePosition(ar) > end)
            ThrowDamaged();
        m_partRecords.insert(m_partRecords.begin() + static_cast<std::ptrdiff_t>(index), group.release());
        ++index;
    }
}

BOOL CScreenArchiveDocument::ReadScriptNumbers(CArchive& ar)
{
    m_scriptNumbers.Serialize(ar);
    return TRUE;
}

BOOL CScreenArchiveDocument::ReadUsedAddresses(uint32_t offset, CArchive& ar)
{
    ExpectAt(ar, offset);
    const uint32_t length = m_image.GetLength();
    if (length < offset + CUsedTagSet::kTrailerSize)
        return FALSE;
    const uint32_t count = (length - offset - CUsedTagSet::kTrailerSize) / sizeof(UsedTagEntry);
    // The list is rebuilt from the records at the next save.
    return CUsedTagSet::Skip(ar, count) == count;
}

void CScreenArchiveDocument::ExpectOrderedOffsets(std::initializer_list<uint32_t> offsets) const
{
    uint32_t previous = 0;
    for (uint32_t offset : offsets)
    {
        if (offset < previous || offset > m_image.GetLength())
            ThrowDamaged();
        previous = offset;
    }
}

void CScreenArchiveDocument::ReadSeparator(CArchive& ar, uint32_t expected)
{
    uint32_t word = 0;
    ar >> word;
    if (word != expected)
        ThrowDamaged();
}

void CScreenArchiveDocument::ReadPartSections(CArchive& ar, uint32_t partOffset, uint32_t scriptOffset,
                                              uint32_t valueOffset, uint32_t entryOffset, uint32_t entriesEnd)
{
    if (!m_format.StoresScriptList())
        return ReadPartAreaWithoutScripts(ar, partOffset, entryOffset, entriesEnd);
    // The entries name the parts and must be whole, with their zero word just before the end (where the
    // format may leave it out, whole entries alone are as good).
    if (entriesEnd < entryOffset)
        ThrowDamaged();
    const uint32_t rest = (entriesEnd - entryOffset) % sizeof(ObjectIndexEntry);
    const bool endsInZeroWord = rest == sizeof(uint32_t);
    if (!endsInZeroWord && (rest != 0 || m_format.ObjectTableEndsInZeroWord()))
        ThrowDamaged();
    const uint32_t tableEnd =
        endsInZeroWord ? entriesEnd - static_cast<uint32_t>(sizeof(uint32_t)) : entriesEnd;
    // Where the header does not place them, the script list and the closing word follow the records.
    const bool placed = m_format.HeaderPlacesScriptList();
    if (!ReadObjectEntries(entryOffset, tableEnd) || !ReadPartSection(partOffset, placed ? scriptOffset : entryOffset, ar))
        ThrowDamaged();
    if (placed)
        ExpectAt(ar, scriptOffset);
    ReadScriptNumbers(ar);
    if (placed)
        ExpectAt(ar, valueOffset);
    ScreenValue value;
    ar.ReadExact(&value, sizeof value);
    // The entries were read from the image; the archive passes over them.
    ExpectAt(ar, entryOffset);
    if (!m_format.ObjectTableEndsInZeroWord())
        return SkipTo(ar, entriesEnd);
    SkipTo(ar, tableEnd);
    ReadSeparator(ar, 0);
}

void CScreenArchiveDocument::ReadPartAreaWithoutScripts(CArchive& ar, uint32_t partOffset, uint32_t entryOffset,
                                                        uint32_t entriesEnd, uint32_t keptWords)
{
    const uint32_t keptBytes = keptWords * sizeof(uint32_t);
    if (entryOffset < partOffset + keptBytes || entriesEnd < entryOffset ||
        (entriesEnd - entryOffset) % sizeof(ObjectIndexEntry) != 0)
        ThrowDamaged();
    if (!ReadObjectEntries(entryOffset, entriesEnd) || !ReadPartSection(partOffset, entryOffset - keptBytes, ar))
        ThrowDamaged();
    ExpectAt(ar, entryOffset - keptBytes);
    // The kept words carry nothing a load needs; the entries were read from the image.
    SkipTo(ar, entriesEnd);
}

void CScreenArchiveDocument::ReadClosingWord(CArchive& ar)
{
    if (m_format.StoresScriptList())
        return ReadSeparator(ar, 0);
    uint32_t word = 0;
    ar >> word;
}

void CScreenArchiveDocument::WritePartSections(CArchive& ar)
{
    WritePartRecords(ar);
    WriteScriptNumbers(ar);
    ScreenValue value;
    ar.Write(&value, sizeof value);
    WriteObjectEntries(ar);
    ar << uint32_t(0);
}
