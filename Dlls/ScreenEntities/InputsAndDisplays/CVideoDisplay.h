// The video display (type code 543), a part of the Seva series alone: its own settings pass through
// unchanged to the property pages. It refers to no device address and no trigger condition: its
// design and its display group are its only references. Placed or rebuilt, it takes its design's size.
#pragma once
#include "PartBases/CRecordPart.h"
#include "PartBases/DesignSizing.h"
#include "Records/ScreenObjects/VideoDisplayRecord.h"

namespace VideoDisplayFields
{
using namespace PartEditorFields;
inline uint32_t& ExtendedSettings(PartsRecord& r) { return r.m_CommentFlag; }
} // namespace VideoDisplayFields

class CVideoDisplay : public CRecordPart<VideoDisplayRecord>
{
public:
    // construction: creation modes 1, 2, 4, 7 and 159; any other mode keeps the defaults
    CVideoDisplay() = default;
    CVideoDisplay(int mode, const VideoDisplayRecord& record);

    // overridables
    int Query(int code, void* data) override;
    int UpdateFromRecord(int code, void* data) override;
    int Draw(CDC* dc, EditorViewOptions* options) override;
    int SelectStartPage(int item) override;

protected:
    // The sheet offers the display group alone.
    void PrepareEditedCopy(VideoDisplayRecord& edited) override { edited.m_MultiObjectFlag = 1; }
    PartAddressSet AddressSet(VideoDisplayRecord&) override { return PartAddressSet(); }
    void CheckKindAddresses(ObjectListsRecord& check, int32_t& problem) override;
    bool TakesObjectSerial() const override { return false; }
};
