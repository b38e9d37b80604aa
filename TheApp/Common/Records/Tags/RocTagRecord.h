// One tag of a flow-computer host, as the tag-information XML and the device manager exchange it.
// The reader fills it from a "Tag" element and the values of its "Device" element; the writer
// writes the data type and the dimension back in the "[%d]" form.
#pragma once

#include <cstdint>

#include "CObject.h"
#include "CString.h"

// The values a "Tag" element takes from its enclosing "Device" element.
struct RocDeviceValues
{
    int32_t DeviceAddress = 1;
    uint8_t DeviceId = 0;
    uint8_t Bit = 255;
    uint8_t PortNo = 0;
};

class RocTagRecord : public CObject
{
public:
    // construction
    RocTagRecord() = default;
    RocTagRecord(const RocTagRecord& source) = default;
    RocTagRecord& operator=(const RocTagRecord& source) = default;
    ~RocTagRecord() override;

    // attributes
    uint8_t GetPointType() const { return m_PointType; }
    void SetPointType(uint8_t pointType) { m_PointType = pointType; }
    uint8_t GetLogical() const { return m_Logical; }
    void SetLogical(uint8_t logical) { m_Logical = logical; }
    CString GetName() const { return m_Name; }
    void SetName(CString name) { m_Name = name; }
    CString GetPointText() const { return m_PointText; }
    void SetPointText(CString pointText) { m_PointText = pointText; }
    CString GetParameterText() const { return m_ParameterText; }
    void SetParameterText(CString parameterText) { m_ParameterText = parameterText; }
    CString GetSecondText() const { return m_SecondText; }
    void SetSecondText(CString secondText) { m_SecondText = secondText; }
    int32_t GetAddressNumber() const { return m_AddressNumber; }
    void SetAddressNumber(int32_t addressNumber) { m_AddressNumber = addressNumber; }
    uint8_t GetDeviceNumber() const { return m_DeviceNumber; }
    void SetDeviceNumber(uint8_t deviceNumber) { m_DeviceNumber = deviceNumber; }
    uint8_t GetIndex() const { return m_Index; }
    void SetIndex(uint8_t index) { m_Index = index; }
    CString GetUserDefined() const { return m_UserDefined; }
    void SetUserDefined(CString userDefined) { m_UserDefined = userDefined; }
    uint8_t GetBit() const { return m_Bit; }
    void SetBit(uint8_t bit) { m_Bit = bit; }
    uint8_t GetHost() const { return m_Host; }
    void SetHost(uint8_t host) { m_Host = host; }
    int32_t GetUseCount() const { return m_UseCount; }
    void SetUseCount(int32_t useCount) { m_UseCount = useCount; }

    // operations
    void IncrementUseCount() { ++m_UseCount; }
    void DecrementUseCount();
    // The reader's filling from one "Tag" element: its text, its "DataType" and "Dim" texts and the
    // values of the enclosing "Device" element.
    void FillFromTag(const CString& tagText, const CString& dataType, const CString& dimText,
                     const RocDeviceValues& device);
    // The dimension as the writer's "Dim" element holds it.
    CString DimensionText() const;

    uint8_t m_PointType = 0;
    uint8_t m_Logical = 0;
    CString m_Name;
    CString m_PointText;
    CString m_ParameterText;
    CString m_SecondText; // kept for the device manager
    int32_t m_AddressNumber = 1;
    uint8_t m_DeviceNumber = 0;
    uint8_t m_Index = 255; // 255: no dimension
    CString m_UserDefined = "N";
    uint8_t m_Bit = 255;
    uint8_t m_Host = 0;
    int32_t m_Spare = 0; // carried and copied
    int32_t m_UseCount = -1;

private:
    void FillNumbersFromName();
};
