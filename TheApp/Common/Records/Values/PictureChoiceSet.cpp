#include "Records/Values/PictureChoiceSet.h"

PictureChoiceSet::~PictureChoiceSet() = default;

PictureChoiceSet& PictureChoiceSet::AssignSet(const PictureChoiceSet& source)
{
    if (&source == this)
        return *this;
    m_Libraries = source.m_Libraries;
    for (POSITION position = source.m_Names.GetStartPosition(); position != nullptr;)
    {
        CString name;
        void* value = nullptr;
        source.m_Names.GetNextAssoc(position, name, value);
        m_Names.SetAt(name, value);
    }
    m_NumberH = source.m_NumberH;
    m_NumberI = source.m_NumberI;
    m_NumberJ = source.m_NumberJ;
    return *this;
}
