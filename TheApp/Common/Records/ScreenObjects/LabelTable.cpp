/*
 * Copies and frees a table of labels and text fonts whose label records it owns.
 */
#include "Records/ScreenObjects/LabelTable.h"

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
    // Without this test, Clear would delete the labels that are about to be copied.
    if (&source == this)
        return *this;
    Clear();
    TextFontTable::CopyFrom(source);
    CopyOwnedRecords<IndexedTextRecord>(m_Labels, source.m_Labels);
    return *this;
}

void LabelTable::Clear()
{
    DeleteOwnedRecords<IndexedTextRecord>(m_Labels);
    DeleteTextFonts();
}
