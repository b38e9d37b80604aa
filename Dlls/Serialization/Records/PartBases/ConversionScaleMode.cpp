/*
 * Answers one field of the settings record that FetchedProjectSettings hands back.
 */
#include "Records/PartBases/ConversionScaleMode.h"

#include "FetchedProjectSettings.h"

uint32_t ConversionScaleMode::Fetch()
{
    return FetchedProjectSettings()->m_ConversionScaleMode;
}
