#include "OlderCoreSeries.h"

#include "OlderCurrentSerializerSeries.h"
#include "PrintManagerSeries.h"
#include "ProjectManagerSeries.h"

// The view settings of model 21, the model pane and the fixed limits of the series' panel; the
// button conversions reach the print button; tool tips and help as a plain frame's.
const SeriesTable& LobiSeries()
{
    static const SeriesTable table = []
    {
        SeriesTable series = OlderCoreTable({"Lobi", 40267, 21, "Lobi-RW55CN-*", 799, 599, &kLobiCurrentSerializerSeries,
                                             &LobiPrintManagerSeries, &LobiProjectManagerSeries});
        series.views.lastButtonConversion = 32976;
        series.frame.standardFrameHandlers = true;
        return series;
    }();
    return table;
}
