// A part's default colours: the colour sets of its design converted into the record's colour values
// and pattern codes, and a new part given its library's first design at the design's size. A
// conversion nobody answers leaves its word as it was.
#include "CComplexDesign.h"
#include "CRepresentationWnd.h"
#include "ColourConversions.h"
#include "DesignRecordFields.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "SlotTable.h"

namespace
{
constexpr int32_t kPotentiometerType = 506;
constexpr int32_t kMeterType = 519;
// The knob colour's palette number on a colour and on a monochrome display.
constexpr int32_t kColourKnobPalette = 20;
constexpr int32_t kMonochromeKnobPalette = 0;

// A simple design's OFF set: its own, else the flange set, else the numbers of its keyed OFF shapes,
// the last one deciding.
ShapeColorSet SimpleOffSet(const CPartDesign& design)
{
    ShapeColorSet set = design.OffColors().second;
    if (set.FGColor == -1)
        set = design.FlangeColors().second;
    if (set.FGColor != -1)
        return set;
    for (int slot = 0; slot < design.OffCapacity(); ++slot)
    {
        const CDesignShape* shape = design.OffShapeAt(slot);
        if (shape == nullptr || !shape->HasColorVariable())
            continue;
        const ShapeColorSet colours = shape->GetColorSet();
        set.FGColor = colours.FGColor;
        set.BGColor = colours.BGColor;
        set.Pattern = colours.Pattern;
    }
    return set;
}
} // namespace

LRESULT CRepresentationWnd::ApplyDesignColours(PartsRecord& record)
{
    const CPartDesign* design = RecordDesign(record, FirstDesignNumberOf(record));
    if (design == nullptr)
        return 0;
    const bool complex = design->IsComplex() != 0;
    const ShapeColorSet on = complex ? design->OffColors().second : design->OnColors().second;
    const ShapeColorSet off = complex ? design->FlangeColors().second : SimpleOffSet(*design);
    PartColourWords words = ColourWordsOf(record);
    if (complex && design->PlateColors().BGColor != -1)
        ToColour(design->PlateColors().BGColor, words.plate);
    if (complex && design->KnobColors().BGColor != -1)
        ToColour(design->KnobColors().BGColor, words.knob);
    ToColour(off.FGColor, words.offForeground);
    ToColour(off.BGColor, words.offBackground);
    ToPattern(off.Pattern, words.offPattern);
    ToColour(on.FGColor, words.onForeground);
    ToColour(on.BGColor, words.onBackground);
    ToPattern(on.Pattern, words.onPattern);
    const int32_t type = TypeCodeOf(record);
    if (type == kPotentiometerType || type == kMeterType)
    {
        uint32_t knob = 0;
        ToColour(IsColourDisplay() ? kColourKnobPalette : kMonochromeKnobPalette, &knob);
        *(type == kPotentiometerType ? words.secondKnob : words.knob) = knob;
    }
    return 1;
}

LRESULT CRepresentationWnd::OnApplyDesignColours(WPARAM wParam, LPARAM)
{
    auto* record = reinterpret_cast<PartsRecord*>(wParam);
    return record != nullptr ? ApplyDesignColours(*record) : 0;
}

LRESULT CRepresentationWnd::OnApplyDefaultDesign(WPARAM, LPARAM lParam)
{
    auto* record = reinterpret_cast<PartsRecord*>(lParam);
    if (record == nullptr || FindTypeLibrary(TypeCodeOf(*record)) == nullptr)
        return 0;
    const CPartDesign* design = CurrentLibraryFirstDesign();
    if (design == nullptr)
        return 0;
    const auto number = static_cast<uint32_t>(design->Number());
    record->m_AppearanceMode = 0;
    record->PartAppearanceRecord::m_DesignNumbers = {number, number};
    ApplyDesignColours(*record);
    const RECT extent = design->IsComplex() ? static_cast<const CComplexDesign*>(design)->GetExtent()
                                            : RECT{0, 0, design->Width() - 1, design->Height() - 1};
    RECT rect = RectOf(*record);
    rect.right = rect.left + (extent.right - extent.left);
    rect.bottom = rect.top + (extent.bottom - extent.top);
    SetRectOf(*record, rect);
    return 1;
}
