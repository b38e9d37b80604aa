// Records one use of every listed tag of a host with 1,000, 10,000 and 100,000 tags, as the tag-use
// step does through the device manager's tag table: find the listed tag of the address's key and bit,
// count the use, move it to the list's end and put the list back in key order. Prints the time per
// use of that step and of the plain exchange sort it replaces (on the first uses only: that one costs
// the square of the list), and checks after each of those uses that both leave the same order, equal
// keys included.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/BenchClock.h"
#include "ControllerTagTable.h"
#include "ControllerTagText.h"

namespace
{
// A host's list in key order: words and, every fourth entry, a bit of the word before it under
// the word's key.
std::vector<TagEntry> HostList(int count)
{
    std::vector<TagEntry> list;
    int32_t key = 0;
    for (int i = 0; i < count; ++i)
    {
        TagEntry tag;
        const bool bit = i % 4 == 3;
        key += bit ? 0 : 1;
        tag.m_Name.Format(bit ? "Word%d.%d" : "Word%d", key, i % 16);
        tag.m_Scope = "Controller";
        tag.m_Key = key;
        tag.m_UseCount = 0;
        list.push_back(tag);
    }
    return list;
}

void PlainExchangeSort(std::vector<TagEntry>& list)
{
    for (size_t i = 0; i + 1 < list.size(); ++i)
        for (size_t j = i + 1; j < list.size(); ++j)
            if (list[i].m_Key > list[j].m_Key)
                std::swap(list[i], list[j]);
}

size_t ListedAt(const std::vector<TagEntry>& list, int32_t key, int32_t bit)
{
    for (size_t at = 0; at < list.size(); ++at)
        if (list[at].m_Key == key && ControllerTagText::BitSuffix(list[at].m_Name) == bit)
            return at;
    return list.size();
}

// One use of the tag through the table, as the tag-use step makes it.
void RecordUse(ControllerTagTable& table, const TagEntry& tag)
{
    const int32_t bit = ControllerTagText::BitSuffix(tag.m_Name);
    const TagEntry* listed = table.FindListed(
        0, tag.m_Key, [bit](const TagEntry& entry) { return ControllerTagText::BitSuffix(entry.m_Name) == bit; });
    if (listed == nullptr)
        return;
    TagEntry counted(*listed);
    counted.IncrementUseCount();
    table.MoveToEndInOrder(0, listed, counted);
}

// The same use on a plain list: a linear search, the entry moved to the end, the exchange sort.
void RecordPlainUse(std::vector<TagEntry>& list, const TagEntry& tag)
{
    const size_t at = ListedAt(list, tag.m_Key, ControllerTagText::BitSuffix(tag.m_Name));
    if (at == list.size())
        return;
    TagEntry counted(list[at]);
    counted.IncrementUseCount();
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
    list.push_back(counted);
    PlainExchangeSort(list);
}

bool SameOrder(const std::vector<TagEntry>& a, const std::vector<TagEntry>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].m_Name != b[i].m_Name || a[i].m_UseCount != b[i].m_UseCount)
            return false;
    return true;
}
} // namespace

int main()
{
    const int kCompared = 20;
    bool allEqual = true;
    for (int count : {1000, 10000, 100000})
    {
        const std::vector<TagEntry> tags = HostList(count);
        ControllerTagTable table;
        *table.ListOf(0) = tags;
        std::vector<TagEntry> plain = tags;
        double plainSeconds = 0;
        const int compared = count <= 10000 ? kCompared : 0; // the plain sort of 100,000 takes minutes
        for (int i = 0; i < compared; ++i)
        {
            RecordUse(table, tags[static_cast<size_t>(i)]);
            LARGE_INTEGER start, end;
            QueryPerformanceCounter(&start);
            RecordPlainUse(plain, tags[static_cast<size_t>(i)]);
            QueryPerformanceCounter(&end);
            plainSeconds += Seconds(start, end);
            allEqual = allEqual && SameOrder(*table.FindList(0), plain);
        }
        LARGE_INTEGER start, end;
        QueryPerformanceCounter(&start);
        for (size_t i = static_cast<size_t>(compared); i < tags.size(); ++i)
            RecordUse(table, tags[i]);
        QueryPerformanceCounter(&end);
        const double fastSeconds = Seconds(start, end);
        const double perUse = fastSeconds / double(tags.size() - static_cast<size_t>(compared));
        std::printf("%6d listed tags: one use of every tag %.3f s (%.2f us a use)", count, fastSeconds, perUse * 1e6);
        if (compared > 0)
            std::printf("; the plain exchange sort %.1f us a use (first %d uses)", plainSeconds / compared * 1e6,
                        compared);
        std::printf("\n");
        std::vector<TagEntry> check = *table.FindList(0);
        if (count <= 10000)
        {
            PlainExchangeSort(check);
            allEqual = allEqual && SameOrder(*table.FindList(0), check);
        }
    }
    std::printf("orders equal to the exchange sort: %s\n", allEqual ? "yes" : "NO");
    return allEqual ? 0 : 1;
}
