// A screen of the structure diagram with the screens under it, owned by the node.
#pragma once

#include <cstdint>

#include "CPtrArray.h"
#include "CString.h"
#include "Records/Screens/ScreenFileRequest.h"

#pragma pack(push, 1)

class ScreenNodeRecord : public ScreenFileRequest
{
public:
    // construction
    ScreenNodeRecord() = default;
    ScreenNodeRecord(const ScreenNodeRecord& source);
    ScreenNodeRecord& operator=(const ScreenNodeRecord& source) { return ScreenNodeRecord::CopyFrom(source); }
    ~ScreenNodeRecord() override;

    // operations
    // Deletes the children (skipping pointers that are not valid addresses) and empties the list.
    virtual void RemoveChildren();
    // The screen levels, then the children deeply, the value and the text.
    virtual ScreenNodeRecord& CopyFrom(const ScreenNodeRecord& source);

    // attributes
    int32_t m_field1 = -1;
    CString m_field2;
    CPtrArray m_Children; // ScreenNodeRecord*
};

#pragma pack(pop)
