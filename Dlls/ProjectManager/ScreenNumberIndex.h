// The screen list's keys by kind and number, so that finding a screen by its number does not walk
// every record. It holds every record, provisional copies too, under the kind and number the record
// had when the list entered it; the list enters a record again whenever it gives it another number
// or kind, and drops the whole index when its records are swapped wholesale. A dropped index is
// built again, from every record, at the next look-up.
#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

class ScreenNumberIndex
{
public:
    bool IsBuilt() const { return m_built; }
    // Empties the index and takes it as built: the records are entered next.
    void StartBuilding();
    // Empties the index; nothing is entered until it is built again.
    void Drop();
    // Files the key under kind and number, in place of its entry so far; nothing while not built.
    void Enter(uint32_t key, int32_t kind, int32_t number);
    void Remove(uint32_t key);
    // The keys entered under kind and number, in the order they were entered.
    const std::vector<uint32_t>& KeysOf(int32_t kind, int32_t number) const;

private:
    static uint64_t Place(int32_t kind, int32_t number);

    std::unordered_map<uint64_t, std::vector<uint32_t>> m_keys;
    std::unordered_map<uint32_t, uint64_t> m_places; // each key's kind and number as entered
    bool m_built = false;
};
