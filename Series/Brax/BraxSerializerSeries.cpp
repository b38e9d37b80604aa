#include "SerializerSeries.h"

namespace
{
// The Brax builds keep the models 13, 14 and 15 from format 2.00 on, but 15 not in format 3.10.
const int32_t kBraxModels[] = {13, 14, 15};
const int32_t kBrax310Models[] = {13, 14};
const SerializerModelRow kBraxModelRows[] = {
    {200, kBraxModels, 3}, {310, kBrax310Models, 2}, {330, kBraxModels, 3}};
// The Brax 2.40 builds answer the transfer import at 1048 and the project summary at 1049; from 1050 on
// they order the requests as the Cimo 2.40 builds do.
const SerializerFormatAnswer kBraxFormatAnswers[] = {
    {240, {1048, 1056}}, {240, {1049, 1048}}, {240, {1050, 1049}}, {240, {1051, 1057}}, {240, {1052, 1050}},
    {240, {1053, 1051}}, {240, {1054, 1052}}, {240, {1055, 1053}}, {240, {1056, 1054}}, {240, {1057, 1055}}};
} // namespace

const SerializerSeries kBraxSerializerSeries = []
{
    SerializerSeries series = {"Brax", kBraxModelRows, 3, 13};
    series.textFilesAnswerOnly260 = true;
    series.formatAnswers = kBraxFormatAnswers;
    series.formatAnswerCount = 10;
    return series;
}();
