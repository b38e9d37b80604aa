/*
 * Finds the entries a lamp state keeps by putting the design into a temporary lamp record and
 * reading that record's lock lists.
 */
#include "ObjectPages/Lamp/StateDesignColours.h"

#include "CommonPages/DesignShapeLocks.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

std::array<bool, 3> StateDesignColours::Kept(uint32_t design)
{
    std::array<bool, 3> kept = {true, true, true};
    if (design == 0)
        return kept;
    PartsRecord carrier;
    carrier.m_TypeCode = TYPE_MULTI_LAMP;
    carrier.FirstDesignNumber() = carrier.SecondDesignNumber() = design;
    const auto lists = DesignShapeLocks::Lists(carrier);
    const auto off = lists.find("OFF");
    // The end test comes before off is dereferenced. A list with fewer than three entries leaves
    // the rest kept.
    for (size_t i = 0; off != lists.end() && i < kept.size() && i < off->second.size(); ++i)
        kept[i] = off->second[i] == 0 || off->second[i] == -1;
    return kept;
}
