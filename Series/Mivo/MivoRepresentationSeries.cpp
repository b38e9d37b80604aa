/*
 * Gives the Mivo series its constant representation tables: library names paired with the type
 * numbers they serve, once for the design set and once for the picture set. Smaller lists pick out
 * types from those rows, and one constant record ties the arrays and their counts together for
 * callers.
 */
#include "RepresentationRows.h"

namespace
{
#define ROW REPRESENTATION_ROW
// clang-format off
constexpr RepresentationLibraryRow kDesignRows[] = {
    ROW("CALG_VWQ4",  "MALG_VWQ4",  514),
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

// CBTN_PICQ4 sits at index 0, the first argument of the shared row at the end, so keep it first.
constexpr RepresentationLibraryRow kPictureRows[] = {
    ROW("CBTN_PICQ4",  "MBTN_PICQ4",  501, 502, 503, 504, 526),
    ROW("CLMP_PICQ4",  "MLMP_PICQ4",  509),
    ROW("CMLMP_PICQ4", "MMLMP_PICQ4", 534),
    // The multi-button takes the buttons' name object.
    REPRESENTATION_SHARED_ROW(0, "CBTN_PICQ4", "MBTN_PICQ4", 535),
};
// clang-format on
#undef ROW

// In the design rows 525 is CKPD, 513 CALT and 514 CALG. The name parts below cover the same three
// in another order, so the two lists do not pair up by index.
constexpr int32_t kSwitchIdTypes[] = {525, 513, 514};
constexpr const char* kWidenedNameParts[] = {"KPD", "ALG", "ALT"};
constexpr int32_t kListLayerTypes[] = {514};
constexpr int32_t kAlarmDisplayTypes[] = {513, 514};

// The Brax 13, Cimo 15 and Tavo 23 panels show black and white.
constexpr MonochromeShades kBlackAndWhite = {0x000000, 0xFFFFFF};

// Filled by position: each array is followed by its own count, and the two lists Mivo lacks are a
// null with 0.
constexpr RepresentationSeries kMivo = {
    "Mivo",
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
    nullptr,
    0,
    nullptr,
    0,
    &kBlackAndWhite,
};
} // namespace

const RepresentationSeries& MivoRepresentationSeries()
{
    return kMivo;
}
