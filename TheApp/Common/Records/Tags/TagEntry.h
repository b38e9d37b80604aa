// One controller tag as the tag files and the device manager's tag lists keep it: a plain record
// copied by value. Two uses are counted on it: UseCount starts at -1 (no list holds it yet), so the
// first add brings it to 0, and it never falls below 0 again.
#pragma once

#include <cstdint>

#include "CObject.h"
#include "CString.h"

class TagEntry : public CObject
{
public:
    // construction
    TagEntry() = default;
    TagEntry(const TagEntry& source) = default;
    TagEntry& operator=(const TagEntry& source) = default;
    // Moved when a tag list shifts or reorders its entries, its texts with it.
    TagEntry(TagEntry&& source) noexcept = default;
    TagEntry& operator=(TagEntry&& source) noexcept = default;
    ~TagEntry() override;

    // attributes
    CString GetName() const { return m_Name; }
    void SetName(CString name) { m_Name = name; }
    CString GetDataType() const { return m_DataType; }
    void SetDataType(CString dataType) { m_DataType = dataType; }
    CString GetComment() const { return m_Comment; }
    void SetComment(CString comment) { m_Comment = comment; }
    CString GetScope() const { return m_Scope; }
    void SetScope(CString scope) { m_Scope = scope; }
    int32_t GetKey() const { return m_Key; }
    void SetKey(int32_t key) { m_Key = key; }
    int32_t GetDeviceNumber() const { return m_DeviceNumber; }
    void SetDeviceNumber(int32_t deviceNumber) { m_DeviceNumber = deviceNumber; }
    CString GetParent() const { return m_Parent; }
    void SetParent(CString parent) { m_Parent = parent; }
    int32_t GetDim1() const { return m_Dim1; }
    void SetDim1(int32_t dim) { m_Dim1 = dim; }
    int32_t GetDim2() const { return m_Dim2; }
    void SetDim2(int32_t dim) { m_Dim2 = dim; }
    int32_t GetDim3() const { return m_Dim3; }
    void SetDim3(int32_t dim) { m_Dim3 = dim; }
    int32_t GetBitNumber() const { return m_BitNumber; }
    void SetBitNumber(int32_t bitNumber) { m_BitNumber = bitNumber; }
    CString GetWordType() const { return m_WordType; }
    void SetWordType(CString wordType) { m_WordType = wordType; }
    CString GetUsedMark() const { return m_UsedMark; }
    void SetUsedMark(CString usedMark) { m_UsedMark = usedMark; }
    int32_t GetUseCount() const { return m_UseCount; }

    // operations
    void IncrementUseCount() { ++m_UseCount; }
    void DecrementUseCount();
    // Exchanges every member with the other entry's, the texts without copying them.
    void Swap(TagEntry& other) noexcept;

    CString m_Name;
    CString m_DataType;
    CString m_Comment;
    CString m_Scope;
    int32_t m_Key = 1;
    int32_t m_DeviceNumber = 0; // its low byte is the device number of the tag's address
    CString m_Parent;
    int32_t m_Dim1 = -1;
    int32_t m_Dim2 = -1;
    int32_t m_Dim3 = -1;
    int32_t m_BitNumber = -1;
    CString m_WordType;
    CString m_UsedMark = "N"; // "Y" for a structure type: the tag's IsUserDefined text
    int32_t m_Released = 0;
    int32_t m_UseCount = -1;
    // What the host tag documents give a tag they register besides the above.
    uint32_t m_Address = 0;     // the tag number
    CString m_ParentDataType;   // the data type of the tag it is a member of
    int32_t m_MemberIndex = -1; // the number after its name's last '.', -1 for none
};
