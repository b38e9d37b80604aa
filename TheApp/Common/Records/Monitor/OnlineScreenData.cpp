#include "Records/Monitor/OnlineScreenData.h"

OnlineScreenData::~OnlineScreenData() = default;

DataRecord& OnlineScreenData::Assign(const DataRecord& source)
{
    if (const auto* screenData = dynamic_cast<const OnlineScreenData*>(&source))
        *this = *screenData;
    return *this;
}

uint16_t OnlineScreenData::PopupScreen(int slot) const
{
    if (slot < 0 || slot >= static_cast<int>(m_PopupScreenNumbers.size()))
        return 0;
    return m_PopupScreenNumbers[static_cast<size_t>(slot)];
}
