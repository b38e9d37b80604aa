#include "Records/Values/CPictureLibrary.h"

CPictureLibrary::~CPictureLibrary() = default;

CPictureLibrary& CPictureLibrary::Assign(const CPictureLibrary& source)
{
    if (&source == this)
        return *this;
    m_LibraryName = source.m_LibraryName;
    m_Pictures = source.m_Pictures;
    return *this;
}
