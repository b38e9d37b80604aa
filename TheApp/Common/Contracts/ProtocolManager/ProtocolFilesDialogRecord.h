// What the user protocol files dialog edits: copies of the protocol-file map's entries by name (their
// state flags tell the manager what changed), the preselected name and the names chosen.
#pragma once

#include "CMapStringToPtr.h"
#include "CStringArray.h"
#include "Records/Communication/CommInterfaceSetting.h"

class ProtocolFilesDialogRecord
{
public:
    ProtocolFilesDialogRecord() = default;
    ProtocolFilesDialogRecord(const ProtocolFilesDialogRecord&) = delete;
    ProtocolFilesDialogRecord& operator=(const ProtocolFilesDialogRecord&) = delete;
    ~ProtocolFilesDialogRecord();

    CMapStringToPtr m_Entries; // CString name -> owned CommInterfaceSetting*
    CString m_SelectedName;
    CStringArray m_ChosenNames;
    uint32_t m_Mode = 0; // the WM_PROTO_EDIT mode the dialog was opened in
};

inline ProtocolFilesDialogRecord::~ProtocolFilesDialogRecord()
{
    POSITION position = m_Entries.GetStartPosition();
    while (position != nullptr)
    {
        CString name;
        void* entry = nullptr;
        m_Entries.GetNextAssoc(position, name, entry);
        delete static_cast<CommInterfaceSetting*>(entry);
    }
}

// The answer of the choose-several mode: the chosen protocols appended in order.
class ProtocolChoiceRecord
{
public:
    OwnedPtrArray<CommInterfaceSetting> m_Protocols;
};
