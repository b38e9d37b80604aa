// The key-label font selected into a context for the keys of one drawing: selected again only when a
// key asks for another description, and the context's own font put back once, when the drawing's keys
// are done, rather than selected and put back for every key. Each selection realises the font for the
// context anew, which costs more than writing the key's label.
#pragma once
#include <windows.h>

class CDC;

class KeyLabelFontSelection
{
public:
    explicit KeyLabelFontSelection(CDC* dc) : m_dc(dc) {}
    ~KeyLabelFontSelection() { Restore(); }
    KeyLabelFontSelection(const KeyLabelFontSelection&) = delete;
    KeyLabelFontSelection& operator=(const KeyLabelFontSelection&) = delete;

    // Selects the kept font of the description; when none can be made the context's own font stays,
    // as a refused selection leaves it.
    void Select(const LOGFONTA& description);
    // Puts the context's own font back.
    void Restore();

private:
    CDC* m_dc;
    HFONT m_selected = nullptr;
    HGDIOBJ m_previous = nullptr;
    LOGFONTA m_description = {};
};
