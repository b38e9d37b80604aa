// The turns that tag uses owe the runs of equal keys of a host's list in key order. A use of a tag
// that keeps its key turns every longer run of a greater key by one (its first entry to its last
// place), which is the exchange sort's result; done at once, every use would touch the whole list.
// So the turns are counted per run (a range add on a Fenwick tree) and applied to a run only when
// that run is used, and to the whole list when it is next read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Records/Tags/TagEntry.h"

class HostTagRunTurns
{
public:
    static constexpr size_t kNoRun = static_cast<size_t>(-1);

    // Indexes the runs of a list in key order; false (and nothing indexed) for any other list.
    bool Build(const std::vector<TagEntry>& list);
    bool Built() const { return m_built; }
    // Applies every owed turn to the list and forgets the index.
    void ApplyAll(std::vector<TagEntry>& list);
    // The run of the key, its owed turns applied; kNoRun when no entry has the key.
    size_t BringRunUpToDate(std::vector<TagEntry>& list, int32_t key);
    size_t RunBegin(size_t run) const { return m_runBegins[run]; }
    size_t RunEnd(size_t run) const;
    // Every run after the given one owes one more turn.
    void TurnRunsAfter(size_t run);

private:
    int32_t OwedTurns(size_t run) const;
    void AddTurnsFrom(size_t run, int32_t turns);
    void TurnRun(std::vector<TagEntry>& list, size_t run, int32_t turns) const;

    bool m_built = false;
    size_t m_listSize = 0;
    std::vector<size_t> m_runBegins;
    std::vector<int32_t> m_runKeys;
    std::vector<int32_t> m_tree; // Fenwick tree: the prefix sum at a run is the turns it owes
};
