#include "SerializerSeries.h"

namespace
{
// The Brax builds keep the models 13, 14 and 15 from format 2.00 on, but 15 not in format 3.10.
const int32_t kBraxModels[] = {13, 14, 15};
const int32_t kBrax310Models[] = {13, 14};
const SerializerModelRow kBraxModelRows[] = {
    {200, kBraxModels, 3}, {310, kBrax310Models, 2}, {330, kBraxModels, 3}};
} // namespace

const SerializerSeries kBraxSerializerSeries = []
{
    SerializerSeries series = {"Brax", kBraxModelRows, 3, 13};
    series.textFilesAnswerOnly260 = true;
    return series;
}();
