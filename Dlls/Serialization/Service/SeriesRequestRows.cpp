#include "Service/SeriesRequestRows.h"

#include <algorithm>

#include "SerializerSeries.h"

namespace
{
const SerializerRequest* FindSeriesRow(const std::vector<SerializerRequest>& rows, UINT number)
{
    for (const SerializerRequest& row : rows)
        if (row.number == number)
            return &row;
    return nullptr;
}

// The handler the series' row of the format gives the number: the format's row of its `from`.
bool TakeFormatRow(const std::vector<SerializerRequest>& format, const SerializerFormatRow& formatRow,
                   SerializerRequest& request)
{
    const SerializerRequest* from = FindSeriesRow(format, formatRow.from);
    if (from == nullptr)
        return false;
    request = *from;
    request.number = formatRow.number;
    return true;
}

// The numbers the series' rows of the format add to its table, in number order.
void AddFormatRows(const std::vector<SerializerRequest>& format, const SerializerSeries& series,
                   int32_t versionNumber, std::vector<SerializerRequest>& requests)
{
    bool added = false;
    for (int32_t i = 0; i < series.formatRowCount; ++i)
    {
        const SerializerFormatRow& formatRow = series.formatRows[i];
        SerializerRequest request = {};
        if (formatRow.versionNumber != versionNumber || FindSeriesRow(format, formatRow.number) != nullptr ||
            !TakeFormatRow(format, formatRow, request))
            continue;
        requests.push_back(request);
        added = true;
    }
    if (added)
        std::stable_sort(requests.begin(), requests.end(),
                         [](const SerializerRequest& a, const SerializerRequest& b) { return a.number < b.number; });
}
} // namespace

std::vector<SerializerRequest> WithSeriesRows(const std::vector<SerializerRequest>& format,
                                              const SerializerSeries& series, int32_t versionNumber)
{
    std::vector<SerializerRequest> requests;
    for (const SerializerRequest& row : format)
    {
        if (series.Drops(row.number))
            continue;
        if (const SerializerFormatRow* formatRow = series.FormatRowOf(row.number, versionNumber))
        {
            SerializerRequest request = {};
            if (TakeFormatRow(format, *formatRow, request))
                requests.push_back(request);
            continue;
        }
        const SerializerRequest* answering = FindSeriesRow(format, series.AnsweredAs(row.number, versionNumber));
        SerializerRequest request = answering != nullptr ? *answering : row;
        request.number = row.number;
        requests.push_back(request);
    }
    AddFormatRows(format, series, versionNumber, requests);
    return requests;
}

UINT OwnNumberOf(const SerializerRequestPair* pairs, size_t count, UINT laterNumber)
{
    for (size_t i = 0; i < count; ++i)
        if (pairs[i].other == laterNumber)
            return pairs[i].number;
    return laterNumber;
}

UINT LaterNumberIn(const SerializerRequestPair* pairs, size_t count, UINT ownNumber)
{
    for (size_t i = 0; i < count; ++i)
        if (pairs[i].number == ownNumber)
            return pairs[i].other;
    return ownNumber;
}
