// Which file record and which editor record a type code makes in a format's screen documents, and
// which type code a stored figure (tag, shape code, byte 20) or a stored part (entry class, part code,
// the kind part's look-ahead bytes) stands for. The stored codes are the same in every format from
// 4.10 on, so their decoding is shared; the record classes are a table of rows that each format builds
// once and a derived format copies and patches:
//   CRecordFactory factory = Format470Records();
//   factory.SetRow(RecordFactoryRowOf<CMyLampFileRecord, LampRecord>());
// A type code without a row stores and loads no record (its objects are left out, its stored records
// create nothing), as for kinds a later release adds.
#pragma once
#include <cstdint>
#include <vector>

#include "Records/ButtonsAndCommands/OperationClassLookAhead.h"
#include "Records/PartBases/CFileRecord.h"

class ScreenObjectRecord;
struct ObjectIndexEntry;

// What a type code is in the documents: a figure (section 0), a part (section 1), a group marker, or
// none, which is neither stored nor loaded (525 and 543 among them).
enum class RecordClass
{
    None = -1,
    Figure = 0,
    Part = 1,
    GroupMarker = 2,
};

struct RecordFactoryRow
{
    int32_t m_TypeCode;
    CFileRecord* (*m_MakeRecord)();
    // The editor record of the type code; null for the kinds that exist only as sub-items of a
    // composite part (the key command 537 and the script button 538).
    ScreenObjectRecord* (*m_MakeEditorRecord)();
};

template <class Record> CFileRecord* MakeFileRecord()
{
    return new Record;
}

template <class EditorRecord, int32_t kTypeCode> ScreenObjectRecord* MakeEditorRecordOf()
{
    auto* record = new EditorRecord;
    record->m_TypeCode = kTypeCode;
    return record;
}

// The row of a record class whose kKindCode is its type code, with the editor record of that code.
template <class Record, class EditorRecord> RecordFactoryRow RecordFactoryRowOf()
{
    return {Record::kKindCode, MakeFileRecord<Record>, MakeEditorRecordOf<EditorRecord, Record::kKindCode>};
}

// A sub-item kind: a file record without an editor record of its own.
template <class Record> RecordFactoryRow SubItemRowOf()
{
    return {Record::kKindCode, MakeFileRecord<Record>, nullptr};
}

class CRecordFactory
{
public:
    // The sections of the document's lists: the figure area and the part area.
    static constexpr int kFigureSection = 0;
    static constexpr int kPartSection = 1;

    CRecordFactory() = default;
    explicit CRecordFactory(std::vector<RecordFactoryRow> rows) : m_Rows(std::move(rows)) {}

    // Replaces the row of the row's type code, or adds it; RemoveRow takes a kind out.
    void SetRow(const RecordFactoryRow& row);
    void RemoveRow(int32_t typeCode);
    const RecordFactoryRow* Find(int32_t typeCode) const;
    const std::vector<RecordFactoryRow>& Rows() const { return m_Rows; }

    // 0 to 14 figures, 15 the group marker, 501 to 524, 526, 530, 531, 534 to 538 parts; 16 (the
    // composite object) and every other code is none, 543 too: a format that stores the video display
    // says so with its row.
    static RecordClass ClassifyTypeCode(int32_t typeCode);

    // A new record of the type code told the screen kind, or null when the code has no row. The
    // caller owns it.
    CFileRecord* CreateRecord(int32_t typeCode, int32_t screenKind) const;
    // The group marker of a section: the figure group (tag 4) or the named part group ('d').
    static CFileRecord* CreateGroupMarker(int section, int32_t screenKind);
    // The empty editor record of the type code, or null.
    ScreenObjectRecord* CreateEditorRecord(int32_t typeCode) const;

    // The figure area: the type code of a record by its tag byte, shape code (byte 1) and byte 20
    // (looked at only where ShapeHasSubKind); -1 for a combination without a record class.
    static int32_t FigureTypeCode(uint8_t tag, uint8_t shapeCode, uint8_t byte20);
    static bool ShapeHasSubKind(uint8_t shapeCode);
    CFileRecord* CreateFigureRecord(uint8_t tag, uint8_t shapeCode, uint8_t byte20, int32_t screenKind) const;

    // The part index: the type code of an entry by its entry class (byte 1) and stored part code
    // (byte 13); kindPart holds the kind part's bytes b, b + 1 and b + 2, where b is its first byte (the
    // section length), which decide the key, bit and word classes of the operation codes in the
    // format's look-ahead form.
    static int32_t PartTypeCode(uint8_t entryClass, uint8_t partCode, const uint8_t kindPart[3]);
    static int32_t PartTypeCode(uint8_t entryClass, uint8_t partCode, const uint8_t kindPart[3],
                                const OperationLookAheadForm& form);
    CFileRecord* CreateRecordForKind(const ObjectIndexEntry& entry, const uint8_t kindPart[3], int32_t screenKind,
                                     const OperationLookAheadForm& form = {}) const;

private:
    std::vector<RecordFactoryRow> m_Rows;
};
