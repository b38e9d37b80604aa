// The part writers by type code: one row per part kind with a writer, group markers and the series'
// own kinds without one (their objects print no details), and no row for any other code.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "CPartReportWriter.h"

struct PrintManagerSeries;

class PartWriterTable
{
public:
    // construction: the series table stays the caller's (a constant)
    explicit PartWriterTable(const PrintManagerSeries& series) : m_series(series) {}

    // Whether the code has a row, with a writer or without.
    bool Knows(int32_t typeCode) const;
    // The writer of the code's kind; null for a kind without one and for a code without a row.
    std::unique_ptr<CPartReportWriter> Create(int32_t typeCode) const;
    // Appends one writer per type code, in order, an empty entry for a kind without one. A code without
    // a row gets an empty entry too, so one unknown part does not cost the screen the details of all
    // the others; the answer is then 0, and 1 when every code had a row.
    int CreatePartSections(const std::vector<int32_t>& typeCodes,
                           std::vector<std::unique_ptr<CPartReportWriter>>& writers) const;

private:
    bool IsSilent(int32_t typeCode) const;

    const PrintManagerSeries& m_series;
};
