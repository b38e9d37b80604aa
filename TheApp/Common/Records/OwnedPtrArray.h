// A pointer list that owns its heap records, so that a record holding one can take the
// compiler's copy: a copy holds new copies of the source's entries at the source's indexes (null
// entries kept), and the list deletes its valid entries when it goes. Still a CPtrArray to every
// caller; its size is CPtrArray's.
#pragma once

#include <type_traits>

#include "CPtrArray.h"
#include "Records/RecordListCopy.h"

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
template <class Record, class Copier = CopyConstructed<Record>> class OwnedPtrArray : public CPtrArray
{
public:
    // construction
    OwnedPtrArray() = default;
    OwnedPtrArray(const OwnedPtrArray& source) : CPtrArray() { CopyOwnedRecords<Record>(*this, source, Copier()); }
    OwnedPtrArray& operator=(const OwnedPtrArray& source)
    {
        if constexpr (std::is_same_v<Copier, CopyConstructed<Record>> && std::is_copy_assignable_v<Record>)
            AssignOwnedRecords<Record>(*this, source);
        else
            CopyOwnedRecords<Record>(*this, source, Copier());
        return *this;
    }
    ~OwnedPtrArray() { DeleteOwnedRecords<Record>(*this); }
};
