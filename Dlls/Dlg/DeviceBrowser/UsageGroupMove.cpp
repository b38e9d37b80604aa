/*
 * Moves usage groups by taking both entries fully apart, sorting the groups and building the
 * entries anew. TakeGroups empties an entry and passes its detail records to the groups as raw
 * pointers, Move joins or assigns the groups, and GiveGroups hands the records back and writes new
 * section starts. In between only the groups hold the records, so each pointer must end in one
 * group or be deleted.
 */
#include "DeviceBrowser/UsageGroupMove.h"

#include <algorithm>
#include <vector>

#include "Records/Devices/BrowserAddressEntry.h"
#include "Records/RecordListCopy.h"

namespace
{
// One usage group: its header and items, each line with its detail record (null where none).
struct UsageGroup
{
    // Both lists run in step, one record slot per line, with the header at index 0.
    std::vector<CString> texts;
    std::vector<BrowserReferenceEntry*> references;
    CString Header() const { return texts.empty() ? CString() : texts.front(); }
};

// Takes the entry's groups apart; the entry keeps no lines and no detail records.
std::vector<UsageGroup> TakeGroups(BrowserAddressEntry& entry)
{
    std::vector<UsageGroup> groups;
    const int lineCount = entry.m_ReferenceTexts.GetSize();
    for (int g = 0; g + 1 < entry.m_SectionStarts.GetSize(); ++g)
    {
        UsageGroup group;
        // Cut to the line count, so a bound beyond the last text reads no missing line.
        const int end = std::min<int>(static_cast<int>(entry.m_SectionStarts[g + 1]), lineCount);
        for (int line = static_cast<int>(entry.m_SectionStarts[g]); line < end; ++line)
        {
            group.texts.push_back(entry.m_ReferenceTexts[line]);
            // the group holds the reference until GiveGroups hands it back to the entry
            BrowserReferenceEntry* reference =
                line < entry.m_References.GetSize() ? entry.m_References.ReleaseAt(line).release() : nullptr;
            group.references.push_back(reference);
        }
        if (!group.texts.empty())
            groups.push_back(group);
    }
    // Frees the records no group has taken, such as those of lines outside the bounds.
    entry.m_References.DeleteAll();
    entry.m_ReferenceTexts.RemoveAll();
    entry.m_SectionStarts.RemoveAll();
    return groups;
}

// Gives the entry these groups; every line gets a detail record, the header's holding its text.
void GiveGroups(BrowserAddressEntry& entry, std::vector<UsageGroup>& groups)
{
    for (UsageGroup& group : groups)
    {
        // Groups of three and two lines write the starts 0 and 3, and the closing bound after the
        // loop is 5.
        entry.m_SectionStarts.Add(static_cast<uint32_t>(entry.m_ReferenceTexts.GetSize()));
        for (size_t line = 0; line < group.texts.size(); ++line)
        {
            BrowserReferenceEntry* reference = group.references[line];
            if (reference == nullptr)
            {
                reference = new BrowserReferenceEntry;
                reference->m_Text = group.texts[line];
            }
            entry.m_ReferenceTexts.Add(group.texts[line]);
            entry.m_References.Add(TakeOwnership(reference));
        }
    }
    // An entry left without lines gets no bound at all, so loops over its groups do not run.
    if (entry.m_ReferenceTexts.GetSize() > 0)
        entry.m_SectionStarts.Add(static_cast<uint32_t>(entry.m_ReferenceTexts.GetSize()));
    groups.clear();
}
} // namespace

void UsageGroupMove::Move(BrowserAddressEntry& source, BrowserAddressEntry& destination,
                          const std::function<bool(const CString& header)>& moves)
{
    std::vector<UsageGroup> sourceGroups = TakeGroups(source);
    std::vector<UsageGroup> moved;
    for (UsageGroup& group : TakeGroups(destination))
    {
        for (UsageGroup& from : sourceGroups)
        {
            if (from.texts.empty() || from.Header() != group.Header())
                continue;
            // The source header is left out because the group has its own: H, a joined by H, b, c
            // gives H, a, b, c.
            group.texts.insert(group.texts.end(), from.texts.begin() + 1, from.texts.end());
            group.references.insert(group.references.end(), from.references.begin() + 1,
                                    from.references.end());
            // The dropped header line's record has no line left to belong to; deleting null does
            // nothing.
            delete from.references.front();
            // Emptying the group keeps its pointers from being held twice and lets the loop below
            // skip it.
            from.texts.clear();
            from.references.clear();
        }
        moved.push_back(group);
    }
    std::vector<UsageGroup> kept;
    // Groups accepted by the test follow the destination's own groups, in their source order.
    for (UsageGroup& group : sourceGroups)
    {
        if (group.texts.empty())
            continue;
        (moves(group.Header()) ? moved : kept).push_back(group);
    }
    GiveGroups(destination, moved);
    GiveGroups(source, kept);
}
