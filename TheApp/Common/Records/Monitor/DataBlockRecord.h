// A raw data block of the host-communication monitor: words, texts, the bytes, the two windows it
// concerns and two arrays of named addresses. It is also the script record that the script manager
// keeps and hands to the script compiler: number, name, data type, state flags, source text,
// compiled code, owner window, compiled flag, compile kind and the list of device references.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>

#include "CArray.h"
#include "CByteArray.h"
#include "CString.h"
#include "Records/Screens/PackedDeviceAddress.h"

#pragma pack(push, 1)

// One named address; a copy leaves the reserved bytes as they are.
struct NamedArrayRecord
{
    NamedArrayRecord() = default;
    NamedArrayRecord(const NamedArrayRecord& source) { *this = source; }
    NamedArrayRecord& operator=(const NamedArrayRecord& source);

    uint32_t m_AddressHandle = 0;
    CString m_Name;
    uint32_t m_Kind = 1;
    PackedDeviceAddress m_Address;
    std::array<uint8_t, 4> m_Reserved = {};
    uint32_t m_WordCount = 0;
};

class DataBlockRecord
{
public:
    // construction
    DataBlockRecord() = default;
    DataBlockRecord(const DataBlockRecord& source);
    DataBlockRecord& operator=(const DataBlockRecord& source) { return DataBlockRecord::CopyFrom(source); }
    virtual ~DataBlockRecord();

    // operations: a window handle is carried only while it is still a window
    virtual DataBlockRecord& CopyFrom(const DataBlockRecord& source);

    // attributes as a script
    const CString& GetSource() const { return m_SourceText; }
    uint32_t GetCompiledFlag() const { return m_CompiledFlag; }
    void SetCompiledFlag(uint32_t flag) { m_CompiledFlag = flag; }
    uint32_t GetCompileKind() const { return m_CompileKind; }
    void SetCompileKind(uint32_t kind) { m_CompileKind = kind; }

    // attributes
    uint32_t m_ScriptNumber = 0;
    CString m_Name;
    uint32_t m_DataType = 0;
    uint32_t m_StateFlags = 0;
    CString m_SourceText;
    CByteArray m_Bytes;
    HWND m_FirstWindow = nullptr;
    HWND m_SecondWindow = nullptr;
    uint32_t m_CompiledFlag = 0; // 1 after a compilation the manager recorded
    uint32_t m_CompileKind = 0; // 0 script, 1 trigger condition
    uint32_t m_AddressKindFlag = 0;
    CArray<NamedArrayRecord, const NamedArrayRecord&> m_FirstArray;
    CArray<NamedArrayRecord, const NamedArrayRecord&> m_SecondArray;
};

#pragma pack(pop)

static_assert(sizeof(NamedArrayRecord) == 4 + 4 + 4 + 7 + 4 + 4, "NamedArrayRecord layout");
// The script compiler reads the record by pointer from a library of its own: its layout is fixed.
static_assert(sizeof(DataBlockRecord) == 92, "DataBlockRecord layout");
