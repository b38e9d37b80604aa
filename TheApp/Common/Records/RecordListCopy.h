// How the settings records free and copy the pointer lists of heap records they own: deleted
// only where the address is valid, copied deeply by index, null entries kept.
#pragma once

#include "CPtrArray.h"
#include "ValidAddress.h"

// Deletes every entry that points at readable and writable memory, skips the others, empties the list.
template <class Record> void DeleteOwnedRecords(CPtrArray& list)
{
    const CValidAddressScope knownRegions;
    for (int i = 0; i < list.GetSize(); ++i)
    {
        Record* record = static_cast<Record*>(list[i]);
        if (record != nullptr && AfxIsValidAddress(record, sizeof(Record)))
            delete record;
    }
    list.RemoveAll();
}

// Replaces the destination's entries by new copies of the source's, each at the source's index;
// makeCopy(const Record&) answers the new heap record (for kind families: of the source's kind).
template <class Record, class MakeCopy>
void CopyOwnedRecords(CPtrArray& destination, const CPtrArray& source, MakeCopy makeCopy)
{
    if (&destination == &source)
        return;
    DeleteOwnedRecords<Record>(destination);
    destination.SetSize(source.GetSize());
    for (int i = 0; i < source.GetSize(); ++i)
    {
        const Record* entry = static_cast<const Record*>(source[i]);
        destination[i] = entry != nullptr ? makeCopy(*entry) : nullptr;
    }
}

// The plain form: each entry copied through its copy constructor.
template <class Record> void CopyOwnedRecords(CPtrArray& destination, const CPtrArray& source)
{
    CopyOwnedRecords<Record>(destination, source, [](const Record& entry) { return new Record(entry); });
}
