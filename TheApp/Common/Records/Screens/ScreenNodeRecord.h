// A screen of the structure diagram with the screens under it, owned by the node.
#pragma once

#include <cstdint>

#include "CString.h"
#include "Records/OwnedPtrArray.h"
#include "Records/Screens/ScreenFileRequest.h"

#pragma pack(push, 1)

class ScreenNodeRecord : public ScreenFileRequest
{
public:
    // construction
    ScreenNodeRecord() = default;
    ScreenNodeRecord(const ScreenNodeRecord& source) = default;
    ScreenNodeRecord& operator=(const ScreenNodeRecord& source) = default;
    ~ScreenNodeRecord() override;

    // operations
    // Deletes the children and empties the list.
    virtual void RemoveChildren();
    // The screen levels, then the children deeply, the value and the text.
    virtual ScreenNodeRecord& CopyFrom(const ScreenNodeRecord& source);

    // attributes
    int32_t m_LinkTypeCode = -1;
    CString m_DisplayText;
    OwnedPtrArray<ScreenNodeRecord> m_Children;
};

#pragma pack(pop)
