// The channel names of one recipe file while it is written or read: a save fills it in block and
// channel order and the stored blocks take their names by index; a load appends the names it reads
// and hands them out in order. Each file object keeps its own, so nothing passes from one load to the
// next.
#pragma once

#include "CString.h"
#include "CStringArray.h"

class RecipeNameTexts
{
public:
    static constexpr int CHANNELS_PER_BLOCK = 16;

    void Add(const CString& name) { m_Names.Add(name); }
    // The name of channel c of block b, empty when the list is shorter.
    CString At(int block, int channel) const;
    // The next name in reading order; the position returns to the start at the end of the list.
    CString Next();
    int GetCount() const { return static_cast<int>(m_Names.GetSize()); }

private:
    CStringArray m_Names;
    int m_readPosition = 0;
};
