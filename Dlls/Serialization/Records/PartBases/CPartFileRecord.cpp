/*
 * Supplies the steps that part records share when a screen is saved, loaded or exchanged with the
 * editor: padded texts, index entries, code mappings, length checks, numbering and anchor
 * transfer. Numbering runs on static counters, so a reset has to come before a new screen is
 * numbered, and numbers must be assigned before heads and index entries are written. Data that
 * does not fit its stored field ends in a message and an exception, which aborts the save.
 */
#include "Records/PartBases/CPartFileRecord.h"

#include "FormatProfile.h"

#include "CArchiveException.h"
#include "CFile.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "MessageBox.h"
#include "Records/PartBases/ConversionScaleMode.h"
#include "Records/PartBases/PartFamilyHeader.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "SerializerSeries.h"
#include "SlotTable.h"
#include "UiText.h"

int32_t CPartFileRecord::s_ObjectCounter = 0;
std::array<int32_t, CPartFileRecord::kSharedCounters> CPartFileRecord::s_SharedCounters = {};
int32_t CPartFileRecord::s_FamilyCounter = 0;

// The root's part is not assigned, so the target keeps its own profile and screen kind, unlike a
// copy-constructed record, which takes the source's profile.
CPartFileRecord& CPartFileRecord::operator=(const CPartFileRecord& source)
{
    if (&source != this)
        m_Anchor = source.m_Anchor;
    return *this;
}

void CPartFileRecord::GetAnchorPair(int32_t pair[2]) const
{
    pair[0] = m_Anchor[0];
    pair[1] = m_Anchor[1];
}

BOOL CPartFileRecord::IsSupportedType(int32_t editorConditionType) const
{
    switch (editorConditionType)
    {
    case 0:
    case 1:
    case 2:
    case 6:
        return TRUE;
    // Kind 64 depends on the record's profile, so the same editor type can be accepted for one
    // format and refused for another.
    case 64:
        return Profile().recordFields.conditionKind64 ? TRUE : FALSE;
    default:
        return FALSE;
    }
}

BOOL CPartFileRecord::IsButtonConditionType(int32_t editorConditionType)
{
    for (int32_t type : {0, 1, 2, 6, 65})
        if (type == editorConditionType)
            return TRUE;
    return FALSE;
}

BOOL CPartFileRecord::IsCommandConditionType(int32_t editorConditionType)
{
    return editorConditionType >= 3 && editorConditionType <= 6;
}

void CPartFileRecord::ReadPaddedString(CArchive& ar, CString& text)
{
    text.Empty();
    uint8_t byte = 0;
    for (ar >> byte; byte != 0; ar >> byte)
        text += static_cast<char>(byte);
    // The terminating zero is already consumed, so at most three bytes remain. For 5 characters, 3
    // - 1 = 2 more are read, 8 in all; for 4 characters 3 more, also 8.
    const uint32_t filler = 3 - static_cast<uint32_t>(text.GetLength()) % 4;
    for (uint32_t i = 0; i < filler; ++i)
        ar >> byte;
}

void CPartFileRecord::WritePaddedString(CArchive& ar, const CString& text)
{
    static const char kZeros[4] = {};
    const uint32_t length = static_cast<uint32_t>(text.GetLength());
    ar.Write(static_cast<LPCSTR>(text), length);
    // Between one and four zeros, so even a text of length 4 gets a terminator, which the reader's
    // loop depends on.
    ar.Write(kZeros, PaddedSize(text) - length);
}

uint32_t CPartFileRecord::PaddedSize(const CString& text)
{
    const uint32_t length = static_cast<uint32_t>(text.GetLength());
    return length + 4 - length % 4;
}

void CPartFileRecord::ReadIndexEntry(CFile& file, uint32_t position, ObjectIndexEntry& entry)
{
    file.Seek(position, CFile::begin);
    // Both halves go into a local first, so a short read throws and leaves the caller's entry
    // unchanged.
    ObjectIndexEntry read;
    if (file.Read(&read.m_Family, sizeof read.m_Family) != sizeof read.m_Family ||
        file.Read(&read.m_Class, sizeof read.m_Class) != sizeof read.m_Class)
        throw new CArchiveException(CArchiveException::endOfFile);
    entry = read;
}

void CPartFileRecord::SerializeIndexEntry(CArchive& ar, ObjectIndexEntry& entry)
{
    if (ar.IsStoring())
    {
        ar.Write(&entry.m_Family, sizeof entry.m_Family);
        ar.Write(&entry.m_Class, sizeof entry.m_Class);
        return;
    }
    ObjectIndexEntry read;
    ar.ReadExact(&read.m_Family, sizeof read.m_Family);
    ar.ReadExact(&read.m_Class, sizeof read.m_Class);
    entry = read;
}

int CPartFileRecord::CodeFlagToByte(int value)
{
    // The whole value is compared, not just its low byte: 1 stays 1, while 0x101 becomes 0x100.
    return (value & ~0xFF) | (value == 1 ? 1 : 0);
}

int CPartFileRecord::MapCode3ToFile(int value)
{
    const int low = value & 0xFF;
    // Editor codes 2, 3 and 4 are stored as 1, 2 and 3, anything else as 0. With the upper bits
    // kept, 0x0103 becomes 0x0102.
    const int mapped = low == 2 ? 1 : low == 3 ? 2 : low == 4 ? 3 : 0;
    return (value & ~0xFF) | mapped;
}

int CPartFileRecord::MapCode3ToEditor(int value)
{
    const int low = value & 0xFF;
    // The inverse for stored 1 to 3; everything else becomes 1, so an editor code 0 comes back as
    // 1 after a round trip.
    const int mapped = low == 1 ? 2 : low == 2 ? 3 : low == 3 ? 4 : 1;
    return (value & ~0xFF) | mapped;
}

int CPartFileRecord::MapCode2ToFile(int value)
{
    const int low = value & 0xFF;
    return (value & ~0xFF) | (low == 1 || low == 2 ? low : 0);
}

int CPartFileRecord::MapCode2ToEditor(int value)
{
    // Codes 1 and 2 are the same on both sides and others fall to 0, so one mapping serves both
    // directions.
    return MapCode2ToFile(value);
}

uint8_t CPartFileRecord::StoredBlockLength(uint32_t length) const
{
    if (length <= kLargestBlockLength)
        return static_cast<uint8_t>(length);
    // This does not return, which is why no value follows it.
    RefuseRecord(TXT_MSG_SER_PART_TOO_LONG);
}

uint8_t CPartFileRecord::StoredTableCount(uint32_t count, uint32_t limit) const
{
    // Both bounds are needed: the limit is what the table may hold, while 255 is what the count
    // byte can express even if a caller passes a larger limit.
    if (count <= limit && count <= kLargestBlockLength)
        return static_cast<uint8_t>(count);
    RefuseRecord(TXT_MSG_SER_TABLE_TOO_LONG);
}

void CPartFileRecord::RefuseFailedExpression() const
{
    RefuseRecord(TXT_MSG_SER_EXPRESSION_FAILED);
}

void CPartFileRecord::RefuseRecord(int messageId) const
{
    // The user sees the part's name before the throw unwinds the save. The exception is a heap
    // object thrown by pointer, so whoever catches it has to dispose of it.
    AfxMessageBox(MessageBoxText(messageId) + " (" + m_ObjectName + ")", MB_OK | MB_ICONERROR);
    throw new CArchiveException(CArchiveException::genericException);
}

void CPartFileRecord::ObjectNumberStep()
{
    m_ObjectNumber = NextCount(s_ObjectCounter);
}

uint16_t CPartFileRecord::NextHeadNumber(int32_t& familyCounter) const
{
    // The family counter advances even when the head takes the common number, because callers also
    // use that count. The cast keeps the low 16 bits, so 65537 is stored as 1.
    const int32_t familyNumber = NextCount(familyCounter);
    return static_cast<uint16_t>(Profile().recordFields.headsCarryCommonNumber ? m_ObjectNumber : familyNumber);
}

bool CPartFileRecord::KeepsLibraryGroupNumbers() const
{
    constexpr int32_t kLibraryScreen = 2;
    // The screen kind starts at -1, so the answer is false until SetScreenKind has been called
    // with 2.
    return GetScreenKind() == kLibraryScreen && Profile().recordFields.libraryGroupNumbers;
}

void CPartFileRecord::ResetSharedCounters()
{
    // The family counter is not touched here; ResetPartNumbers clears it as well.
    s_ObjectCounter = 0;
    s_SharedCounters.fill(0);
}

void CPartFileRecord::FillFamilyIndexEntry(ObjectIndexEntry& entry, const BlockHeader& familyHeader,
                                           const int32_t anchor[2], uint32_t position, uint8_t kindTag,
                                           uint16_t kindNumber, uint32_t kindBlockPosition)
{
    constexpr uint8_t kFamilyIndexCode = 16;
    constexpr uint8_t kClassIndexCode = 48;
    const int16_t x = static_cast<int16_t>(anchor[0]);
    const int16_t y = static_cast<int16_t>(anchor[1]);
    // Both halves carry the same anchor, cut to 16 bits. They differ in position: the first points
    // to the family block, the second to the kind's block.
    entry.m_Family = {kFamilyIndexCode, familyHeader.m_Code, familyHeader.m_Number, x, y, position};
    entry.m_Class = {kClassIndexCode, kindTag, kindNumber, x, y, kindBlockPosition};
}

void CPartFileRecord::SerializePartHeader(CArchive& ar, PartFamilyHeader& header)
{
    if (ar.IsStoring())
    {
        ar.Write(&header, sizeof header);
        return;
    }
    PartFamilyHeader read;
    ar.ReadExact(&read, sizeof read);
    header = read;
}

void CPartFileRecord::NumberPart(PartFamilyHeader& header)
{
    // Must come first, since NextHeadNumber may take the common number that this step sets.
    ObjectNumberStep();
    header.m_Head.m_Number = NextHeadNumber(s_FamilyCounter); // wraps; the count goes on
}

void CPartFileRecord::ResetPartNumbers()
{
    ResetSharedCounters();
    s_FamilyCounter = 0;
}

void CPartFileRecord::SetAnchorFromEntry(const ObjectIndexEntry& entry)
{
    // The family half is enough, as FillFamilyIndexEntry writes the same anchor into both halves.
    m_Anchor = {entry.m_Family.m_AnchorX, entry.m_Family.m_AnchorY};
}

CString& CPartFileRecord::EditorName(ScreenObjectRecord& editorRecord)
{
    // The cast is unchecked: the caller must pass a record that really is a PartsRecord.
    return static_cast<PartsRecord&>(editorRecord).NameText();
}

const CString& CPartFileRecord::EditorName(const ScreenObjectRecord& editorRecord)
{
    return static_cast<const PartsRecord&>(editorRecord).m_KindName;
}

void CPartFileRecord::PartToEditor(ScreenObjectRecord& editorRecord) const
{
    auto& part = static_cast<FigureRecord&>(editorRecord);
    EditorName(editorRecord) = m_ObjectName;
    part.m_StartPoint.x = m_Anchor[0];
    part.m_StartPoint.y = m_Anchor[1];
}

void CPartFileRecord::PartFromEditor(const ScreenObjectRecord& editorRecord)
{
    const auto& part = static_cast<const FigureRecord&>(editorRecord);
    m_ObjectName = EditorName(editorRecord);
    // The anchor is taken over before scaling, which works on the stored copy and leaves the
    // editor's record as it is.
    m_Anchor = {part.m_StartPoint.x, part.m_StartPoint.y};
    // A series that does not follow the project's no-rescale flag scales the position in any case.
    if (Series().positionFollowsNoRescale)
        ScaleWhileConverting(m_Anchor);
    else
        ScaleForConversion(m_Anchor);
}

// While a project is converted to another panel model the project manager rescales positions and
// sizes.
void CPartFileRecord::ScaleWhileConverting(std::array<int32_t, 2>& pair)
{
    constexpr uint32_t kNoModelConversion = 1;
    // Mode 1 leaves the pair untouched; any other mode sends it to the project manager.
    if (ConversionScaleMode::Fetch() != kNoModelConversion)
        ScaleForConversion(pair);
}

void CPartFileRecord::ScaleForConversion(std::array<int32_t, 2>& pair)
{
    // The pair's own address is passed, so the two numbers must lie next to each other, x before y
    // for an anchor.
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SCALE_FOR_CONVERSION, 0, reinterpret_cast<LPARAM>(pair.data()));
}

BOOL CPartFileRecord::GetSecurityNumbers(uint32_t&, uint32_t&) const
{
    // The outputs are left as they were, so a caller has to test the answer before using them.
    return FALSE;
}

void CPartFileRecord::SetSecurityNumbers(uint32_t, uint32_t) {}
