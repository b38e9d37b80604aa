#include "SerializerSeries.h"

#include <iterator>

namespace
{
// The Cimo builds keep the models 13, 14 and 15 from format 2.20 on, but 15 and 16 in format 2.70 and
// only 15 in format 3.10.
const int32_t kCimoModels[] = {13, 14, 15};
const int32_t kCimo270Models[] = {15, 16};
const int32_t kCimo310Models[] = {15};
const SerializerModelRow kCimoModelRows[] = {{220, kCimoModels, 3},    {270, kCimo270Models, 2},
                                             {280, kCimoModels, 3},    {310, kCimo310Models, 1},
                                             {330, kCimoModels, 3}};
// A transfer file's header keeps 13, 14 and 15 in format 2.70 too, the project header's 16 not.
const SerializerModelRow kCimoTransferModelRows[] = {
    {220, kCimoModels, 3}, {310, kCimo310Models, 1}, {330, kCimoModels, 3}};
// The Cimo 3.10 builds answer the transfer header at 1049 and the project summary at 1048.
const SerializerFormatSwap kCimoFormatSwaps[] = {{310, {1048, 1049}}};
// The Cimo 2.20 builds answer the transfer project at 1049, the design file at 1050 and the transfer
// name at 1051, and neither 1056 nor 1057. The 2.40 builds answer the transfer import at 1049 and the
// transfer name at 1051; the requests from the representation data load to the recipe file load each
// move up one or two numbers.
const SerializerFormatRow kCimoFormatRows[] = {
    {220, 1049, 1056}, {220, 1050, 1049}, {220, 1051, 1057}, {220, 1056, 0},    {220, 1057, 0},
    {240, 1049, 1056}, {240, 1050, 1049}, {240, 1051, 1057}, {240, 1052, 1050}, {240, 1053, 1051},
    {240, 1054, 1052}, {240, 1055, 1053}, {240, 1056, 1054}, {240, 1057, 1055}};
} // namespace

constexpr SerializerSeries kCimoSerializerSeries = []
{
    SerializerSeries series = {"Cimo", kCimoModelRows, 5, 15};
    series.formatSwaps = kCimoFormatSwaps;
    series.formatSwapCount = 1;
    series.transferModelRows = kCimoTransferModelRows;
    series.transferModelRowCount = 3;
    series.textFilesAnswerOnly260 = true;
    series.recipeListAt1052In230 = true;
    series.portsByLinkCode230 = true;
    series.formatRows = kCimoFormatRows;
    series.formatRowCount = static_cast<int32_t>(std::size(kCimoFormatRows));
    return OfDeviceAddressesOnly(series);
}();
