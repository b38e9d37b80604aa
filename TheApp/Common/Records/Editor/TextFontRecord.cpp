/*
 * Copies and frees a text record and the font it owns.
 */
#include "Records/Editor/TextFontRecord.h"

#include "Records/ScreenObjects/FontRecord.h"
#include "ValidAddress.h"

TextFontRecord::TextFontRecord(const TextFontRecord& source)
{
    CopyFrom(source);
}

TextFontRecord::~TextFontRecord()
{
    DeleteFont();
}

TextFontRecord& TextFontRecord::CopyFrom(const TextFontRecord& source)
{
    if (&source == this)
        return *this;
    m_Text = source.m_Text;
    m_field2 = source.m_field2;
    m_OwnFont = source.m_OwnFont;
    // The old font goes first and the pointer becomes null, so a source without a font leaves none
    // here.
    DeleteFont();
    if (source.m_Font)
        m_Font = new FontRecord(*source.m_Font);
    return *this;
}

void TextFontRecord::DeleteFont()
{
    // A pointer that fails the address check is dropped without being deleted.
    if (m_Font && AfxIsValidAddress(m_Font, sizeof(FontRecord)))
        delete m_Font;
    m_Font = nullptr;
}
