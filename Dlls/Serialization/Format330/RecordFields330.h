// The fields the format-3.30 records store their own way, which format 3.10 starts from: the revision
// each kind's head carries where the later formats write 10 (the button base's in every button kind,
// and the kinds' own), the alarm table's 64 rows, the label bitmaps in the panel's rows.
#pragma once
#include <iterator>

#include "FormatProfile.h"

namespace ser330
{
// clang-format off
inline constexpr KindRevision kRevisions330[] = {
    {501, 1}, {502, 1}, {503, 1}, {504, 1}, {526, 1}, {535, 1}, {538, 1},
    {505, 3}, {506, 1}, {507, 3}, {508, 2}, {510, 3}, {513, 1}, {514, 2}, {515, 1}, {516, 1},
    {517, 1}, {519, 1}, {520, 2}, {534, 3},
};
// clang-format on

inline constexpr RecordProfile kRecordFields330 = []
{
    RecordProfile fields;
    fields.revisions = kRevisions330;
    fields.revisionCount = static_cast<int32_t>(std::size(kRevisions330));
    fields.alarmTableRows = 64;
    fields.labelBitmapsInPanelRows = true;
    fields.trendScaleMinimumFirst = true;
    return fields;
}();
} // namespace ser330
