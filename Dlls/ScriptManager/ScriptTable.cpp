/*
 * Keeps at most one heap record for each number and deletes the records it still holds. Store
 * copies a record in and Adopt takes over the caller's pointer, while Release gives a record up to
 * the caller.
 */
#include "ScriptTable.h"

#include <algorithm>

// The record still belongs to the table; the pointer is good only until its number is removed or
// adopted anew.
ScriptItemRecord* ScriptTable::Find(uint32_t number) const
{
    ScriptItemRecord* script = nullptr;
    return m_Scripts.Lookup(number, script) ? script : nullptr;
}

std::vector<uint32_t> ScriptTable::Numbers() const
{
    std::vector<uint32_t> numbers;
    for (POSITION at = m_Scripts.GetStartPosition(); at != nullptr;)
    {
        uint32_t number = 0;
        ScriptItemRecord* script = nullptr;
        m_Scripts.GetNextAssoc(at, number, script);
        numbers.push_back(number);
    }
    return numbers;
}

std::vector<uint32_t> ScriptTable::SortedNumbers() const
{
    std::vector<uint32_t> numbers = Numbers();
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

ScriptItemRecord& ScriptTable::Store(uint32_t number, const ScriptItemRecord& source)
{
    // An existing record is overwritten in place, so pointers from Find stay valid.
    ScriptItemRecord* stored = Find(number);
    if (stored != nullptr)
        return stored->AssignWithUses(source);
    stored = new ScriptItemRecord(source);
    m_Scripts[number] = stored;
    return *stored;
}

void ScriptTable::Adopt(uint32_t number, ScriptItemRecord* script)
{
    ScriptItemRecord* previous = Find(number);
    // Without this test, adopting the record already held would delete it and then store the dead
    // pointer.
    if (previous == script)
        return;
    delete previous;
    m_Scripts[number] = script;
}

ScriptItemRecord* ScriptTable::Release(uint32_t number)
{
    ScriptItemRecord* script = Find(number);
    if (script != nullptr)
        m_Scripts.RemoveKey(number);
    return script;
}

bool ScriptTable::Remove(uint32_t number)
{
    ScriptItemRecord* script = Release(number);
    delete script;
    return script != nullptr;
}

void ScriptTable::RemoveAll()
{
    for (POSITION at = m_Scripts.GetStartPosition(); at != nullptr;)
    {
        uint32_t number = 0;
        ScriptItemRecord* script = nullptr;
        // Moves on before the record is deleted; the map is emptied only after the loop.
        m_Scripts.GetNextAssoc(at, number, script);
        delete script;
    }
    m_Scripts.RemoveAll();
}
