#include "SevaRepresentationSeries.h"

#include "RepresentationRows.h"

namespace
{
#define ROW REPRESENTATION_ROW
// clang-format off
constexpr RepresentationLibraryRow kDesignRows[] = {
    ROW("CALG_VWQ4",  "MALG_VWQ4",  514),
    // The video display has no monochrome library of its own: it takes the alarm log's name, held
    // in a name object of its own.
    ROW("CVID_VWQ7M", "MALG_VWQ4",  543),
    ROW("CALT_VWQ4",  "MALT_VWQ4",  513),
    ROW("CBTN_VWQ4",  "MBTN_VWQ4",  501, 502, 503, 504, 526),
    ROW("CCIN_VWQ4",  "MCIN_VWQ4",  508),
    ROW("CGPH_VWQ4",  "MGPH_VWQ4",  516),
    ROW("CKPD_VWQ4",  "MKPD_VWQ4",  525),
    ROW("CLMP_VWQ4",  "MLMP_VWQ4",  509),
    ROW("CMET_VWQ4",  "MMET_VWQ4",  519),
    ROW("CMSG_VWQ4",  "MMSG_VWQ4",  511, 512),
    ROW("CNIN_VWQ4",  "MNIN_VWQ4",  507),
    ROW("CNUM_VWQ4",  "MNUM_VWQ4",  515, 520),
    ROW("CPIE_VWQ4",  "MPIE_VWQ4",  518),
    ROW("CSSW_VWQ4",  "MSSW_VWQ4",  505),
    ROW("CTRD_VWQ4",  "MTRD_VWQ4",  517),
    ROW("CVLM_VWQ4",  "MVLM_VWQ4",  506),
    ROW("CMLMP_VWQ4", "MMLMP_VWQ4", 534),
    // The multi-button has a name object of its own with the button library's name.
    ROW("CBTN_VWQ4",  "MBTN_VWQ4",  535),
};

constexpr RepresentationLibraryRow kPictureRows[] = {
    ROW("CBTN_PICQ7",  "MBTN_PICQ4",  501, 502, 503, 504, 526),
    ROW("CLMP_PICQ7",  "MLMP_PICQ4",  509),
    ROW("CMLMP_PICQ7", "MMLMP_PICQ4", 534),
    // The multi-button takes the buttons' name object.
    REPRESENTATION_SHARED_ROW(0, "CBTN_PICQ7", "MBTN_PICQ4", 535),
    ROW("CNIN_PICQ7",  "MNIN_PICQ4",  507),
    // The character input: the numeric input's library name in a name object of its own.
    ROW("CNIN_PICQ7",  "MNIN_PICQ4",  508),
    ROW("CMET_PICQ7",  "MMET_PICQ4",  519),
    ROW("CMSG_PICQ7",  "MMSG_PICQ4",  511, 512),
    ROW("CNUM_PICQ7",  "MNUM_PICQ4",  515, 520),
};
// clang-format on
#undef ROW

constexpr int32_t kSwitchIdTypes[] = {525, 513, 514, 543};
constexpr const char* kWidenedNameParts[] = {"KPD", "ALG", "ALT", "VID"};
constexpr int32_t kListLayerTypes[] = {514, 543};
constexpr int32_t kAlarmDisplayTypes[] = {513, 514, 543};
// The text-frame parts (numeric and character input, numeric display, calendar, message display and
// switch) in design modes 1 and 2, and the meter in mode 1, are laid out in a fixed box.
// clang-format off
constexpr FixedDesignBox kFixedDesignBoxes[] = {
    {2, 507, 60, 40},  {2, 515, 60, 40},  {2, 520, 60, 40},
    {2, 508, 180, 40}, {2, 511, 180, 40}, {2, 512, 180, 40},
    {1, 519, 80, 60},
    {1, 507, 60, 20},  {1, 508, 60, 20},  {1, 515, 60, 20},  {1, 520, 60, 20},  {1, 511, 60, 20},  {1, 512, 60, 20},
};
// clang-format on

// The video display lays out only a list layer its design holds.
constexpr int32_t kListDesignLayoutTypes[] = {514};

constexpr RepresentationSeries kSeva = {
    "Seva",
    kDesignRows,
    CountOf(kDesignRows),
    kPictureRows,
    CountOf(kPictureRows),
    kSwitchIdTypes,
    CountOf(kSwitchIdTypes),
    kWidenedNameParts,
    CountOf(kWidenedNameParts),
    kListLayerTypes,
    CountOf(kListLayerTypes),
    kAlarmDisplayTypes,
    CountOf(kAlarmDisplayTypes),
    kListDesignLayoutTypes,
    CountOf(kListDesignLayoutTypes),
    kFixedDesignBoxes,
    CountOf(kFixedDesignBoxes),
};
} // namespace

const RepresentationSeries& SevaRepresentationSeries()
{
    return kSeva;
}
