#include "Records/Project/AddressListSetting.h"

IndexedNameSetting::~IndexedNameSetting() = default;

IndexedNameSetting* UsedNameCopy::operator()(const IndexedNameSetting& entry) const
{
    return entry.m_Index < 0 ? new IndexedNameSetting() : new IndexedNameSetting(entry);
}

IndexedNameList::IndexedNameList(const IndexedNameList& source) : OwnedPtrArray(source)
{
    FillEmptyPositions();
}

// Fills the empty positions after the deep copy.
IndexedNameList& IndexedNameList::operator=(const IndexedNameList& source)
{
    if (&source == this)
        return *this;
    OwnedPtrArray::operator=(source);
    FillEmptyPositions();
    return *this;
}

void IndexedNameList::FillEmptyPositions()
{
    for (int i = 0; i < GetSize(); ++i)
    {
        if ((*this)[i] == nullptr)
            SetAt(i, std::make_unique<IndexedNameSetting>());
    }
}

AddressListSetting::~AddressListSetting() = default;
