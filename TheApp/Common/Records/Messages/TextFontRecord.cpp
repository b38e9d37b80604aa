/*
 * Copies and frees a message text record with the font it owns.
 */
#include "Records/Messages/TextFontRecord.h"

TextFontRecord::TextFontRecord(const TextFontRecord& source) : DataRecord()
{
    // m_OwnFont is still null from its initializer, so CopyFrom allocates a font or leaves none.
    CopyFrom(source);
}

TextFontRecord::~TextFontRecord()
{
    delete m_OwnFont;
}

// Deep-copies the owned font, reusing the destination's font object.
TextFontRecord& TextFontRecord::CopyFrom(const TextFontRecord& source)
{
    if (&source == this)
        return *this;
    m_Text = source.m_Text;
    m_FontNumber = source.m_FontNumber;
    m_TextColour = source.m_TextColour;
    m_OwnFontFlag = source.m_OwnFontFlag;
    // A source without a font drops this record's font; otherwise one is made if missing, or the
    // existing object is overwritten and keeps its address.
    if (source.m_OwnFont == nullptr)
    {
        delete m_OwnFont;
        m_OwnFont = nullptr;
    }
    else if (m_OwnFont == nullptr)
        m_OwnFont = new MessageFont(*source.m_OwnFont);
    else
        *m_OwnFont = *source.m_OwnFont;
    m_EditState = source.m_EditState;
    m_BankIndex = source.m_BankIndex;
    return *this;
}
