// A pointer list that owns its heap records, so that a record holding one can take the
// compiler's copy: a copy holds new copies of the source's entries at the source's indexes (null
// entries kept), and the list deletes every entry it holds, once, when it goes.
//
// Ownership is in the type: an entry comes in only as a std::unique_ptr (a raw pointer, which
// another list or owner may still hold, is not taken), an entry comes out only as a
// std::unique_ptr (TakeAt), and the untyped CPtrArray underneath is private, so no caller can
// put a pointer into it behind the list's back. Two lists therefore never hold the same entry.
// Its size and layout are CPtrArray's, for the records that carry one across libraries.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "CPtrArray.h"
#include "Records/RecordListCopy.h"

// A record just made with new, handed to the owner that takes it; the caller keeps no claim on it.
template <class Record> std::unique_ptr<Record> TakeOwnership(Record* made)
{
    return std::unique_ptr<Record>(made);
}

// The default way an entry is copied: through its copy constructor.
template <class Record> struct CopyConstructed
{
    Record* operator()(const Record& entry) const { return new Record(entry); }
};

// For kind families: the copy of the class that the source's kind names.
template <class Record> struct CopiedByKind
{
    Record* operator()(const Record& entry) const { return Record::CreateCopy(entry); }
};

// Copier(const Record&) answers the new heap record (for kind families: of the source's kind).
template <class Record, class Copier = CopyConstructed<Record>> class OwnedPtrArray : private CPtrArray
{
public:
    using Owned = std::unique_ptr<Record>;

    // construction
    OwnedPtrArray() = default;
    OwnedPtrArray(const OwnedPtrArray& source) : CPtrArray() { CopyOwnedRecords<Record>(Untyped(), source.Pointers(), Copier()); }
    OwnedPtrArray& operator=(const OwnedPtrArray& source)
    {
        if constexpr (std::is_same_v<Copier, CopyConstructed<Record>> && std::is_copy_assignable_v<Record>)
            AssignOwnedRecords<Record>(Untyped(), source.Pointers());
        else
            CopyOwnedRecords<Record>(Untyped(), source.Pointers(), Copier());
        return *this;
    }
    ~OwnedPtrArray() { DeleteOwnedRecords<Record>(Untyped()); }

    // attributes
    using CPtrArray::GetCount;
    using CPtrArray::GetSize;
    using CPtrArray::GetUpperBound;
    using CPtrArray::IsEmpty;
    Record* GetAt(int index) const { return static_cast<Record*>(CPtrArray::GetAt(index)); }
    Record* operator[](int index) const { return static_cast<Record*>(CPtrArray::operator[](index)); }
    // The entries as the untyped list, to read only.
    const CPtrArray& Pointers() const { return *this; }

    // operations: what comes in is the list's to delete, what goes out is the caller's
    int Add(Owned entry) { return CPtrArray::Add(entry.release()); }
    // The entry at the index is freed and the new one takes its place.
    void SetAt(int index, Owned entry)
    {
        delete GetAt(index);
        CPtrArray::SetAt(index, entry.release());
    }
    // Not a way to empty a place: ClearAt frees the entry, ReleaseAt hands it to the caller.
    void SetAt(int index, std::nullptr_t) = delete;
    void InsertAt(int index, Owned entry) { CPtrArray::InsertAt(index, entry.release()); }
    // A new entry made in place (of the record's class or one derived from it), for the caller to fill.
    template <class Kind = Record, class... Arguments> Kind* AddNew(Arguments&&... arguments)
    {
        auto* entry = new Kind(std::forward<Arguments>(arguments)...);
        CPtrArray::Add(static_cast<Record*>(entry));
        return entry;
    }
    template <class Kind = Record, class... Arguments> Kind* InsertNewAt(int index, Arguments&&... arguments)
    {
        auto* entry = new Kind(std::forward<Arguments>(arguments)...);
        CPtrArray::InsertAt(index, static_cast<Record*>(entry));
        return entry;
    }
    // The entry at the index leaves the list, its place with it, and is handed to the caller.
    Owned TakeAt(int index)
    {
        Owned entry(GetAt(index));
        CPtrArray::RemoveAt(index);
        return entry;
    }
    // The entry at the index is handed to the caller; its place stays, null.
    Owned ReleaseAt(int index)
    {
        Owned entry(GetAt(index));
        CPtrArray::SetAt(index, nullptr);
        return entry;
    }
    // The entry at the index is freed; its place stays, null.
    void ClearAt(int index) { ReleaseAt(index).reset(); }
    void DeleteAt(int index, int count = 1)
    {
        for (int i = index; i < index + count && i < GetSize(); ++i)
            delete GetAt(i);
        CPtrArray::RemoveAt(index, count);
    }
    void DeleteAll() { DeleteOwnedRecords<Record>(Untyped()); }
    // Deletes the entries past the new size; new places are null.
    void Resize(int size)
    {
        if (size < GetSize())
            DeleteAt(size, GetSize() - size);
        else
            CPtrArray::SetSize(size);
    }
    // Swaps two places; nothing is copied or freed.
    void Swap(int first, int second)
    {
        void* entry = CPtrArray::operator[](first);
        CPtrArray::operator[](first) = CPtrArray::operator[](second);
        CPtrArray::operator[](second) = entry;
    }

private:
    CPtrArray& Untyped() { return *this; }
};
