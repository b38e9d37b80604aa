#include "OlderCoreSeries.h"

#include "OlderCurrentSerializerSeries.h"
#include "PrintManagerSeries.h"
#include "ProjectManagerSeries.h"

namespace
{
SeriesTable BraxTable()
{
    SeriesTable table = OlderCoreTable("Brax", 40267);
    table.workspace.serializer = &kBraxCurrentSerializerSeries;
    table.workspace.printManager = &BraxPrintManagerSeries();
    table.workspace.projectManager = &BraxProjectManagerSeries();
    // The model pane, the fixed layout limits and the view settings of the series' model 13.
    table.frame.modelPaneText = "Brax-KT77P*";
    table.frame.widthLimit = 319;
    table.frame.heightLimit = 239;
    table.frame.viewSettingsModel = 13;
    return table;
}
} // namespace

const SeriesTable& BraxSeries()
{
    static const SeriesTable table = BraxTable();
    return table;
}
