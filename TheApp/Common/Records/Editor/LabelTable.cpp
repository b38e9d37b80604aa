/*
 * Keeps one owned text item per language and an owned list of usage entries, and deep-copies both.
 * Copying ends in CopyFrom, which empties the map and the list before filling them with new
 * records. The destructor frees the same two sets, since the containers hold plain pointers.
 */
#include "Records/Editor/LabelTable.h"

#include "Records/Editor/TextFontRecord.h"

LabelTable::LabelTable(const LabelTable& source) : ConditionTextRecord()
{
    CopyFrom(source);
}

LabelTable::~LabelTable()
{
    RemoveAllItems();
    RemoveAllUsage();
}

LabelTable& LabelTable::CopyFrom(const LabelTable& source)
{
    if (&source == this)
        return *this;
    ConditionTextRecord::CopyFrom(source);
    m_Number = source.m_Number;
    m_Kind = source.m_Kind;
    RemoveAllItems();
    for (POSITION at = source.m_Items.GetStartPosition(); at != nullptr;)
    {
        int32_t language = 0;
        TextFontRecord* item = nullptr;
        source.m_Items.GetNextAssoc(at, language, item);
        // A language whose item is null is left out, so the copy may hold fewer keys than the
        // source.
        if (item != nullptr)
            m_Items[language] = new TextFontRecord(*item);
    }
    RemoveAllUsage();
    for (int i = 0; i < source.m_Usage.GetSize(); ++i)
        m_Usage.Add(new LabelUsageEntry(*static_cast<const LabelUsageEntry*>(source.m_Usage[i])));
    return *this;
}

TextFontRecord* LabelTable::Item(int32_t language) const
{
    TextFontRecord* item = nullptr;
    return m_Items.Lookup(language, item) ? item : nullptr;
}

void LabelTable::SetItem(int32_t language, const TextFontRecord& item)
{
    RemoveItem(language);
    m_Items[language] = new TextFontRecord(item);
}

void LabelTable::RemoveItem(int32_t language)
{
    TextFontRecord* item = Item(language);
    // Item() answers null both for a missing language and for a stored null; the second lookup
    // tells them apart, so a key with a null item is still removed.
    if (item == nullptr && !m_Items.Lookup(language, item))
        return;
    delete item;
    m_Items.RemoveKey(language);
}

void LabelTable::RemoveAllItems()
{
    for (POSITION at = m_Items.GetStartPosition(); at != nullptr;)
    {
        int32_t language = 0;
        TextFontRecord* item = nullptr;
        m_Items.GetNextAssoc(at, language, item);
        // The position has already moved on; the key stays, with a dangling value, until RemoveAll
        // below.
        delete item;
    }
    m_Items.RemoveAll();
}

void LabelTable::RemoveAllUsage()
{
    for (int i = 0; i < m_Usage.GetSize(); ++i)
        delete static_cast<LabelUsageEntry*>(m_Usage[i]);
    m_Usage.RemoveAll();
}
