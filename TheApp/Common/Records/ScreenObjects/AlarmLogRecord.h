// The record of the alarm log part: option words, four colours and six columns whose titles come
// from the string-resource component when the record is made.
#pragma once

#include <array>
#include <cstdint>

#include "CString.h"
#include "Records/ScreenObjects/PartsRecord.h"

#pragma pack(push, 1)

struct AlarmLogColumn
{
    uint8_t m_Kind = 1;
    uint32_t m_Width = 5;
    uint32_t m_field3 = 2;
    CString m_Title;
    uint32_t m_field5 = 0;
};

class AlarmLogRecord : public PartsRecord
{
public:
    // construction
    AlarmLogRecord();
    AlarmLogRecord(const AlarmLogRecord& source) = default;
    AlarmLogRecord& operator=(const AlarmLogRecord& source) = default;
    ~AlarmLogRecord() override;

    // operations
    virtual AlarmLogRecord& CopyFrom(const AlarmLogRecord& source);

    // attributes
    uint16_t m_field1 = 1;
    uint32_t m_field2 = 3;
    std::array<uint32_t, 2> m_field3 = {};
    std::array<uint32_t, 4> m_field4 = {1, 1, 1, 1};
    std::array<uint32_t, 5> m_field5 = {};
    std::array<uint32_t, 4> m_field6 = {1, 1, 1, 1};
    uint32_t m_field7 = 0;
    std::array<uint32_t, 4> m_Colours = {0x0000FF, 0xFF0000, 0x00FF00, 0x00FFFF};
    std::array<uint32_t, 11> m_field9 = {};
    std::array<uint16_t, 2> m_field10 = {};
    uint32_t m_field11 = 0;
    std::array<int32_t, 2> m_field12 = {-1, -1};
    std::array<AlarmLogColumn, 6> m_Columns;
    std::array<uint32_t, 4> m_field14 = {};
    uint32_t m_field15 = 0;
    uint16_t m_field16 = 16;
};

#pragma pack(pop)
