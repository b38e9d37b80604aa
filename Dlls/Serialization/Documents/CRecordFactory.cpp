/*
 * Turns stored codes into new record objects by way of a table of rows, one row for each type
 * code. The static functions first decode a stored figure or part into a type code; the create
 * functions then look that code up in m_Rows and call the row's maker. Group markers are made
 * directly and need no row. An unknown code gives null, so callers must check the result, and they
 * own what they get.
 */
#include "Documents/CRecordFactory.h"

#include <algorithm>

#include "Format470/ScreenRecordClasses.h"
#include "Records/Figures/CFigureGroupFileRecord.h"
#include "Records/PartBases/CPartGroupFileRecord.h"
#include "Records/PartBases/PartRecordBlocks.h"
#include "Records/ScreenObjects/KeyCommandRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/ScriptButtonRecord.h"

namespace
{
// The codes between these ranges are left out on purpose, so a new part kind has to be added here
// to be classified as a part.
bool IsStoredPartTypeCode(int32_t typeCode)
{
    return (typeCode >= TYPE_BIT_BUTTON && typeCode <= TYPE_TIMER) || typeCode == TYPE_PRINT_BUTTON ||
           typeCode == TYPE_PRINT_COMMAND || typeCode == TYPE_SCRIPT_COMMAND ||
           (typeCode >= TYPE_MULTI_LAMP && typeCode <= TYPE_MULTI_FUNCTION_COMMAND) ||
           typeCode == KeyCommandRecord::kTypeCode || typeCode == ScriptButtonRecord::kTypeCode;
}

// Null passes through, so a maker's result can be handed in unchecked.
CFileRecord* WithScreenKind(CFileRecord* record, int32_t screenKind)
{
    if (record)
        record->SetScreenKind(screenKind);
    return record;
}
} // namespace

// Keeps one row for a type code by overwriting in place, so a derived format's row takes over from
// the copied one. Rows given to the constructor are not compared with each other.
void CRecordFactory::SetRow(const RecordFactoryRow& row)
{
    for (RecordFactoryRow& existing : m_Rows)
        if (existing.m_TypeCode == row.m_TypeCode)
        {
            existing = row;
            return;
        }
    m_Rows.push_back(row);
}

// A code without a row changes nothing.
void CRecordFactory::RemoveRow(int32_t typeCode)
{
    m_Rows.erase(std::remove_if(m_Rows.begin(), m_Rows.end(),
                                [typeCode](const RecordFactoryRow& row)
                                { return row.m_TypeCode == typeCode; }),
                 m_Rows.end());
}

// The pointer leads into m_Rows, so it must not be kept across SetRow or RemoveRow, which can move
// the rows.
const RecordFactoryRow* CRecordFactory::Find(int32_t typeCode) const
{
    for (const RecordFactoryRow& row : m_Rows)
        if (row.m_TypeCode == typeCode)
            return &row;
    return nullptr;
}

// Goes by the code alone and does not look at the rows: a code can be a part here and still create
// no record in a factory without its row.
RecordClass CRecordFactory::ClassifyTypeCode(int32_t typeCode)
{
    if (typeCode >= TYPE_LINE && typeCode <= TYPE_PICTURE)
        return RecordClass::Figure;
    if (typeCode == TYPE_GROUP_MARKER)
        return RecordClass::GroupMarker;
    return IsStoredPartTypeCode(typeCode) ? RecordClass::Part : RecordClass::None;
}

CFileRecord* CRecordFactory::CreateRecord(int32_t typeCode, int32_t screenKind) const
{
    const RecordFactoryRow* row = Find(typeCode);
    return row && row->m_MakeRecord ? WithScreenKind(row->m_MakeRecord(), screenKind) : nullptr;
}

// Any section other than kFigureSection gets the part group marker.
CFileRecord* CRecordFactory::CreateGroupMarker(int section, int32_t screenKind)
{
    if (section == kFigureSection)
        return WithScreenKind(new CFigureGroupFileRecord, screenKind);
    return WithScreenKind(new CPartGroupFileRecord, screenKind);
}

ScreenObjectRecord* CRecordFactory::CreateEditorRecord(int32_t typeCode) const
{
    const RecordFactoryRow* row = Find(typeCode);
    return row && row->m_MakeEditorRecord ? row->m_MakeEditorRecord() : nullptr;
}

int32_t CRecordFactory::FigureTypeCode(uint8_t tag, uint8_t shapeCode, uint8_t byte20)
{
    return ::FigureTypeCodeOf(tag, shapeCode, byte20);
}

bool CRecordFactory::ShapeHasSubKind(uint8_t shapeCode)
{
    return ::FigureKindHasSubKind(shapeCode);
}

CFileRecord* CRecordFactory::CreateFigureRecord(uint8_t tag, uint8_t shapeCode, uint8_t byte20,
                                                int32_t screenKind) const
{
    const int32_t typeCode = FigureTypeCode(tag, shapeCode, byte20);
    // Markers are caught before the table is searched, so a factory needs no row for them.
    if (typeCode == TYPE_GROUP_MARKER)
        return CreateGroupMarker(kFigureSection, screenKind);
    return typeCode == TYPE_NO_RECORD ? nullptr : CreateRecord(typeCode, screenKind);
}

int32_t CRecordFactory::PartTypeCode(uint8_t entryClass, uint8_t partCode, const uint8_t kindPart[3])
{
    return ::PartTypeCodeOf(entryClass, partCode, kindPart);
}

int32_t CRecordFactory::PartTypeCode(uint8_t entryClass, uint8_t partCode, const uint8_t kindPart[3],
                                     const OperationLookAheadForm& form)
{
    return ::PartTypeCodeOf(entryClass, partCode, kindPart, form);
}

// The entry's m_Family category serves as the entry class and its m_Class category as the part
// code. The form must be the one of the format that wrote the file, since it affects how the
// look-ahead bytes are decoded.
CFileRecord* CRecordFactory::CreateRecordForKind(const ObjectIndexEntry& entry, const uint8_t kindPart[3],
                                                 int32_t screenKind, const OperationLookAheadForm& form) const
{
    const int32_t typeCode = PartTypeCode(entry.m_Family.m_Category, entry.m_Class.m_Category, kindPart, form);
    return typeCode == TYPE_NO_RECORD ? nullptr : CreateRecord(typeCode, screenKind);
}
