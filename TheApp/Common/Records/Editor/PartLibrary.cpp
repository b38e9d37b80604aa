/*
 * Deep-copies a part library and looks up its entries by index.
 */
#include "Records/Editor/PartLibrary.h"

PartLibrary& PartLibrary::Assign(const PartLibrary& source)
{
    // Self-assignment must stop here, as the clear below would destroy the entries about to be
    // copied.
    if (this == &source)
        return *this;
    entries.clear();
    for (const auto& entry : source.entries)
        entries.push_back(std::make_unique<PartLibraryEntry>(*entry));
    folder = source.folder;
    return *this;
}

const PartLibraryEntry* PartLibrary::GetEntry(int index) const
{
    // With three entries, 0 to 2 answer an entry, while -1 and 3 answer null.
    return index >= 0 && index < GetCount() ? entries[static_cast<size_t>(index)].get() : nullptr;
}
