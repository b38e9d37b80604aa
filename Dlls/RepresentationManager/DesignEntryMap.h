// The designs of a category by name, in the order the first-match searches rely on: 17 buckets, the
// bucket of a name h mod 17 with h = h * 33 + c over its characters taken as signed bytes, a walk
// bucket by bucket from index 0 and within a bucket the most recently inserted name first; a name
// given a new entry keeps its place. Lookups by name, and the walk's first design of a number or of a
// name without regard to case, are answered from indexes of their own, so that a large library is
// read and asked in linear time; they answer what the walk answers.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "CString.h"

class CDesignEntry;

class DesignEntryMap
{
public:
    static constexpr uint32_t kBucketCount = 17;

    DesignEntryMap() = default;
    DesignEntryMap(const DesignEntryMap&) = delete;
    DesignEntryMap& operator=(const DesignEntryMap&) = delete;
    // Deletes every entry.
    ~DesignEntryMap();

    static uint32_t BucketOf(const CString& name);

    // Stores the entry under the name and answers the entry it displaces (the caller's to delete), or
    // null.
    CDesignEntry* SetAt(const CString& name, CDesignEntry* entry);
    CDesignEntry* Lookup(const CString& name) const;
    int GetCount() const { return static_cast<int>(m_byName.size()); }

    // The walk: visit(name, entry) in the documented order; a visit answering true stops it.
    template <class Visit> void Walk(Visit visit) const
    {
        for (const Node* head : m_buckets)
            for (const Node* node = head; node != nullptr; node = node->next)
                if (visit(node->name, node->entry))
                    return;
    }

    // The first entry of the walk whose design has the number; null when none.
    CDesignEntry* FirstWithNumber(int32_t number) const;
    // The first entry of the walk whose name equals the name without regard to case.
    CDesignEntry* FirstWithNameNoCase(const CString& name) const;
    // Design numbers change after their entry is stored: the owner says when.
    void DesignsChanged() { m_indexesValid = false; }

private:
    struct Node
    {
        Node* next;
        CString name;
        CDesignEntry* entry;
    };
    void BuildIndexes() const;

    std::array<Node*, kBucketCount> m_buckets = {};
    std::unordered_map<std::string, Node*> m_byName;
    mutable std::unordered_map<int32_t, CDesignEntry*> m_firstByNumber;
    mutable std::unordered_map<std::string, CDesignEntry*> m_firstByUpperName;
    mutable bool m_indexesValid = false;
};
