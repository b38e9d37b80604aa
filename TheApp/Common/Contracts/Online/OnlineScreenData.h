// What the data-acquisition library reports of the panel's screens: the base screen it shows, up to
// three popup screens (0 = none) and the values of the screen's addresses. A screen monitor keeps
// the screen it shows in m_ScreenNumber of its own copy.
#pragma once
#include <array>
#include <cstdint>

#include "Records/DataRecord.h"
#include "Records/Monitor/ValueMapRecord.h"

class OnlineScreenData : public DataRecord
{
public:
    static constexpr int POPUP_COUNT = 3;

    // construction
    OnlineScreenData() = default;
    OnlineScreenData(const OnlineScreenData& source) = default;
    OnlineScreenData& operator=(const OnlineScreenData& source) = default;
    ~OnlineScreenData() override;

    // operations: every field and the values
    OnlineScreenData& CopyFrom(const OnlineScreenData& source);
    DataRecord& Assign(const DataRecord& source) override;

    // attributes
    // TRUE when popup is one of the popup screens shown (0 never is).
    BOOL ShowsPopup(int popup) const;

    uint16_t m_ScreenNumber = 0;
    uint16_t m_field2 = 0;
    std::array<uint16_t, POPUP_COUNT> m_PopupScreens = {};
    int32_t m_field4 = -1;
    ValueMapRecord m_Values;
};
