// How the settings records free and copy the pointer lists of heap records they own: every entry
// deleted once, copied deeply by index, null entries kept. A list must hold each entry once and no
// other owner may hold it (OwnedPtrArray makes sure of both).
#pragma once

#include <typeinfo>

#include "CPtrArray.h"

// Deletes every entry and empties the list.
template <class Record> void DeleteOwnedRecords(CPtrArray& list)
{
    for (int i = 0; i < list.GetSize(); ++i)
        delete static_cast<Record*>(list[i]);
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

// The plain form into a list that may hold entries already: an entry of the record's own class at an
// index the source fills takes the source's entry by assignment, so that a record read again and again
// into the same storage (a settings copy per request) frees and allocates nothing. The result is the
// plain form's: entries past the source's size are deleted, missing ones and those of another class
// made anew, null entries kept.
template <class Record> void AssignOwnedRecords(CPtrArray& destination, const CPtrArray& source)
{
    if (&destination == &source)
        return;
    const int kept = destination.GetSize() < source.GetSize() ? destination.GetSize() : source.GetSize();
    for (int i = 0; i < destination.GetSize(); ++i)
    {
        Record* existing = static_cast<Record*>(destination[i]);
        if (existing == nullptr)
            continue;
        const Record* entry = i < kept ? static_cast<const Record*>(source[i]) : nullptr;
        if (entry != nullptr && typeid(*existing) == typeid(Record))
        {
            *existing = *entry;
            continue;
        }
        delete existing;
        destination[i] = nullptr;
    }
    destination.SetSize(source.GetSize());
    for (int i = 0; i < source.GetSize(); ++i)
    {
        const Record* entry = static_cast<const Record*>(source[i]);
        if (destination[i] == nullptr && entry != nullptr)
            destination[i] = new Record(*entry);
    }
}
