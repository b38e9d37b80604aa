#include "SeriesTable.h"

#include <cstdlib>

namespace
{
const SeriesTable* g_coreSeries = nullptr;
} // namespace

// A core without its table cannot tell its windows from another series'; that is a fault of the
// build, not of the user's input.
const SeriesTable& CoreSeries()
{
    if (g_coreSeries == nullptr)
    {
        ::OutputDebugStringA("The core's series table was never named.\n");
        std::abort();
    }
    return *g_coreSeries;
}

void SetCoreSeries(const SeriesTable& series)
{
    g_coreSeries = &series;
}

CoreSeriesScope::CoreSeriesScope(const SeriesTable& series) : m_previous(g_coreSeries)
{
    g_coreSeries = &series;
}

CoreSeriesScope::~CoreSeriesScope()
{
    g_coreSeries = m_previous;
}
