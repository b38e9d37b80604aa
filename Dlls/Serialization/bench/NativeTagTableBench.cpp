// Times building the native tag table from one station document of 1,000, 10,000 and 50,000 tags
// (shuffled numbers, every second tag used) beside a baseline: the plain exchange sort of the same
// records, whose cost grows with the square of the tags. The builder should grow about linearly.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "bench/BenchClock.h"
#include "TagInfo/CNativeTagTableBuilder.h"
#include "XmlTestDocument.h"

namespace
{
std::vector<uint16_t> ShuffledNumbers(int count)
{
    std::vector<uint16_t> numbers(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        numbers[static_cast<size_t>(i)] = static_cast<uint16_t>(i + 1);
    std::mt19937 random(29);
    std::shuffle(numbers.begin(), numbers.end(), random);
    return numbers;
}

std::string StationDocument(const std::vector<uint16_t>& numbers)
{
    std::string text =
        "<TagInfo><StationNo>0</StationNo><ChangedFile>0</ChangedFile><Scope id=\"Controller\">";
    for (size_t i = 0; i < numbers.size(); ++i)
    {
        text += "<Device Tag=\"Tag" + std::to_string(numbers[i]) +
                "\" DataType=\"DINT\" Dim=\"\"><DeviceAddress>" + std::to_string(numbers[i]) +
                "</DeviceAddress>";
        if (i % 2 == 0)
            text += "<CrossReference/>";
        text += "</Device>";
    }
    return text + "</Scope></TagInfo>";
}

// The exchange sort as the table's format describes it, over records and their names.
double ExchangeSortSeconds(const std::vector<uint16_t>& numbers)
{
    std::vector<std::pair<NativeTagRecord, std::string>> records;
    for (uint16_t number : numbers)
    {
        NativeTagRecord record;
        record.TagNumber = number;
        records.emplace_back(record, "Tag" + std::to_string(number));
    }
    const LARGE_INTEGER start = Now();
    for (size_t i = 0; i + 1 < records.size(); ++i)
        for (size_t j = i + 1; j < records.size(); ++j)
            if (records[i].first.TagNumber > records[j].first.TagNumber)
                std::swap(records[i], records[j]);
    return Seconds(start, Now());
}
} // namespace

int main()
{
    for (int count : {1000, 10000, 50000})
    {
        std::vector<uint16_t> numbers = ShuffledNumbers(count);
        XmlComRef<IXMLDOMNode> document = ParsedXmlDocument(StationDocument(numbers).c_str());
        if (document.IsNull())
        {
            std::printf("%6d tags: the document does not parse\n", count);
            return 1;
        }
        const LARGE_INTEGER start = Now();
        CNativeTagTableBuilder builder;
        builder.AddStation(document.Get());
        for (int station = 1; station < CNativeTagTableBuilder::kStationCount; ++station)
            builder.AddStation(nullptr);
        const size_t size = builder.FileBytes().size();
        const double built = Seconds(start, Now());
        std::printf("%6d tags: table %.3f s (%u bytes, %u records); exchange sort alone %.3f s\n", count,
                    built, static_cast<unsigned>(size), static_cast<unsigned>(builder.Groups()[0].Count()),
                    ExchangeSortSeconds(numbers));
    }
    return 0;
}
