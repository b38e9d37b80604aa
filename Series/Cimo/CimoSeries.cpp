#include "OlderCoreSeries.h"

#include "OlderCurrentSerializerSeries.h"
#include "PrintManagerSeries.h"
#include "ProjectManagerSeries.h"

namespace
{
SeriesTable CimoTable()
{
    SeriesTable table = OlderCoreTable("Cimo", 40267);
    table.workspace.serializer = &kCimoCurrentSerializerSeries;
    table.workspace.printManager = &CimoPrintManagerSeries();
    table.workspace.projectManager = &CimoProjectManagerSeries();
    // The model pane, the fixed layout limits and the view settings of the series' model 15.
    table.frame.modelPaneText = "Cimo-KT77PM*";
    table.frame.widthLimit = 319;
    table.frame.heightLimit = 239;
    table.frame.viewSettingsModel = 15;
    return table;
}
} // namespace

const SeriesTable& CimoSeries()
{
    static const SeriesTable table = CimoTable();
    return table;
}
