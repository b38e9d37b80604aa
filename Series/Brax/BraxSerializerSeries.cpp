#include "SerializerSeries.h"

#include <iterator>

namespace
{
// The Brax builds keep the models 13, 14 and 15 from format 2.00 on, but 15 not in format 3.10.
const int32_t kBraxModels[] = {13, 14, 15};
const int32_t kBrax310Models[] = {13, 14};
const SerializerModelRow kBraxModelRows[] = {
    {200, kBraxModels, 3}, {310, kBrax310Models, 2}, {330, kBraxModels, 3}};
// The Brax 2.20 builds answer the transfer project at 1048, the project summary at 1049, the design
// file at 1050 and the transfer name at 1051, and neither 1056 nor 1057. The 2.40 builds answer the
// transfer import at 1048 and the project summary at 1049; from 1050 on they order the requests as the
// Cimo 2.40 builds do.
const SerializerFormatRow kBraxFormatRows[] = {
    {220, 1048, 1056}, {220, 1049, 1048}, {220, 1050, 1049}, {220, 1051, 1057}, {220, 1056, 0},
    {220, 1057, 0},    {240, 1048, 1056}, {240, 1049, 1048}, {240, 1050, 1049}, {240, 1051, 1057},
    {240, 1052, 1050}, {240, 1053, 1051}, {240, 1054, 1052}, {240, 1055, 1053}, {240, 1056, 1054},
    {240, 1057, 1055}};
} // namespace

const SerializerSeries kBraxSerializerSeries = []
{
    SerializerSeries series = {"Brax", kBraxModelRows, 3, 13};
    series.textFilesAnswerOnly260 = true;
    series.formatRows = kBraxFormatRows;
    series.formatRowCount = static_cast<int32_t>(std::size(kBraxFormatRows));
    series.transferFileAlone220 = true;
    return OfDeviceAddressesOnly(series);
}();
