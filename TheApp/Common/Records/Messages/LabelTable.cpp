#include "Records/Messages/LabelTable.h"

#include "Records/Messages/LabelUsageEntry.h"
#include "Records/RecordListCopy.h"
#include "Records/Values/IndexedTextRecord.h"

LabelTable::LabelTable(const LabelTable& source) : LabelTable()
{
    CopyFrom(source);
}

LabelTable::~LabelTable()
{
    Clear();
}

LabelTable& LabelTable::CopyFrom(const LabelTable& source)
{
    if (&source == this)
        return *this;
    Clear();
    TextFontTable::CopyFrom(source);
    CopyOwnedRecords<IndexedTextRecord>(m_Labels, source.m_Labels);
    CopyOwnedRecords<LabelUsageEntry>(m_Usage, source.m_Usage);
    return *this;
}

void LabelTable::Clear()
{
    DeleteOwnedRecords<IndexedTextRecord>(m_Labels);
    RemoveAllUsage();
    DeleteTextFonts();
}

void LabelTable::RemoveAllUsage()
{
    DeleteOwnedRecords<LabelUsageEntry>(m_Usage);
}
