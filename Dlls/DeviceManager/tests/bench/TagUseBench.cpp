// Records one use of every listed tag of a host with 1,000 and 10,000 tags, as the tag-use step
// does: find the listed tag of the address's key and bit, count the use, move it to the list's end
// and put the list back in key order. Prints the time per use of that step and of the plain exchange
// sort it replaces (on the first uses only: that one costs the square of the list), and checks after
// each of those uses that both leave the same order, equal keys included.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/BenchClock.h"
#include "ControllerTagText.h"
#include "HostTagListOrder.h"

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

// One use of the tag: the step's list work, with the sort given.
template <class Sort> void RecordUse(std::vector<TagEntry>& list, const TagEntry& tag, Sort sort)
{
    const size_t at = ListedAt(list, tag.m_Key, ControllerTagText::BitSuffix(tag.m_Name));
    if (at == list.size())
        return;
    TagEntry counted(list[at]);
    counted.IncrementUseCount();
    sort(list, at, counted);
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
    for (int count : {1000, 10000})
    {
        const std::vector<TagEntry> tags = HostList(count);
        std::vector<TagEntry> fast = tags;
        std::vector<TagEntry> plain = tags;
        double plainSeconds = 0;
        for (int i = 0; i < kCompared; ++i)
        {
            RecordUse(fast, tags[static_cast<size_t>(i)], HostTagListOrder::MoveToEndAndSort);
            LARGE_INTEGER start, end;
            QueryPerformanceCounter(&start);
            RecordUse(plain, tags[static_cast<size_t>(i)],
                      [](std::vector<TagEntry>& list, size_t at, const TagEntry& counted)
                      {
                          list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
                          list.push_back(counted);
                          PlainExchangeSort(list);
                      });
            QueryPerformanceCounter(&end);
            plainSeconds += Seconds(start, end);
            allEqual = allEqual && SameOrder(fast, plain);
        }
        LARGE_INTEGER start, end;
        QueryPerformanceCounter(&start);
        for (size_t i = kCompared; i < tags.size(); ++i)
            RecordUse(fast, tags[i], HostTagListOrder::MoveToEndAndSort);
        QueryPerformanceCounter(&end);
        const double fastSeconds = Seconds(start, end);
        const double perUse = fastSeconds / double(tags.size() - kCompared);
        std::printf("%6d listed tags: one use of every tag %.3f s (%.1f us a use); "
                    "the plain exchange sort %.1f us a use (first %d uses)\n",
                    count, fastSeconds, perUse * 1e6, plainSeconds / kCompared * 1e6, kCompared);
        std::vector<TagEntry> check = fast;
        PlainExchangeSort(check);
        allEqual = allEqual && SameOrder(fast, check);
    }
    std::printf("orders equal to the exchange sort: %s\n", allEqual ? "yes" : "NO");
    return allEqual ? 0 : 1;
}
