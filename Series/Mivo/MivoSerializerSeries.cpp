#include "SerializerSeries.h"

namespace
{
// The Mivo builds keep the model 19 in every format from 2.20 on.
const int32_t kMivoModels[] = {19};
const SerializerModelRow kMivoModelRows[] = {{220, kMivoModels, 1}};
// The Mivo 2.40 builds answer the settings CSV import as the request that does nothing.
const SerializerFormatRow kMivoFormatRows[] = {{240, 1046, 1050}};
} // namespace

constexpr SerializerSeries kMivoSerializerSeries = []
{
    SerializerSeries series = {"Mivo", kMivoModelRows, 1, 19};
    series.screenSaveWritesNothing230 = true;
    series.formatRows = kMivoFormatRows;
    series.formatRowCount = 1;
    return OfDeviceAddressesOnly(series);
}();
