#include "Records/ScreenObjects/IdList.h"

#include "Records/MapCopy.h"

IdList::IdList(const IdList& source) : DataRecord()
{
    CopyFrom(source);
}

IdList::~IdList() = default;

// The index map is rebuilt entry by entry in the destination's own hash table.
IdList& IdList::CopyFrom(const IdList& source)
{
    if (&source == this)
        return *this;
    m_Numbers.Copy(source.m_Numbers);
    m_Index.RemoveAll();
    AddMapEntries(m_Index, source.m_Index, [](int32_t position) { return position; });
    return *this;
}
