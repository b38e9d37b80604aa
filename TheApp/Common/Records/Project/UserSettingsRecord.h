// The record of the project chooser: what it was opened for, the folders and name chosen, and
// whether the choice can be used (result kind 88 means it cannot).
#pragma once

#include <cstdint>

#include "CString.h"

#pragma pack(push, 1)

class UserSettingsRecord
{
public:
    // construction
    UserSettingsRecord() = default;
    UserSettingsRecord(const UserSettingsRecord& source) = default;
    UserSettingsRecord& operator=(const UserSettingsRecord& source) = default;
    virtual ~UserSettingsRecord();

    // operations
    virtual UserSettingsRecord& CopyFrom(const UserSettingsRecord& source);

    // attributes
    uint32_t m_PurposeCode = 0;
    CString m_InitialFolder;
    CString m_WorkingFolder;
    CString m_ProjectName;
    uint32_t m_ResultKind = 89;
    CString m_SourceFolder;
    uint32_t m_field7 = 0;
    uint32_t m_FormatWord = 40;
    uint32_t m_field9 = 0;
};

#pragma pack(pop)

static_assert(sizeof(UserSettingsRecord) == 40, "UserSettingsRecord layout");
