#include "Records/ScreenObjects/WindowsFontEntry.h"

WindowsFontEntry::~WindowsFontEntry() = default;

WindowsFontEntry& WindowsFontEntry::CopyFrom(const WindowsFontEntry& source)
{
    if (&source == this)
        return *this;
    m_FaceName = source.m_FaceName;
    m_SizeByte = source.m_SizeByte;
    m_StyleName = source.m_StyleName;
    m_CharacterSet = source.m_CharacterSet;
    m_CharacterSpacing = source.m_CharacterSpacing;
    m_LineSpacing = source.m_LineSpacing;
    return *this;
}
