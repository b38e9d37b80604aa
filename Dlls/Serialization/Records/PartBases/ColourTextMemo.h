// While one is held on a thread, the project database's colour texts are asked for once each, number
// to text and text to number, and then answered from memory: a text table of ten thousand figures
// names the same few colours row by row, and the palette does not change within one request. Memos on
// one thread nest; the outermost one serves.
#pragma once
#include <map>
#include <string>

#include "CString.h"

class ColourTextMemo
{
public:
    ColourTextMemo();
    ~ColourTextMemo();
    ColourTextMemo(const ColourTextMemo&) = delete;
    ColourTextMemo& operator=(const ColourTextMemo&) = delete;

    // The memo held on this thread, or null.
    static ColourTextMemo* Current();

    // attributes
    std::map<int, CString> m_texts;      // by colour number
    std::map<std::string, int> m_numbers; // by the text as given
};
