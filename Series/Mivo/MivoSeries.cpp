#include "OlderCoreSeries.h"

#include "OlderCurrentSerializerSeries.h"
#include "PrintManagerSeries.h"
#include "ProjectManagerSeries.h"

namespace
{
SeriesTable MivoTable()
{
    SeriesTable table = OlderCoreTable("Mivo", 40267);
    table.workspace.serializer = &kMivoCurrentSerializerSeries;
    table.workspace.printManager = &MivoPrintManagerSeries();
    table.workspace.projectManager = &MivoProjectManagerSeries();
    // The model pane, the fixed layout limits and the view settings of the series' model 19.
    table.frame.modelPaneText = "Mivo-DW55CN-*";
    table.frame.widthLimit = 639;
    table.frame.heightLimit = 479;
    table.frame.viewSettingsModel = 19;
    return table;
}
} // namespace

const SeriesTable& MivoSeries()
{
    static const SeriesTable table = MivoTable();
    return table;
}
