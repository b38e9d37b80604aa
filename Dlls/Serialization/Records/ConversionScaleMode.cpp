#include "Records/ConversionScaleMode.h"

#include "FetchedProjectSettings.h"

uint32_t ConversionScaleMode::Fetch()
{
    return FetchedProjectSettings()->m_ConversionScaleMode;
}
