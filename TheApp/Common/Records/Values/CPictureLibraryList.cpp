#include "Records/Values/CPictureLibraryList.h"

CPictureLibraryList::~CPictureLibraryList() = default;

CPictureLibraryList& CPictureLibraryList::Assign(const CPictureLibraryList& source)
{
    if (&source == this)
        return *this;
    m_Libraries = source.m_Libraries;
    m_SecondText = source.m_SecondText;
    m_Number = source.m_Number;
    return *this;
}
