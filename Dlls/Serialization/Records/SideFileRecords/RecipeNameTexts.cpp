#include "Records/SideFileRecords/RecipeNameTexts.h"

CString RecipeNameTexts::At(int block, int channel) const
{
    const int index = block * CHANNELS_PER_BLOCK + channel;
    return index >= 0 && index < m_Names.GetSize() ? m_Names[index] : CString();
}

CString RecipeNameTexts::Next()
{
    if (m_Names.GetSize() == 0)
        return CString();
    if (m_readPosition >= m_Names.GetSize())
        m_readPosition = 0;
    return m_Names[m_readPosition++];
}
