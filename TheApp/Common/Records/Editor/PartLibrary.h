// The catalogue of ready-made part files that the editor offers for reuse, grouped by part kind: the
// library folder (with its trailing backslash) and the entries in the order of its index file. The
// library owns its entries.
#pragma once
#include <memory>
#include <vector>

#include "CString.h"
#include "Records/Editor/PartLibraryEntry.h"

class PartLibrary
{
public:
    PartLibrary() = default;
    PartLibrary(const PartLibrary& source) { Assign(source); }
    PartLibrary& operator=(const PartLibrary& source) { return Assign(source); }
    virtual ~PartLibrary() = default;

    // Deep: the entries go and copies of the source's take their place; the folder is copied.
    virtual PartLibrary& Assign(const PartLibrary& source);

    int GetCount() const { return static_cast<int>(entries.size()); }
    const PartLibraryEntry* GetEntry(int index) const;
    void Append(std::unique_ptr<PartLibraryEntry> entry) { entries.push_back(std::move(entry)); }

    CString folder;
    std::vector<std::unique_ptr<PartLibraryEntry>> entries;
};
