#include "OlderCoreSeries.h"

#include "OlderCurrentSerializerSeries.h"
#include "PrintManagerSeries.h"
#include "ProjectManagerSeries.h"

namespace
{
SeriesTable LobiTable()
{
    SeriesTable table = OlderCoreTable("Lobi", 40267);
    table.workspace.serializer = &kLobiCurrentSerializerSeries;
    table.workspace.printManager = &LobiPrintManagerSeries();
    table.workspace.projectManager = &LobiProjectManagerSeries();
    // The model pane, the fixed layout limits and the view settings of the series' model 21.
    table.frame.modelPaneText = "Lobi-RW55CN-*";
    table.frame.widthLimit = 799;
    table.frame.heightLimit = 599;
    table.frame.viewSettingsModel = 21;
    return table;
}
} // namespace

const SeriesTable& LobiSeries()
{
    static const SeriesTable table = LobiTable();
    return table;
}
