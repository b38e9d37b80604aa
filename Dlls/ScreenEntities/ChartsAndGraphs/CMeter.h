// The meter (type code 519): the value of the common address as a needle on a dial of a quarter, a
// half or three quarters of a circle, with an optional scale and a ring of colour zones. The scale
// ends and the zone boundaries are constants or device words; a device word is registered, moved,
// checked, advanced and remapped exactly while its flag is 1. The common address always is.
#pragma once
#include <vector>

#include "PartBases/CRecordPart.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "ScreenEntitiesSeries.h"

struct MeterDialLayout;

namespace MeterFields
{
using namespace PartEditorFields;
constexpr int kZoneLimit = 5;     // the record holds five zone colours
constexpr int kBoundaryCount = 4; // and four boundaries between them
inline uint32_t& MeterType(MeterRecord& r) { return r.m_MeterType; }
inline uint32_t& DataType(MeterRecord& r) { return r.m_DataType; }
inline uint32_t& ZonesFlag(MeterRecord& r) { return r.m_ZonesFlag; }
inline uint32_t& ZoneCount(MeterRecord& r) { return r.m_ZoneCount; }
inline uint32_t ZoneColour(const MeterRecord& r, int zone) { return r.BandColour(zone); } // 1 to 5
inline double& ZoneBoundary(MeterRecord& r, int k) { return r.m_ZoneBoundaries[static_cast<size_t>(k - 1)]; } // 1 to 4
inline uint32_t& MinimumFromAddress(MeterRecord& r) { return r.m_MinimumFromAddressFlag; }
inline uint32_t& MinimumAddress(MeterRecord& r) { return r.m_MinimumAddress; }
inline uint32_t& MaximumFromAddress(MeterRecord& r) { return r.m_MaximumFromAddressFlag; }
inline uint32_t& MaximumAddress(MeterRecord& r) { return r.m_MaximumAddress; }
inline uint32_t& BoundaryAddress(MeterRecord& r, int k) { return r.m_BoundaryAddresses[static_cast<size_t>(k - 1)]; }
inline uint32_t& BoundaryFromAddress(MeterRecord& r, int k) { return r.m_BoundaryFromAddressFlags[static_cast<size_t>(k - 1)]; }
inline uint32_t& FaceColour(PartsRecord& r) { return r.PartColour(); }
inline uint32_t& NeedleColour(PartsRecord& r) { return r.SecondPartColour(); }
inline uint32_t& CommonAddress(PartsRecord& r) { return r.m_ReferenceHandle; }
inline uint32_t& ExtendedSettings(PartsRecord& r) { return r.m_CommentFlag; }
// The meter's scale is the first axis block of the data-part level; its number colour is the word
// after that block.
inline DataLimitBlock& Scale(DataPartsRecord& r) { return r.m_LimitA; }
inline uint32_t& ScaleShown(DataPartsRecord& r) { return r.m_LimitA.m_ScaleShown; }
inline int32_t MajorDivisions(const DataPartsRecord& r) { return r.m_LimitA.Count1(); }
inline int32_t MinorDivisions(const DataPartsRecord& r) { return r.m_LimitA.Count2(); }
inline uint32_t& NumbersShown(DataPartsRecord& r) { return r.m_LimitA.m_NumbersShown; }
inline uint32_t& ScaleColour(DataPartsRecord& r) { return r.m_LimitA.m_ScaleColour; }
inline uint8_t& TotalDigits(DataPartsRecord& r) { return r.m_LimitA.m_TotalDigits; }
inline uint8_t& DecimalDigits(DataPartsRecord& r) { return r.m_LimitA.m_DecimalDigits; }
inline uint32_t& FixedDecimals(DataPartsRecord& r) { return r.m_LimitA.m_FixedDecimalsFlag; }
inline uint32_t& NumberColour(DataPartsRecord& r) { return r.m_Scale1LabelColor; }
} // namespace MeterFields

class CMeter : public CRecordPart<MeterRecord>
{
public:
    // construction: creation modes 1, 2, 4, 7 and 159; any other mode keeps the defaults
    CMeter() = default;
    CMeter(int mode, const MeterRecord& record) { Build(mode, record); }

    // overridables
    int Query(int code, void* data) override;
    int UpdateFromRecord(int code, void* data) override;
    int Draw(CDC* dc, EditorViewOptions* options) override;
    int SelectStartPage(int item) override;

    // the dial, inside the design's text area; the record is only read
    void DrawMeter(CDC* dc, const EditorViewOptions& view);
    // The texts of the major ticks from the start of the scale to its end; none for fewer than one
    // major division.
    static std::vector<CString> ScaleLabels(MeterRecord& record);
    // The labels of the series whose scales have plain or placeholder labels.
    static std::vector<CString> SeriesScaleLabels(MeterRecord& record, ScaleStyle style);
    // The zone boundaries from the scale start to its end (count + 1 values); equal zones of 0 to 100
    // when any scale end or boundary is a device word. Empty without a zone to draw.
    static std::vector<double> ZoneBounds(MeterRecord& record);

protected:
    bool NamedAsTextFrame() const override { return true; }
    PartAddressSet AddressSet(MeterRecord& record) override;
    void CheckKindAddresses(ObjectListsRecord& check, int32_t& problem) override;
    bool TakesObjectSerial() const override { return false; }
    void PrepareNewRecord(MeterRecord& record, int mode) override;
    void TakeNamedKindDefaults(MeterRecord& record) override;

private:
    void DrawFace(CDC* dc, const MeterDialLayout& dial, int zoom);
    void DrawScale(CDC* dc, const MeterDialLayout& dial);
    void DrawZones(CDC* dc, const MeterDialLayout& dial);
};
