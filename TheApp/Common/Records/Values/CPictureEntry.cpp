#include "Records/Values/CPictureEntry.h"

CPictureEntry::~CPictureEntry() = default;

CPictureEntry& CPictureEntry::Assign(const CPictureEntry& source)
{
    if (&source == this)
        return *this;
    AssignBase(source);
    m_References = source.m_References;
    return *this;
}
