// The record of a meter: the data-part level, the scale maximum and the meter's words, colours,
// limits and texts.
#pragma once

#include <array>
#include <cstdint>

#include "Records/ScreenObjects/DataPartsRecord.h"
#include "CString.h"
#pragma pack(push, 1)

class MeterRecord : public DataPartsRecord
{
public:
    // construction
    MeterRecord();
    MeterRecord(const MeterRecord& source) = default;
    MeterRecord& operator=(const MeterRecord& source) = default;
    ~MeterRecord() override;

    // operations
    virtual MeterRecord& CopyFrom(const MeterRecord& source);

    // The printed report's names of the meter's fields; the monitor address is the kind's main address.
    uint32_t& MeterKind() { return m_MeterType; }
    uint32_t& DataKind() { return m_DataType; }
    double ScaleMinimum() const;
    void SetScaleMinimum(double value);
    double& ScaleMaximum() { return m_ScaleMaximum; }
    uint32_t& BandFlag() { return m_ZonesFlag; }
    uint32_t& BandCount() { return m_ZoneCount; }
    uint32_t BandColour(int band) const; // bands 1 to 5
    double& BandUpperLimit(int band) { return m_ZoneBoundaries[band - 1]; } // bands 1 to 4
    // The scale block is the data-part level's first axis block: shown, major and minor division
    // counts, numbers shown and the scale colour.
    uint32_t& ScaleBlockFlag() { return m_LimitA.ShownFlag(); }
    int32_t ScaleBlockNumber1() const { return m_LimitA.Count1(); }
    int32_t ScaleBlockNumber2() const { return m_LimitA.Count2(); }
    uint32_t& ScaleBlockOptionFlag() { return m_LimitA.AxisFlag(); }
    uint32_t& ScaleBlockColour() { return m_LimitA.AxisColour(); }

    // attributes
    uint32_t m_MeterType = 0;
    uint32_t m_DataType = 0;
    std::array<uint8_t, 8> m_ScaleMinimum = {};
    double m_ScaleMaximum = 100.0;
    uint8_t m_FloatTypeChanged = 0;
    uint32_t m_ZonesFlag = 0;
    uint32_t m_ZoneCount = 1;
    uint32_t m_ZoneColour1 = 0;
    uint32_t m_ZoneColour2 = 0xFFFFFF;
    uint32_t m_ZoneColour3 = 0;
    uint32_t m_ZoneColour4 = 0xFFFFFF;
    uint32_t m_ZoneColour5 = 0;
    std::array<double, 4> m_ZoneBoundaries = {100.0, 100.0, 100.0, 100.0};
    uint32_t m_MinimumFromAddressFlag = 0;
    uint32_t m_MinimumAddress = 0;
    uint32_t m_MaximumFromAddressFlag = 0;
    uint32_t m_MaximumAddress = 0;
    std::array<uint32_t, 4> m_BoundaryAddresses = {}; // boundaries 1 to 4
    // The texts of the minimum, maximum and boundary addresses.
    CString m_MinimumText;
    CString m_MaximumText;
    std::array<CString, 4> m_BoundaryAddressTexts;
    std::array<uint32_t, 4> m_BoundaryFromAddressFlags = {};
};

#pragma pack(pop)

static_assert(sizeof(MeterRecord) == 1203, "MeterRecord layout");
