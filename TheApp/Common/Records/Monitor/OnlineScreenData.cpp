#include "Records/Monitor/OnlineScreenData.h"

#include <algorithm>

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

bool OnlineScreenData::ShowsPopup(int screenNumber) const
{
    return screenNumber != 0 && std::find(m_PopupScreenNumbers.begin(), m_PopupScreenNumbers.end(),
                                          screenNumber) != m_PopupScreenNumbers.end();
}
