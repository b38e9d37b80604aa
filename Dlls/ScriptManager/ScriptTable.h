// Scripts by number, each an owned ScriptItemRecord: the project's script table and an import's
// pending table. Where the manager visits every script it goes in the map's enumeration order.
#pragma once

#include <cstdint>
#include <vector>

#include "CMap.h"
#include "Records/Scripts/ScriptItemRecord.h"

class ScriptTable
{
public:
    // construction
    ScriptTable() = default;
    ~ScriptTable() { RemoveAll(); }
    ScriptTable(const ScriptTable&) = delete;
    ScriptTable& operator=(const ScriptTable&) = delete;

    // attributes
    ScriptItemRecord* Find(uint32_t number) const;
    bool IsEmpty() const { return m_Scripts.IsEmpty() != FALSE; }
    // Every number, in the map's order, or ascending.
    std::vector<uint32_t> Numbers() const;
    std::vector<uint32_t> SortedNumbers() const;

    // operations
    // The stored record takes source with its uses, or a new copy is stored under number.
    ScriptItemRecord& Store(uint32_t number, const ScriptItemRecord& source);
    // Stores script (owned from now on) under number; a record held there before goes.
    void Adopt(uint32_t number, ScriptItemRecord* script);
    // Hands the record out of the table; null when there is none.
    ScriptItemRecord* Release(uint32_t number);
    bool Remove(uint32_t number);
    void RemoveAll();

private:
    CMap<uint32_t, uint32_t, ScriptItemRecord*, ScriptItemRecord*> m_Scripts{10};
};
