/*
 * Adjusts the inherited trend chart's starting values and supplies the address kinds its CSV rows
 * use.
 */
#include "Format410/Records/CTrendChartFileRecord.h"

namespace ser410
{
namespace
{
constexpr int kChannelAddressKind = 5;
const CTrendChartFileRecord::CsvForm kCsvForm = {CTrendChartFileRecord::kAddressKind, kChannelAddressKind,
                                                 CTrendChartFileRecord::kAddressKind};
} // namespace

CTrendChartFileRecord::CTrendChartFileRecord()
{
    // The inherited constructor has already run, so its values for these members are overwritten
    // here.
    for (ScaleGroup& group : m_ScaleGroups)
        group.m_Scale.m_One = 0;
    m_ObjectComment.Empty();
}

const CTrendChartFileRecord::CsvForm& CTrendChartFileRecord::GetCsvForm() const
{
    return kCsvForm;
}
} // namespace ser410
