#include "KeyLabelFontSelection.h"

#include <cstddef>
#include <cstring>

#include "CDC.h"
#include "KeyLabelFonts.h"

namespace
{
// The same description as the fonts' cache reads it: the face up to its end, the rest byte for byte.
bool SameDescription(const LOGFONTA& a, const LOGFONTA& b)
{
    return memcmp(&a, &b, offsetof(LOGFONTA, lfFaceName)) == 0 &&
           strncmp(a.lfFaceName, b.lfFaceName, LF_FACESIZE) == 0;
}
} // namespace

void KeyLabelFontSelection::Select(const LOGFONTA& description)
{
    if (m_selected != nullptr && SameDescription(description, m_description))
        return;
    // Put back first: making another font may let the cache delete the one selected.
    Restore();
    HFONT font = KeyLabelFonts::Shared().Font(description);
    if (font == nullptr)
        return;
    m_previous = SelectObject(m_dc->GetSafeHdc(), font);
    m_selected = font;
    m_description = description;
}

void KeyLabelFontSelection::Restore()
{
    if (m_selected == nullptr)
        return;
    SelectObject(m_dc->GetSafeHdc(), m_previous);
    m_selected = nullptr;
    m_previous = nullptr;
}
