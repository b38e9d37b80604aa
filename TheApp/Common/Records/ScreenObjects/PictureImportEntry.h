// One picture of a picture import: its name and file, the number the picture manager gives it,
// and an optional record of the object it belongs to, owned by the entry.
#pragma once

#include <array>
#include <cstdint>

#include "CString.h"
#include "Records/DataRecord.h"

class ScreenObjectRecord;

class PictureImportEntry : public DataRecord
{
public:
    // construction
    PictureImportEntry() = default;
    PictureImportEntry(const PictureImportEntry& source);
    PictureImportEntry& operator=(const PictureImportEntry& source) { return CopyFrom(source); }
    ~PictureImportEntry() override;

    // operations: the attached record is copied deeply, or removed when the source has none
    virtual PictureImportEntry& CopyFrom(const PictureImportEntry& source);

    static constexpr int32_t kImportedFlag = 8;

    // attributes
    int32_t m_PictureNumber = 0; // written by the picture manager
    int32_t m_SecondWord = 0;
    int32_t m_ThirdWord = 0;
    CString m_PictureName; // the file's base name followed by "_%"
    CString m_FileName;
    int32_t m_Flags = 0;
    int32_t m_FileKind = 0; // 1, 12 or 13 by the file's extension
    CString m_Folder;
    std::array<int32_t, 3> m_Words = {};
    ScreenObjectRecord* m_AttachedRecord = nullptr;
    int32_t m_FurtherWord = 0;
    std::array<int32_t, 2> m_CreatorWords = {};
    CString m_LastText;
};
