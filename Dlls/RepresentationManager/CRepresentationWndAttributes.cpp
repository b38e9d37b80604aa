// A part's design attributes: one colour triple per shape of a layer, built from the design and the
// record's colours for the edit pages, and the edited triples of the variable shapes written back into
// the record. The triples are listed per filled slot, so a shape's triple is found by its place among
// the listed shapes, never by its slot number. A conversion nobody answers leaves its target as it was.
#include <vector>

#include "CComplexDesign.h"
#include "CRepresentationWnd.h"
#include "ColourConversions.h"
#include "DesignColourLocks.h"
#include "CSwitchShape.h"
#include "DesignRecordFields.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/Values/CByteTripleArrays.h"
#include "SlotTable.h"

namespace
{
// A record of this type keeps its own design number in OnApplyDesign, whatever number the
// attribute data carry.
constexpr int32_t kLampType = 509;
// A lock byte that gives no lock: -1 kept in 8 bits.
constexpr BYTE kNoLock = 0xFF;

// The record's three values for one state, reduced to the one-byte indices that a triple can hold.
struct StateIndices
{
    uint8_t foreground = 0;
    uint8_t background = 0;
    uint8_t pattern = 0;
};

StateIndices IndicesOf(uint32_t foreground, uint32_t background, uint32_t pattern)
{
    return StateIndices{PaletteIndexOf(foreground), PaletteIndexOf(background), PatternIndexOf(pattern)};
}

// Fixes the byte order that ApplyWord and ApplyItemLayerData rely on: 0 foreground, 1 background,
// 2 pattern. Values are cut to 8 bits, so -1 is stored as 255.
ByteTriple Triple(int32_t foreground, int32_t background, int32_t pattern)
{
    ByteTriple triple;
    triple.m_Bytes[0] = static_cast<uint8_t>(foreground);
    triple.m_Bytes[1] = static_cast<uint8_t>(background);
    triple.m_Bytes[2] = static_cast<uint8_t>(pattern);
    return triple;
}

const CDesignShape* ShapeAt(const CPartDesign& design, bool offLayer, int slot)
{
    return offLayer ? design.OffShapeAt(slot) : design.OnShapeAt(slot);
}

// The filled shapes of a layer in slot order.
std::vector<const CDesignShape*> ListedShapes(const CPartDesign& design, bool offLayer)
{
    std::vector<const CDesignShape*> shapes;
    const int32_t capacity = offLayer ? design.OffCapacity() : design.OnCapacity();
    // Empty slots get no place: with slots 0, 2 and 5 filled, the shape in slot 5 has place 2.
    // Building and applying both number the shapes through this list, so a change to its order or
    // filter affects both directions.
    for (int slot = 0; slot < capacity; ++slot)
        if (const CDesignShape* shape = ShapeAt(design, offLayer, slot))
            shapes.push_back(shape);
    return shapes;
}

ByteTriple TripleOf(const CDesignShape& shape, const StateIndices& state, uint8_t plate)
{
    const ShapeColorSet own = shape.GetColorSet();
    // The plate test comes first and outranks the variable flags. The plate index fills both
    // colour bytes, while the pattern stays the shape's own.
    if (shape.UsesPlateColor())
        return Triple(plate, plate, own.Pattern);
    if (!shape.HasColorVariable())
        return Triple(own.FGColor, own.BGColor, own.Pattern);
    // Each value is decided separately. A shape with only a variable foreground, own background 3
    // and own pattern 1 gives 12, 3, 1 when the state's foreground index is 12.
    return Triple(own.IsFGColorVar ? state.foreground : own.FGColor, own.IsBGColorVar ? state.background : own.BGColor,
                  own.IsPatternVar ? state.pattern : own.Pattern);
}

void AppendTriples(const CPartDesign& design, bool offLayer, const StateIndices& state, uint8_t plate,
                   ByteTripleArray& triples)
{
    for (const CDesignShape* shape : ListedShapes(design, offLayer))
        triples.Add(TripleOf(*shape, state, plate));
}

// These counts are slot capacities, empty slots included, so they can exceed the number of
// triples. For a design with a default frame the first count is left as the caller had it.
void SetLayerCounts(const CPartDesign& design, CByteTripleArrays& data)
{
    if (!design.DefaultFrame())
        data.m_FirstCount = static_cast<uint8_t>(design.OffCapacity());
    data.m_SecondCount = static_cast<uint8_t>(design.OnCapacity());
}

// Appends to both arrays without emptying them. The caller has to pass them empty, or the places
// no longer match the triples.
void FillLayerData(const CPartDesign& design, PartsRecord& record, CByteTripleArrays& data)
{
    // The words are pointers into the record: read here, written through in ApplyLayerData.
    const PartColourWords words = ColourWordsOf(record);
    SetLayerCounts(design, data);
    const StateIndices off = IndicesOf(*words.offForeground, *words.offBackground, *words.offPattern);
    const uint8_t plate = PaletteIndexOf(*words.plate);
    if (!design.DefaultFrame())
        AppendTriples(design, true, off, plate, data.m_FirstItems);
    const StateIndices on = IndicesOf(*words.onForeground, *words.onBackground, *words.onPattern);
    AppendTriples(design, false, on, plate, data.m_SecondItems);
}

// The places among the listed shapes of the last shape of each variable kind; -1 where none was seen.
struct VariablePlaces
{
    int foreground = -1;
    int background = -1;
    int pattern = -1;
    int plate = -1;
};

// A later shape replaces an earlier one of the same kind until every kind has been seen, and then
// the search ends. On the ON layer, with the foreground variable in places 0 and 1 and the other
// two in place 2, the foreground place is 1, and place 3 is no longer looked at.
VariablePlaces FindVariablePlaces(const CPartDesign& design, bool offLayer)
{
    VariablePlaces places;
    // Counts as found so that the early exit below can be reached on this layer; it is set back to
    // -1 before returning.
    if (!offLayer)
        places.plate = 0; // the ON layer has no plate kind
    const std::vector<const CDesignShape*> shapes = ListedShapes(design, offLayer);
    for (int place = 0; place < static_cast<int>(shapes.size()); ++place)
    {
        const CDesignShape& shape = *shapes[static_cast<size_t>(place)];
        const ShapeColorSet own = shape.GetColorSet();
        // A plate shape on the OFF layer is taken for the plate alone, matching TripleOf, which
        // puts the plate colour in its triple whatever its variable flags say.
        if (offLayer && shape.UsesPlateColor())
            places.plate = place;
        else if (shape.HasColorVariable())
        {
            places.foreground = own.IsFGColorVar ? place : places.foreground;
            places.background = own.IsBGColorVar ? place : places.background;
            places.pattern = own.IsPatternVar ? place : places.pattern;
        }
        if (places.foreground >= 0 && places.background >= 0 && places.pattern >= 0 && places.plate >= 0)
            break;
    }
    if (!offLayer)
        places.plate = -1;
    return places;
}

// One record word from the default number when no shape of the kind exists, else from the byte of the
// shape's triple; a triple the array does not hold leaves the word alone.
void ApplyWord(int place, int32_t defaultNumber, const ByteTripleArray& triples, int byte, bool pattern,
               uint32_t* word)
{
    // Place 2 in an array of two triples changes nothing, whereas place -1 goes on to write the
    // default number.
    if (place >= 0 && place >= triples.GetSize())
        return;
    const int32_t number = place < 0 ? defaultNumber : triples[place].m_Bytes[byte];
    if (pattern)
        ToPattern(number, word);
    else
        ToColour(number, word);
}

// Reads the triples only at the places FindVariablePlaces reports, so edits to shapes with fixed
// colours have no effect. The data must have been listed from this same design, or a place would
// point to another shape's triple.
void ApplyLayerData(const CPartDesign& design, PartsRecord& record, const CByteTripleArrays& data)
{
    const PartColourWords words = ColourWordsOf(record);
    const VariablePlaces off = FindVariablePlaces(design, true);
    ShapeColorSet defaults = design.OffColors().second;
    // A foreground of -1 means the OFF set gives no default; the flange set then replaces all
    // three values, not just the foreground.
    if (defaults.FGColor == -1)
        defaults = design.FlangeColors().second;
    ApplyWord(off.foreground, defaults.FGColor, data.m_FirstItems, 0, false, words.offForeground);
    ApplyWord(off.background, defaults.BGColor, data.m_FirstItems, 1, false, words.offBackground);
    ApplyWord(off.pattern, defaults.Pattern, data.m_FirstItems, 2, true, words.offPattern);
    // Unlike the other words, the plate has no default: without a plate shape the record keeps its
    // plate colour. Byte 0 is enough because TripleOf writes the plate index to both colour bytes.
    if (off.plate >= 0)
        ApplyWord(off.plate, 0, data.m_FirstItems, 0, false, words.plate);
    const VariablePlaces on = FindVariablePlaces(design, false);
    const ShapeColorSet onDefaults = design.OnColors().second;
    ApplyWord(on.foreground, onDefaults.FGColor, data.m_SecondItems, 0, false, words.onForeground);
    ApplyWord(on.background, onDefaults.BGColor, data.m_SecondItems, 1, false, words.onBackground);
    ApplyWord(on.pattern, onDefaults.Pattern, data.m_SecondItems, 2, true, words.onPattern);
}

// The first item of the design whose key-code text is the name; null when none is.
const CSwitchShape* FindNamedItem(const CPartDesign& design, const char* name)
{
    // The cast below is valid only for a complex design, so this test has to stay ahead of it.
    if (!design.IsComplex())
        return nullptr;
    const auto& complex = static_cast<const CComplexDesign&>(design);
    for (int slot = 0; slot < complex.ItemCapacity(); ++slot)
    {
        const CSwitchShape* item = complex.ItemAt(slot);
        // Case is ignored, so "a1" also matches "A1"; with several matches the lowest slot wins.
        if (item != nullptr && item->GetKeyCodeText().CompareNoCase(name) == 0)
            return item;
    }
    return nullptr;
}

// Here the key design's OFF shapes show the part's ON values, so the ON indices go into the first
// array. ApplyItemLayerData reverses this by writing from the first array into the ON words.
void BuildItemLayerData(const CSwitchShape& item, const CPartDesign& key, PartsRecord& record,
                        CByteTripleArrays& data)
{
    const PartColourWords words = ColourWordsOf(record);
    data.m_FirstValue = static_cast<uint16_t>(key.Number());
    data.m_SecondValue = static_cast<uint16_t>(item.GetKeyCode());
    SetLayerCounts(key, data);
    const StateIndices on = IndicesOf(*words.onForeground, *words.onBackground, *words.onPattern);
    for (const CDesignShape* shape : ListedShapes(key, true))
    {
        const ShapeColorSet own = shape->GetColorSet();
        // One variable value is enough for the shape to get all three ON values, where TripleOf
        // would decide value by value.
        data.m_FirstItems.Add(shape->HasColorVariable() ? Triple(on.foreground, on.background, on.pattern)
                                                        : Triple(own.FGColor, own.BGColor, own.Pattern));
    }
    // The ON shapes get zero triples that only keep the array as long as the list of shapes;
    // ApplyItemLayerData never reads them.
    for (size_t i = 0; i < ListedShapes(key, false).size(); ++i)
        data.m_SecondItems.Add(Triple(0, 0, 0));
}

// All variable shapes were given the same triple, so one has to speak for them, and the last is
// taken. Edits made only to an earlier variable shape are therefore not used.
LRESULT ApplyItemLayerData(const CPartDesign& key, PartsRecord& record, const CByteTripleArrays& data)
{
    const std::vector<const CDesignShape*> shapes = ListedShapes(key, true);
    int last = -1;
    for (int place = 0; place < static_cast<int>(shapes.size()); ++place)
        if (shapes[static_cast<size_t>(place)]->HasColorVariable())
            last = place;
    // Nothing to apply counts as success, while an array too short to hold the needed triple
    // returns 0. The record is unchanged in both cases.
    if (last < 0)
        return 1;
    if (last >= data.m_FirstItems.GetSize())
        return 0;
    const ByteTriple& triple = data.m_FirstItems[last];
    const PartColourWords words = ColourWordsOf(record);
    ToColour(triple.m_Bytes[0], words.onForeground);
    ToColour(triple.m_Bytes[1], words.onBackground);
    ToPattern(triple.m_Bytes[2], words.onPattern);
    return 1;
}

// Whether a named item's key design has a shape that takes the part's colours: the item's attributes
// then carry all three of the part's ON values.
bool ItemTakesColours(const CPartDesign& design, const char* name)
{
    const CSwitchShape* item = FindNamedItem(design, name);
    if (item == nullptr || item->KeyDesign() == nullptr)
        return false;
    // The OFF shapes are examined because BuildItemLayerData and ApplyItemLayerData use that list
    // for the ON values.
    for (const CDesignShape* shape : ListedShapes(*item->KeyDesign(), true))
        if (shape->HasColorVariable())
            return true;
    return false;
}
} // namespace

// Locks each value that no shape of the layer takes from the record. The first three lock bytes
// stand for foreground, background and pattern; a shorter list is handled as far as it goes. A
// null design has no places, so all three are locked.
void LockColoursWithoutPlace(const CPartDesign* design, bool offLayer, CByteArray& locks)
{
    const VariablePlaces places = design != nullptr ? FindVariablePlaces(*design, offLayer) : VariablePlaces();
    const int kinds[3] = {places.foreground, places.background, places.pattern};
    bool locked = false;
    for (int i = 0; i < 3 && i < locks.GetSize(); ++i)
        if (kinds[i] < 0)
        {
            locks.SetAt(i, 1);
            locked = true;
        }
    // Once a list locks something, its other values have places and are free: a page that passes over
    // a list whose first byte gives no lock (-1) would otherwise offer what the list locks.
    for (int i = 0; locked && i < locks.GetSize(); ++i)
        if (locks.GetAt(i) == kNoLock)
            locks.SetAt(i, 0);
}

void LockItemColoursWithoutPlace(const CPartDesign& design, const CPartDesign* layer, CByteArray& locks)
{
    // One item that takes the colours is enough to leave all locks alone, since its attributes let
    // the user edit all three ON values. Otherwise the ON list of the layer decides.
    if (ItemTakesColours(design, "A1") || ItemTakesColours(design, "A0"))
        return;
    LockColoursWithoutPlace(layer, false, locks);
}

LRESULT CRepresentationWnd::OnGetDesignAttributes(WPARAM wParam, LPARAM lParam)
{
    auto* record = reinterpret_cast<PartsRecord*>(wParam);
    auto* data = reinterpret_cast<CByteTripleArrays*>(lParam);
    // ShownDesign gets a dereferenced record, so both pointers are tested first. On 0 the data are
    // untouched.
    const CPartDesign* design = record != nullptr && data != nullptr ? ShownDesign(*record) : nullptr;
    if (design == nullptr)
        return 0;
    data->m_FirstValue = static_cast<uint16_t>(design->Number());
    FillLayerData(*design, *record, *data);
    return 1;
}

// Works like OnGetDesignAttributes, but on the layer that ChosenListLayer picks for the record.
// OnApplyLayerDesign picks it again from the record, so the choice must not change in between, or
// the triples would meet other shapes.
LRESULT CRepresentationWnd::OnGetLayerAttributes(WPARAM wParam, LPARAM lParam)
{
    auto* record = reinterpret_cast<PartsRecord*>(wParam);
    auto* data = reinterpret_cast<CByteTripleArrays*>(lParam);
    const CPartDesign* design = record != nullptr && data != nullptr ? ShownDesign(*record) : nullptr;
    const CPartDesign* layer = design != nullptr ? ChosenListLayer(*record, *design) : nullptr;
    if (layer == nullptr)
        return 0;
    data->m_FirstValue = static_cast<uint16_t>(layer->Number());
    FillLayerData(*layer, *record, *data);
    return 1;
}

// The parameters are the other way round from the getters: data in wParam, record in lParam.
LRESULT CRepresentationWnd::OnApplyDesign(WPARAM wParam, LPARAM lParam)
{
    auto* data = reinterpret_cast<const CByteTripleArrays*>(wParam);
    auto* record = reinterpret_cast<PartsRecord*>(lParam);
    if (data == nullptr || record == nullptr)
        return 0;
    // The 16-bit number is read as signed, so 0xFFFF becomes -1 and not 65535.
    const int32_t number = TypeCodeOf(*record) == kLampType ? FirstDesignNumberOf(*record)
                                                             : static_cast<int16_t>(data->m_FirstValue);
    // Looked up before anything is written: an unknown number leaves the record as it was.
    const CPartDesign* design = RecordDesign(*record, number);
    if (design == nullptr)
        return 0;
    const auto word = static_cast<uint32_t>(number);
    // Both entries get the same number. The colours follow from the newly chosen design, so the
    // triples have to match its shapes.
    record->PartAppearanceRecord::m_DesignNumbers = {word, word};
    ApplyLayerData(*design, *record, *data);
    return 1;
}

// Writes colours only: the record's design numbers stay, and the number carried in the data is not
// looked at.
LRESULT CRepresentationWnd::OnApplyLayerDesign(WPARAM wParam, LPARAM lParam)
{
    auto* data = reinterpret_cast<const CByteTripleArrays*>(wParam);
    auto* record = reinterpret_cast<PartsRecord*>(lParam);
    const CPartDesign* design = data != nullptr && record != nullptr ? ShownDesign(*record) : nullptr;
    const CPartDesign* layer = design != nullptr ? ChosenListLayer(*record, *design) : nullptr;
    if (layer == nullptr)
        return 0;
    ApplyLayerData(*layer, *record, *data);
    return 1;
}

LRESULT CRepresentationWnd::GetItemAttributes(WPARAM wParam, LPARAM lParam, const char* itemName)
{
    auto* record = reinterpret_cast<PartsRecord*>(wParam);
    auto* data = reinterpret_cast<CByteTripleArrays*>(lParam);
    const CPartDesign* design = record != nullptr && data != nullptr ? ShownDesign(*record) : nullptr;
    if (design == nullptr)
        return 0;
    const CSwitchShape* item = FindNamedItem(*design, itemName);
    // A design without the named item is not an error: the result is 1 and the data stay as they
    // were. So 1 alone does not show that anything was filled in; an item without a key design
    // gives 0.
    if (item == nullptr)
        return 1;
    if (item->KeyDesign() == nullptr)
        return 0;
    BuildItemLayerData(*item, *item->KeyDesign(), *record, *data);
    return 1;
}

// Returns the same codes as GetItemAttributes for a missing item and a missing key design, and
// otherwise the result of ApplyItemLayerData.
LRESULT CRepresentationWnd::SetItemAttributes(WPARAM wParam, LPARAM lParam, const char* itemName)
{
    auto* data = reinterpret_cast<const CByteTripleArrays*>(wParam);
    auto* record = reinterpret_cast<PartsRecord*>(lParam);
    const CPartDesign* design = data != nullptr && record != nullptr ? ShownDesign(*record) : nullptr;
    if (design == nullptr)
        return 0;
    const CSwitchShape* item = FindNamedItem(*design, itemName);
    if (item == nullptr)
        return 1;
    return item->KeyDesign() != nullptr ? ApplyItemLayerData(*item->KeyDesign(), *record, *data) : 0;
}

LRESULT CRepresentationWnd::OnGetItemA1Attributes(WPARAM wParam, LPARAM lParam)
{
    return GetItemAttributes(wParam, lParam, "A1");
}

LRESULT CRepresentationWnd::OnSetItemA1Attributes(WPARAM wParam, LPARAM lParam)
{
    return SetItemAttributes(wParam, lParam, "A1");
}

LRESULT CRepresentationWnd::OnGetItemA0Attributes(WPARAM wParam, LPARAM lParam)
{
    return GetItemAttributes(wParam, lParam, "A0");
}

// Both items write to the same ON words of the record, so after setting A1 and A0 in turn the
// later call determines the colours.
LRESULT CRepresentationWnd::OnSetItemA0Attributes(WPARAM wParam, LPARAM lParam)
{
    return SetItemAttributes(wParam, lParam, "A0");
}
