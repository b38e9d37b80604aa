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
    m_AddressHandle = source.m_AddressHandle;
    m_Name = source.m_Name;
    m_Kind = source.m_Kind;
    m_Address = source.m_Address;
    m_WordCount = source.m_WordCount;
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
    m_ScriptNumber = source.m_ScriptNumber;
    m_Name = source.m_Name;
    m_DataType = source.m_DataType;
    m_StateFlags = source.m_StateFlags;
    m_SourceText = source.m_SourceText;
    m_Bytes.Copy(source.m_Bytes);
    m_FirstWindow = LiveWindow(source.m_FirstWindow);
    m_SecondWindow = LiveWindow(source.m_SecondWindow);
    m_CompiledFlag = source.m_CompiledFlag;
    m_CompileKind = source.m_CompileKind;
    m_AddressKindFlag = source.m_AddressKindFlag;
    m_FirstArray.Copy(source.m_FirstArray);
    m_SecondArray.Copy(source.m_SecondArray);
    return *this;
}
