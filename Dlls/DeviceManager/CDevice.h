// One device of the project (an address area of a controller or of the panel) as its line in the
// device-type definition file describes it, with the address format that its format code chooses.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "CAddressFormat.h"
#include "CString.h"
#include "CStringArray.h"

// Device kinds.
constexpr int32_t DEVICE_KIND_CONTROLLER = 0;
constexpr int32_t DEVICE_KIND_PANEL = 1;
constexpr int32_t DEVICE_KIND_LOGIX_TAG = 2;
constexpr int32_t DEVICE_KIND_ROC = 3;

// Units.
constexpr int32_t DEVICE_UNIT_BIT = 0;

struct DeviceRange
{
    uint32_t m_Start = 0;
    uint32_t m_End = 0;
};

class CDevice
{
public:
    static constexpr int kRangeCount = 4;
    // A definition line has the fields 0 to 17 and an optional extra text.
    static constexpr int kLineFields = 18;

    // Construction
    CDevice() = default;
    CDevice(const CDevice& source);
    CDevice& operator=(const CDevice&) = delete;
    // The device of a definition line, its format code looked up in the series' formats; null when the
    // line has fewer than 18 fields.
    static std::unique_ptr<CDevice> FromLine(const CString& line, int32_t kind, int32_t definitionIndex,
                                             const AddressFormatCodes& formats);

    // Attributes
    uint32_t FirstAddress() const { return m_Ranges[0].m_Start; }
    uint32_t LastAddress() const { return m_Ranges[kRangeCount - 1].m_End; }
    // The largest range end (unsigned).
    uint32_t HighestAddress() const;
    // The last address a step up reaches and the range check takes (below the highest end when that
    // is off the step grid); the highest end for a device without a format.
    uint32_t LastStepAddress() const;
    // The first range holding the number, or -1.
    int RangeOf(uint32_t number) const;
    // "Symbol: Name", as the device lists show it.
    CString DisplayText() const;
    bool IsBitDevice() const { return m_Unit == DEVICE_UNIT_BIT; }

    // Operations
    // Chooses the format of the code (ignoring case); an unknown code leaves the device without one.
    void SetAddressFormat(const CString& code, const AddressFormatCodes& formats);
    // A range end above the next range's end makes the next range repeat it.
    void NormaliseRanges();
    // The format's answers; a device without a format fails them (0) and keeps the address.
    int CheckRange(const DeviceAddress& address) const;
    bool NextAddress(DeviceAddress& address);
    bool PreviousAddress(DeviceAddress& address);
    bool StepForward(DeviceAddress& address);

    static int32_t ParseUnit(const CString& text);
    static int32_t ParseAccess(const CString& text);
    static uint32_t ParseStep(const CString& text);
    static uint32_t ParseHex(const CString& text);
    static uint32_t ParseDecimal(const CString& text);
    // Cuts at every ",", drops empty pieces and trims spaces.
    static void SplitFields(const CString& text, char separator, CStringArray& fields);

    CString m_Name;
    CString m_Symbol;
    int32_t m_FormatNumber = -1;
    uint8_t m_DeviceNumber = 0;
    int32_t m_Unit = -1;
    int32_t m_Access1 = 0;
    int32_t m_Access2 = 0;
    int32_t m_Access3 = 0;
    uint32_t m_DigitCount = 0;
    std::array<DeviceRange, kRangeCount> m_Ranges{};
    uint32_t m_Step = 0;
    CString m_ExtraText;
    int32_t m_Radix = 0;
    int32_t m_Kind = -1;
    std::unique_ptr<CAddressFormat> m_Format;
    int32_t m_DefinitionIndex = 0;
};
