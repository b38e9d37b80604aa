// The root of every screen-object record, used alone as a request record: the objects a record
// describes or a request concerns, the owning screen document, an operation code with its value
// and a text, then the object's name, comment, design request and the numbers the managers write
// back. Each derived level adds its own typed CopyFrom in the next virtual slot. The records live on
// the process heap (RecordHeapObject.h).
#pragma once

#include <array>
#include <cstdint>

#include "CDWordArray.h"
#include "CPtrArray.h"
#include "CString.h"
#include "Records/ScreenObjects/CObjectGroupList.h"
#include "Records/DataRecord.h"
#include "Records/RecordHeapObject.h"

#pragma pack(push, 1)

class ScreenObjectRecord : public DataRecord, public RecordHeapObject
{
public:
    // construction
    ScreenObjectRecord() = default;
    ScreenObjectRecord(const ScreenObjectRecord& source) = default;
    ScreenObjectRecord& operator=(const ScreenObjectRecord& source) = default;
    ~ScreenObjectRecord() override;

    // operations
    virtual ScreenObjectRecord& CopyFrom(const ScreenObjectRecord& source);

    // attributes
    CObjectGroupList m_Objects;
    uint32_t m_OwnerKey = 0;
    uint32_t m_Operation = 0;
    uint32_t m_OperationValue = 0;
    CString m_Text;
    // what the screen objects and the managers keep with every object record
    int32_t m_NumberField = 0;
    CString m_ObjectName;
    CString m_ObjectComment;
    uint16_t m_NamedRecordWord = 0; // written by the named-record apply
    int32_t m_RequestedDesign = 0;
    int32_t m_PictureImportFlag = -1;
    std::array<CString, 2> m_DesignPictureFiles;
    int32_t m_ReturnedMessageNumber = 0; // written back by the message manager
    int32_t m_ReturnedScriptNumber = 0;  // written back by the script manager
    int32_t m_RecordCopyFlag = 0;        // 1 on records used to build copies
    // the serializers' list records: a type code and a record per listed object (not owned)
    CDWordArray m_ListTypeCodes;
    CPtrArray m_ListRecords;
};

#pragma pack(pop)

static_assert(sizeof(ScreenObjectRecord) == 170, "ScreenObjectRecord layout");
