#include "OlderCoreSeries.h"

#include "OlderCurrentSerializerSeries.h"
#include "PrintManagerSeries.h"
#include "ProjectManagerSeries.h"

// The view settings of model 19, the model pane and the fixed limits of the series' panel; the
// button conversions reach the print button.
const SeriesTable& MivoSeries()
{
    static const SeriesTable table = []
    {
        SeriesTable series = OlderCoreTable({"Mivo", 40267, 19, "Mivo-DW55CN-*", 639, 479, &kMivoCurrentSerializerSeries,
                                             &MivoPrintManagerSeries, &MivoProjectManagerSeries});
        series.views.lastButtonConversion = 32976;
        return series;
    }();
    return table;
}
