#include "Records/Messages/LabelTable.h"

LabelTable::LabelTable(const LabelTable& source) : LabelTable()
{
    CopyFrom(source);
}

// Empties the table first, so no text font of the destination survives the base's merge.
LabelTable& LabelTable::CopyFrom(const LabelTable& source)
{
    if (&source == this)
        return *this;
    Clear();
    TextFontTable::CopyFrom(source);
    m_Labels = source.m_Labels;
    m_Usage = source.m_Usage;
    return *this;
}

void LabelTable::Clear()
{
    m_Labels.DeleteAll();
    RemoveAllUsage();
    DeleteTextFonts();
}

void LabelTable::RemoveAllUsage()
{
    m_Usage.DeleteAll();
}
