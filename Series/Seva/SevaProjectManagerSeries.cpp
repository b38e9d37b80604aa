#include "SevaProjectManagerSeries.h"

#include <iterator>

namespace
{
// clang-format off
constexpr SerializerVersionRow kVersionRows[] = {
    {2.0, 2.1, "SevaSerialization_200.dll", false},
    {2.1, 2.2, "SevaSerialization_210.dll", false},
    {2.2, 2.3, "SevaSerialization_220.dll", false},
    {2.3, 2.4, "SevaSerialization_230.dll", false},
    {2.4, 2.5, "SevaSerialization_240.dll", false},
    {2.5, 2.7, "SevaSerialization_260.dll", false},
    {2.7, 2.8, "SevaSerialization_270.dll", false},
    {2.8, 2.9, "SevaSerialization_280.dll", false},
    {2.9, 3.0, "SevaSerialization_290.dll", false},
    {3.0, 3.2, "SevaSerialization_310.dll", false},
    {3.2, 3.3, "SevaSerialization_320.dll", false},
    {3.3, 4.0, "SevaSerialization_342.dll", false},
    {4.0, 4.1, "SevaSerialization_410.dll", true},
    {4.2, 4.3, "SevaSerialization_420.dll", false},
    {4.3, 4.5, "SevaSerialization_444.dll", false},
    {4.5, 4.7, "SevaSerialization_450.dll", false},
    {4.7, 4.8, "SevaSerialization_470.dll", false},
};
// clang-format on

// Only the Seva model 54 plays movies; its list holds 64 names.
constexpr ProjectManagerSeries kSeva = {"Seva", 3000, 15, "MLIB\\movie.lst", "MLIB\\play.lst", "MLIB", 54, 64, 259,
                                        false, kVersionRows, static_cast<int32_t>(std::size(kVersionRows)),
                                        TransferFolderForm::Package};
} // namespace

const ProjectManagerSeries& SevaProjectManagerSeries()
{
    return kSeva;
}
