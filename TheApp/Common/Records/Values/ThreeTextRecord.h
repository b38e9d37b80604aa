// Three texts passed in one record; the version box fills them with user name, version text
// and company name.
#pragma once

#include "CString.h"

#pragma pack(push, 1)

class ThreeTextRecord
{
public:
    // construction
    ThreeTextRecord() = default;
    ThreeTextRecord(const ThreeTextRecord& source) = default;
    ThreeTextRecord& operator=(const ThreeTextRecord& source) = default;
    virtual ~ThreeTextRecord();

    // operations
    virtual ThreeTextRecord& CopyFrom(const ThreeTextRecord& source);

    // attributes
    CString m_UserName;
    CString m_VersionText;
    CString m_CompanyName;
};

#pragma pack(pop)

static_assert(sizeof(ThreeTextRecord) == 16, "ThreeTextRecord layout");
