#include "CommonPages/ViewPageLayout.h"

#include "Contracts/ResourceLibrary/SevaCommonPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"

namespace
{
constexpr UINT kKeys = IDR_SEVA_VIEW_PAGE_KEYS;
constexpr UINT kColours = TXT_UI_VIEW_COLOURS_CAPTION;

// clang-format off
constexpr ViewPageLayout kLayouts[] = {
    // kinds                        choice older  plain  state  on     onCap  plate  knob   third  appear offOff offCaption onCaption                         knobLabel                 keys                           area side frame
    {{501, 502, 503, 504, 526, 535}, true,  true,  false, true,  true,  true,  false, false, false, true,  false, 0,        0,                                0,                        kKeys,                         0,   0,  {0, 0}},
    {{509},                          true,  true,  false, true,  true,  true,  false, false, false, true,  false, 0,        0,                                0,                        kKeys,                         0,   0,  {0, 0}},
    {{505},                          false, false, false, false, true,  true,  false, true,  false, true,  false, kColours, TXT_UI_VIEW_SECOND_COLOURS_CAPTION, 0,                        kKeys,                         0,   0,  {0, 0}},
    {{506},                          false, false, false, false, true,  true,  true,  false, true,  true,  false, kColours, TXT_UI_VIEW_SECOND_COLOURS_CAPTION, 0,                        kKeys,                         0,   0,  {0, 0}},
    {{507},                          true,  false, true,  false, false, true,  true,  false, false, true,  false, kColours, 0,                                0,                        kKeys,                         400, 20, {60, 40}},
    {{508},                          true,  false, true,  false, false, true,  true,  false, false, true,  false, kColours, 0,                                0,                        kKeys,                         400, 20, {180, 40}},
    {{511},                          true,  true,  true,  false, false, true,  true,  false, false, true,  true,  kColours, 0,                                0,                        kKeys,                         25,  5,  {180, 40}},
    {{512},                          true,  true,  true,  false, false, true,  true,  false, false, true,  true,  kColours, 0,                                0,                        kKeys,                         25,  5,  {180, 40}},
    {{515, 520},                     true,  true,  true,  false, false, true,  true,  false, false, true,  true,  kColours, 0,                                0,                        kKeys,                         25,  5,  {60, 40}},
    {{516, 517},                     false, true,  false, false, false, false, true,  false, false, true,  true,  kColours, 0,                                0,                        kKeys,                         0,   0,  {0, 0}},
    {{518},                          false, true,  false, false, false, false, false, false, false, true,  true,  kColours, 0,                                0,                        kKeys,                         0,   0,  {0, 0}},
    {{519},                          true,  true,  false, false, false, false, true,  true,  false, true,  true,  kColours, 0,                                TXT_UI_VIEW_NEEDLE_LABEL, IDR_SEVA_METER_VIEW_PAGE_KEYS, 25,  5,  {0, 0}},
    {{534},                          true,  true,  false, false, false, false, false, false, false, false, false, 0,        0,                                0,                        kKeys,                         0,   0,  {0, 0}},
};
// clang-format on
} // namespace

const ViewPageLayout& ViewPageLayoutOf(int32_t type)
{
    for (const ViewPageLayout& layout : kLayouts)
        for (int32_t kind : layout.types)
            if (kind != 0 && kind == type)
                return layout;
    return kLayouts[0];
}
