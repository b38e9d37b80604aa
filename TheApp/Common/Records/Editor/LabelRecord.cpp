/*
 * Copies and frees a label together with the font it owns; copy constructor and assignment both
 * run through CopyFrom.
 */
#include "Records/Editor/LabelRecord.h"

#include "Records/ScreenObjects/FontRecord.h"

LabelRecord::LabelRecord(const LabelRecord& source)
{
    CopyFrom(source);
}

LabelRecord::~LabelRecord()
{
    DeleteFont();
}

// Deep-copies the owned label font.
LabelRecord& LabelRecord::CopyFrom(const LabelRecord& source)
{
    // Without this test a self-copy would delete the font before reading it.
    if (&source == this)
        return *this;
    m_Text = source.m_Text;
    m_FontId = source.m_FontId;
    m_ColourValue = source.m_ColourValue;
    m_TextSetIndex = source.m_TextSetIndex;
    m_OwnFontFlag = source.m_OwnFontFlag;
    m_field2 = source.m_field2;
    // Leaves the pointer null, so a source without a font yields a label without one.
    DeleteFont();
    if (source.m_LabelFont)
        m_LabelFont = new FontRecord(*source.m_LabelFont);
    return *this;
}

void LabelRecord::DeleteFont()
{
    delete m_LabelFont;
    m_LabelFont = nullptr;
}
