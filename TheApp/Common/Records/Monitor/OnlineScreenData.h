// What the panel shows: its base screen, up to three popup screens (0 = none) and five further screens
// shown together with the base screen, with a map of 32-bit values beside them. The data-acquisition
// library reports it, the online window keeps the last copy and the screen monitors keep in the screen
// number the screen they show. The screen monitors read the numbers at fixed 16-bit positions of the
// record: the base screen at 4, the popups at 7 to 9, the further screens at 10 to 14.
#pragma once

#include <array>
#include <cstdint>

#include "CMap.h"
#include "Records/DataRecord.h"

#pragma pack(push, 1)

class OnlineScreenData : public DataRecord
{
public:
    static constexpr int kPopupCount = 3;
    static constexpr int kFurtherScreenCount = 5;

    // construction
    OnlineScreenData() = default;
    OnlineScreenData(const OnlineScreenData& source) = default;
    OnlineScreenData& operator=(const OnlineScreenData& source) = default;
    ~OnlineScreenData() override;

    // operations: copies every member (the map too) of another screen-data record; any other record
    // changes nothing
    DataRecord& Assign(const DataRecord& source) override;

    // The popup number shown in a popup slot 0 to 2; 0 for any other slot.
    uint16_t PopupScreen(int slot) const;
    // Whether one of the popup slots shows the screen (never for 0).
    bool ShowsPopup(int screenNumber) const;

    // attributes
    int32_t m_field1 = -1;
    uint16_t m_ScreenNumber = 0;
    uint32_t m_field3 = 0;
    std::array<uint16_t, kPopupCount> m_PopupScreenNumbers = {};
    std::array<uint16_t, kFurtherScreenCount> m_FurtherScreenNumbers = {};
    CMap<int32_t, int32_t, int32_t, int32_t> m_Map{10};
};

#pragma pack(pop)
