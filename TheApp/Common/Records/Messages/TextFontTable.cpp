#include "Records/Messages/TextFontTable.h"

#include "Records/MapCopy.h"

TextFontTable::TextFontTable()
{
    m_TextFonts.InitHashTable(kBucketCount);
}

TextFontTable::TextFontTable(const TextFontTable& source) : TextFontTable()
{
    CopyFrom(source);
}

TextFontTable::~TextFontTable()
{
    DeleteTextFonts();
}

// Merges: the source's entries replace those under the same numbers, the others stay.
TextFontTable& TextFontTable::CopyFrom(const TextFontTable& source)
{
    if (&source == this)
        return *this;
    m_Number = source.m_Number;
    m_Kind = source.m_Kind;
    // an entry already kept under one of the source's numbers is replaced, not leaked (a new table,
    // as every copy of a message is, keeps none)
    for (POSITION at = m_TextFonts.IsEmpty() ? nullptr : source.m_TextFonts.GetStartPosition(); at;)
    {
        int32_t number = 0;
        TextFontRecord* entry = nullptr;
        source.m_TextFonts.GetNextAssoc(at, number, entry);
        TextFontRecord* kept = nullptr;
        if (m_TextFonts.Lookup(number, kept))
            delete kept;
    }
    AddMapEntries(m_TextFonts, source.m_TextFonts,
                  [](TextFontRecord* entry)
                  { return entry != nullptr ? new TextFontRecord(*entry) : nullptr; });
    return *this;
}

// An empty map keeps its hash table: a table copied into (every copy of a message, which clears
// first) would otherwise give its table back only to make a new one for its first entry.
void TextFontTable::DeleteTextFonts()
{
    if (m_TextFonts.IsEmpty())
        return;
    for (POSITION at = m_TextFonts.GetStartPosition(); at;)
    {
        int32_t number = 0;
        TextFontRecord* entry = nullptr;
        m_TextFonts.GetNextAssoc(at, number, entry);
        delete entry;
    }
    m_TextFonts.RemoveAll();
}

TextFontRecord* TextFontTable::Item(int32_t number) const
{
    TextFontRecord* item = nullptr;
    return m_TextFonts.Lookup(number, item) ? item : nullptr;
}

void TextFontTable::SetItem(int32_t number, const TextFontRecord& item)
{
    SetItem(number, std::make_unique<TextFontRecord>(item));
}

void TextFontTable::SetItem(int32_t number, std::unique_ptr<TextFontRecord> item)
{
    RemoveItem(number);
    m_TextFonts[number] = item.release();
}

void TextFontTable::RemoveItem(int32_t number)
{
    TextFontRecord* item = nullptr;
    if (!m_TextFonts.Lookup(number, item))
        return;
    delete item;
    m_TextFonts.RemoveKey(number);
}
