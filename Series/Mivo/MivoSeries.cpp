#include "OlderCoreSeries.h"

#include "OlderCurrentSerializerSeries.h"
#include "PrintManagerSeries.h"
#include "ProjectManagerSeries.h"

// The view settings of model 19, the model pane and the fixed limits of the series' panel.
const SeriesTable& MivoSeries()
{
    static const SeriesTable table = OlderCoreTable({"Mivo", 40267, 19, "Mivo-DW55CN-*", 639, 479, &kMivoCurrentSerializerSeries,
                                                     &MivoPrintManagerSeries, &MivoProjectManagerSeries});
    return table;
}
