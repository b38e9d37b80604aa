#include "OlderCoreSeries.h"

#include "OlderCurrentSerializerSeries.h"
#include "PrintManagerSeries.h"
#include "ProjectManagerSeries.h"

// The view settings of model 13, the model pane and the fixed limits of the series' panel.
const SeriesTable& BraxSeries()
{
    static const SeriesTable table = OlderCoreTable({"Brax", 40267, 13, "Brax-KT77P*", 319, 239, &kBraxCurrentSerializerSeries,
                                                     &BraxPrintManagerSeries, &BraxProjectManagerSeries});
    return table;
}
