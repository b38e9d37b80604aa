/*
 * Answers what the shared screen document code asks of a format: which record stands for a stored
 * code, and which limits and texts hold for 4.10. The record makers, except the editor's, pass the
 * factory's result through Told, so a table built with its own profile hands that profile to them,
 * while the plain 4.10 table leaves them as the factory made them. NewScreenDocument gives the
 * shared builder the one static table.
 */
#include "Format410/Documents/ScreenDocuments410.h"

#include "Documents/ScreenDocumentEntries.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Format410/Records/CPartFileRecord.h"
#include "Format410/Records/CRecordFactory.h"
#include "Records/PartBases/PartRecordBlocks.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "FormatProfile.h"

namespace ser410
{
namespace
{
// The stored object classes of the two multi-object parts.
constexpr uint8_t kMultiButtonClass = 'n';
constexpr uint8_t kMultiFunctionCommandClass = 'o';
} // namespace

CFileRecord* ScreenDocumentFormat410::Told(CFileRecord* record) const
{
    // A null record passes through, so callers can wrap a factory call without testing its result
    // first.
    if (record != nullptr && m_toldProfile != nullptr)
        record->SetProfile(*m_toldProfile);
    return record;
}

CFileRecord* ScreenDocumentFormat410::CreateRecord(int32_t typeCode, int32_t screenKind) const
{
    // A code of no record class ends here with null; the factory is asked only for codes it can
    // classify.
    if (CRecordFactory::ClassifyTypeCode(typeCode) == RecordClass::None)
        return nullptr;
    return Told(m_records.CreateRecord(typeCode, screenKind));
}

ScreenObjectRecord* ScreenDocumentFormat410::CreateEditorRecord(int32_t typeCode) const
{
    return m_records.CreateEditorRecord(typeCode);
}

CFileRecord* ScreenDocumentFormat410::CreateGroupMarker(int section, int32_t screenKind) const
{
    return Told(CRecordFactory::CreateGroupMarker(section, screenKind));
}

bool ScreenDocumentFormat410::ShapeHasSubKind(uint8_t shapeCode) const
{
    return CRecordFactory::ShapeHasSubKind(shapeCode);
}

CFileRecord* ScreenDocumentFormat410::CreateFigureRecord(uint8_t tag, uint8_t shapeCode, uint8_t byte20,
                                                         int32_t screenKind) const
{
    return Told(m_records.CreateFigureRecord(tag, shapeCode, byte20, screenKind));
}

CFileRecord* ScreenDocumentFormat410::CreateRecordForKind(const ObjectIndexEntry& entry, const uint8_t kindPart[3],
                                                          int32_t screenKind) const
{
    // The look-ahead form comes from Profile(), so a derived format's own form decides both the
    // type code tested here and the record made below.
    const OperationLookAheadForm& form = Profile().recordFields.operationLookAhead;
    const int32_t typeCode =
        CRecordFactory::PartTypeCode(entry.m_Family.m_Category, entry.m_Class.m_Category, kindPart, form);
    // Only part kinds stand in the part index; a figure's code there is a damaged entry.
    if (ScreenDocumentFormat::IsFigureTypeCode(typeCode))
        return nullptr;
    return Told(m_records.CreateRecordForKind(entry, kindPart, screenKind, form));
}

// The caller gets null for a class that is neither of the two multi-object parts.
CFileRecord* ScreenDocumentFormat410::CreateMemberGroup(uint8_t objectClass, int32_t screenKind) const
{
    if (objectClass == kMultiButtonClass)
        return Told(m_records.CreateRecord(TYPE_MULTI_BUTTON, screenKind));
    if (objectClass == kMultiFunctionCommandClass)
        return Told(m_records.CreateRecord(TYPE_MULTI_FUNCTION_COMMAND, screenKind));
    return nullptr;
}

const FormatProfile& ScreenDocumentFormat410::Profile() const
{
    // Without a told profile this still answers the 4.10 one, though Told leaves the records alone
    // in that case.
    return m_toldProfile != nullptr ? *m_toldProfile : kRask410Profile;
}

UINT ScreenDocumentFormat410::PopupTitleSourceLabel(bool) const
{
    return TXT_UI_SER_LABEL_TEXT_SOURCE_WRITTEN;
}

const CodeTextTable& ScreenDocumentFormat410::PopupTitleFontTexts() const
{
    // The popup's own texts of the panel font kinds: kinds 7 and 8 name the texts 20195 and 20215 (the
    // shared font texts name others), and kind 16 has none.
    static const CodeTextEntry kRows[] = {
        {1, TXT_UI_SER_FONT_TYPE_1}, {2, TXT_UI_SER_FONT_TYPE_2}, {3, TXT_UI_SER_FONT_TYPE_3},
        {4, TXT_UI_SER_FONT_TYPE_4}, {5, TXT_UI_SER_FONT_TYPE_5}, {6, TXT_UI_SER_FONT_TYPE_6},
        {7, TXT_UI_SER_CONDITION_TYPE_7}, {8, TXT_UI_SER_PATTERN_6}};
    static const CodeTextTable kTable = MakeCodeTextTable(kRows, 0);
    return kTable;
}

uint32_t ScreenDocumentFormat410::HighestSecurityGroup(int32_t screenKind) const
{
    // A library screen's parts keep their numbers whole where the format stores them after the blocks.
    const bool whole = screenKind == kLibraryScreenKind && Profile().recordFields.libraryGroupNumbers;
    // Both conditions must hold: a library screen under a profile without libraryGroupNumbers
    // keeps the half-byte limit too.
    return whole ? UINT32_MAX : static_cast<uint32_t>(kHighestNibbleGroup);
}

const uint8_t* ScreenDocumentFormat410::PopupFlagBits() const
{
    // Indexed by flag number less one, giving the bit: flag 2 is at index 1 and goes to bit 3,
    // flag 4 at index 3 goes to bit 1.
    static const uint8_t kBits[] = {0, 3, 2, 1, 4};
    return kBits;
}

const ScreenDocumentFormat410& ScreenDocumentFormat410::Format410()
{
    // Built on the first call with the one-argument constructor, so m_toldProfile stays null for
    // plain 4.10.
    static const ScreenDocumentFormat410 format(CRecordFactory::Format410());
    return format;
}

IScreenArchiveDocument* NewScreenDocument(ScreenDocumentHost& host, int screenKind)
{
    return ::NewScreenDocumentOf(ScreenDocumentFormat410::Format410(), host, screenKind);
}
} // namespace ser410
