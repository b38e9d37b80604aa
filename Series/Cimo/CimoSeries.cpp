#include "OlderCoreSeries.h"

#include "OlderCurrentSerializerSeries.h"
#include "PrintManagerSeries.h"
#include "ProjectManagerSeries.h"

// The view settings of model 15, the model pane and the fixed limits of the series' panel.
const SeriesTable& CimoSeries()
{
    static const SeriesTable table = OlderCoreTable({"Cimo", 40267, 15, "Cimo-KT77PM*", 319, 239, &kCimoCurrentSerializerSeries,
                                                     &CimoPrintManagerSeries, &CimoProjectManagerSeries});
    return table;
}
