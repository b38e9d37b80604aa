#include "Records/Monitor/DataBlockRecord.h"

namespace
{
HWND LiveWindow(HWND window)
{
    return window && IsWindow(window) ? window : nullptr;
}
} // namespace

// Hand-written because a copy leaves the reserved bytes as they are.
NamedArrayRecord& NamedArrayRecord::operator=(const NamedArrayRecord& source)
{
    if (&source == this)
        return *this;
    m_field1 = source.m_field1;
    m_Name = source.m_Name;
    m_field3 = source.m_field3;
    m_Address = source.m_Address;
    m_field6 = source.m_field6;
    return *this;
}

DataBlockRecord::DataBlockRecord(const DataBlockRecord& source)
{
    CopyFrom(source);
}

DataBlockRecord::~DataBlockRecord() = default;

// Takes the two windows only while they still exist.
DataBlockRecord& DataBlockRecord::CopyFrom(const DataBlockRecord& source)
{
    if (&source == this)
        return *this;
    m_field1 = source.m_field1;
    m_field2 = source.m_field2;
    m_field3 = source.m_field3;
    m_field4 = source.m_field4;
    m_field5 = source.m_field5;
    m_Bytes.Copy(source.m_Bytes);
    m_FirstWindow = LiveWindow(source.m_FirstWindow);
    m_SecondWindow = LiveWindow(source.m_SecondWindow);
    m_field9 = source.m_field9;
    m_FirstArray.Copy(source.m_FirstArray);
    m_SecondArray.Copy(source.m_SecondArray);
    return *this;
}
