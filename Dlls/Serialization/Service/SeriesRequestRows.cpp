#include "Service/SeriesRequestRows.h"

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
} // namespace

std::vector<SerializerRequest> WithSeriesRows(const std::vector<SerializerRequest>& format,
                                              const SerializerSeries& series, int32_t versionNumber)
{
    std::vector<SerializerRequest> requests;
    for (const SerializerRequest& row : format)
    {
        if (series.Drops(row.number))
            continue;
        const SerializerRequest* answering = FindSeriesRow(format, series.AnsweredAs(row.number, versionNumber));
        SerializerRequest request = answering != nullptr ? *answering : row;
        request.number = row.number;
        requests.push_back(request);
    }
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
