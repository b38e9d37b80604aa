// What the panel shows: its base screen and up to three popup screens (0 = none). The data-acquisition
// library reports it, the online window keeps the last copy and the screen monitors keep in the screen
// number the screen they show.
#pragma once

#include <array>
#include <cstdint>

#include "Records/DataRecord.h"

#pragma pack(push, 1)

class OnlineScreenData : public DataRecord
{
public:
    // construction
    OnlineScreenData() = default;
    OnlineScreenData(const OnlineScreenData& source) = default;
    OnlineScreenData& operator=(const OnlineScreenData& source) = default;
    ~OnlineScreenData() override;

    // operations: copies every member of another screen-data record; any other record changes nothing
    DataRecord& Assign(const DataRecord& source) override;

    // The popup number shown in a popup slot 0 to 2; 0 for any other slot.
    uint16_t PopupScreen(int slot) const;

    // attributes
    int32_t m_field1 = -1;
    uint16_t m_ScreenNumber = 0;
    uint16_t m_field3 = 0;
    std::array<uint16_t, 3> m_PopupScreenNumbers = {};
};

#pragma pack(pop)

static_assert(sizeof(OnlineScreenData) == 18, "OnlineScreenData layout");
