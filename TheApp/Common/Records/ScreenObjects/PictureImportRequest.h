// The pictures of one import request to the picture manager, by picture name. The entries are
// not owned: a copy shares them with its source.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CMapStringToPtr.h"
#include "Records/DataRecord.h"

class PictureImportEntry;

class PictureImportRequest : public DataRecord
{
public:
    // construction
    PictureImportRequest() = default;
    PictureImportRequest(const PictureImportRequest& source);
    PictureImportRequest& operator=(const PictureImportRequest& source) { return CopyFrom(source); }
    ~PictureImportRequest() override;

    // operations
    virtual PictureImportRequest& CopyFrom(const PictureImportRequest& source);

    static constexpr COLORREF kNamedTransparentColour = 0xFF04FF;

    // attributes
    CMapStringToPtr m_Entries{10}; // picture name -> PictureImportEntry*
    int32_t m_ProjectDatabaseWord = 0;
    COLORREF m_TransparentColour = 0;
    int32_t m_TransparentFlag = 0; // 1 when m_TransparentColour is given
    int32_t m_LastWord = 0;
};
