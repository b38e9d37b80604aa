/*
 * Makes the records of a 3.30 or 3.42 screen document by letting the 4.10 format create them and
 * then giving each the profile of the build. The creation overrides all end in Told, so a record
 * has its profile before the caller gets it. SavesTopLevelKind narrows what the save writes, and
 * Of hands out the shared format object of a profile.
 */
#include "Format330/Documents/ScreenDocuments330.h"

#include "Format330/Records/RecordFactory330.h"
#include "FormatProfile.h"
#include "Format470/ScreenRecordClasses.h"

namespace ser330
{
CFileRecord* ScreenDocumentFormat330::Told(CFileRecord* record) const
{
    // A null from the 4.10 format passes through, so the caller still sees that no record was
    // made.
    if (record != nullptr)
        record->SetProfile(m_profile);
    return record;
}

CFileRecord* ScreenDocumentFormat330::CreateRecord(int32_t typeCode, int32_t screenKind) const
{
    return Told(ScreenDocumentFormat410::CreateRecord(typeCode, screenKind));
}

bool ScreenDocumentFormat330::SavesTopLevelKind(int32_t typeCode) const
{
    return typeCode != TYPE_KEY_COMMAND && typeCode != TYPE_SCRIPT_BUTTON;
}

CFileRecord* ScreenDocumentFormat330::CreateGroupMarker(int section, int32_t screenKind) const
{
    return Told(ScreenDocumentFormat410::CreateGroupMarker(section, screenKind));
}

CFileRecord* ScreenDocumentFormat330::CreateFigureRecord(uint8_t tag, uint8_t shapeCode, uint8_t byte20,
                                                         int32_t screenKind) const
{
    return Told(ScreenDocumentFormat410::CreateFigureRecord(tag, shapeCode, byte20, screenKind));
}

CFileRecord* ScreenDocumentFormat330::CreateRecordForKind(const ObjectIndexEntry& entry,
                                                          const uint8_t kindPart[3], int32_t screenKind) const
{
    return Told(ScreenDocumentFormat410::CreateRecordForKind(entry, kindPart, screenKind));
}

CFileRecord* ScreenDocumentFormat330::CreateMemberGroup(uint8_t objectClass, int32_t screenKind) const
{
    return Told(ScreenDocumentFormat410::CreateMemberGroup(objectClass, screenKind));
}

// Each instantiation owns its static object, made at the first call and shared by the later ones.
// It keeps a reference to kProfile, which has static storage as a template argument must.
template <const FormatProfile& kProfile> const ScreenDocumentFormat330& ScreenDocumentFormat330::Of()
{
    static const ScreenDocumentFormat330 format(Format330Records(), kProfile);
    return format;
}

// The body of Of stands only in this source, so a further profile needs its own line here or its
// users fail to link.
template const ScreenDocumentFormat330& ScreenDocumentFormat330::Of<kLobi330Profile>();
template const ScreenDocumentFormat330& ScreenDocumentFormat330::Of<kTavo330Profile>();
template const ScreenDocumentFormat330& ScreenDocumentFormat330::Of<kBrax330Profile>();
template const ScreenDocumentFormat330& ScreenDocumentFormat330::Of<kCimo330Profile>();
template const ScreenDocumentFormat330& ScreenDocumentFormat330::Of<kMivo330Profile>();
template const ScreenDocumentFormat330& ScreenDocumentFormat330::Of<kTavo342Profile>();
template const ScreenDocumentFormat330& ScreenDocumentFormat330::Of<kLobi342Profile>();
template const ScreenDocumentFormat330& ScreenDocumentFormat330::Of<kBrax342Profile>();
template const ScreenDocumentFormat330& ScreenDocumentFormat330::Of<kCimo342Profile>();
} // namespace ser330
