/*
 * Runs the 2.00 project conversion on a local copy of its worker table with four entries set for
 * 2.20.
 */
#include "Format220/Conversion/ConversionRequest220.h"

#include "Format200/Conversion/ConversionRequest200.h"
#include "Format220/Files/PictureDataRequests220.h"

namespace ser220
{
ser200::ConversionWorkers200 Workers220()
{
    // Starting from the 2.00 table keeps its value for whatever is not set below.
    ser200::ConversionWorkers200 workers = ser200::Workers200();
    workers.importPictureStore = &ImportPictureData;
    workers.projectFile = ser200::kProjectFile220;
    workers.screenListFromLoads = true;
    workers.projectReadWithProjectDat = true;
    return workers;
}

LRESULT ConvertProjectFiles(CSerializerWnd& window, WPARAM wParam, LPARAM lParam)
{
    return ser200::ConvertProjectFilesWith(window, wParam, lParam, Workers220());
}
} // namespace ser220
