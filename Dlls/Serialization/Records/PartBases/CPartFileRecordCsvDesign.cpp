// CSV blocks 2 (the design type and names with both colour sets) and 3 (the design by its name and
// the first colour set) and the design row of the numeric and
// character parts (CSV mode 2): name and kind, place and size, the design and the plate colour.
#include "CCsvFile.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Format470/CsvTextIds.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/PartBases/RecordColours.h"
#include "Records/PartBases/RecordTexts.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "SlotTable.h"
#include "UiText.h"

namespace
{
// The three values of the part's appearance mode that blocks 2 tells apart. The first two come
// with design names in the CSV; the plain one has none.
constexpr int32_t kDesignFromLibrary = 0;
constexpr int32_t kDesignFromPictures = 1;
constexpr int32_t kPlainDesign = 2;
// The type code of the parts that can carry a single design, for which block 2 has a layout of its
// own.
constexpr int32_t kLampKind = 509;

// One colour set of a part's frame: two colours and the pattern between them.
struct ColourSet
{
    // The members are references into the part, so a set can be returned by value and still be
    // used to change the part. The part must outlive the set.
    uint32_t& colour1;
    uint32_t& colour2;
    uint32_t& pattern;
};

// The base class is named because the members meant here are those of the appearance record. The
// second set below mirrors this one with the Off members.
ColourSet FirstSet(PartsRecord& part)
{
    return {part.m_Colour1, part.PartAppearanceRecord::m_OnColour2, part.PartAppearanceRecord::m_OnFillPattern};
}

ColourSet SecondSet(PartsRecord& part)
{
    return {part.m_Colour2, part.PartAppearanceRecord::m_OffColour2, part.PartAppearanceRecord::m_OffFillPattern};
}

// The title is asked for with the whole part, so which design it names depends on the numbers in
// that record. The name stays empty if nothing is filled in.
CString DesignTitle(PartsRecord& part)
{
    CString name;
    SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_DESIGN_TITLE, reinterpret_cast<WPARAM>(&part),
               reinterpret_cast<LPARAM>(&name));
    return name;
}

// The picture manager takes the address of a signed number, hence the local copy.
CString PictureName(uint32_t number)
{
    const int32_t picture = static_cast<int32_t>(number);
    CString name;
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_NAME, reinterpret_cast<WPARAM>(&picture),
               reinterpret_cast<LPARAM>(&name));
    return name;
}

// The caller's number is written only when the name is found; on a miss it keeps its old value.
bool FindPicture(const CString& name, uint32_t& number)
{
    int32_t picture = 0;
    if (SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_FIND_BY_NAME, reinterpret_cast<WPARAM>(static_cast<LPCSTR>(name)),
                   reinterpret_cast<LPARAM>(&picture)) == 0)
        return false;
    number = static_cast<uint32_t>(picture);
    return true;
}

// A lamp's single-design flag: its second option word (the first word is the label source).
uint32_t& SingleDesignFlag(PartsRecord& part)
{
    // Returned as a reference, so that the writer can test the flag and the import can set it
    // through the same function.
    return part.m_PartsOption2;
}
} // namespace

// Each of the three values has its own label, and the first one that cannot be written ends the
// set.
BOOL CPartFileRecord::WriteCsvColourSet(CCsvFile& csv, PartsRecord& part, bool second, const UINT labels[3])
{
    const ColourSet set = second ? SecondSet(part) : FirstSet(part);
    return WriteCsvColour(csv, ColourNumberOf(set.colour1), labels[0]) &&
           WriteCsvColour(csv, ColourNumberOf(set.colour2), labels[1]) &&
           csv.WriteLabeledText(labels[2], GetPatternText(static_cast<int>(set.pattern)));
}

// Enters with the column on the first label and leaves it on the pattern text. The values are
// stored as they are read, so when the pattern is refused the two colours have already been
// replaced.
BOOL CPartFileRecord::ReadCsvColourSet(CCsvFile& csv, PartsRecord& part, bool second, const UINT labels[3],
                                       int& column, int patternErrorId)
{
    const ColourSet set = second ? SecondSet(part) : FirstSet(part);
    int colour = 0;
    if (!ReadCsvColour(csv, colour, column, labels[0]))
        return FALSE;
    set.colour1 = ColourValueOf(colour, set.colour1);
    if (!ReadCsvColour(csv, colour, ++column, labels[1]))
        return FALSE;
    set.colour2 = ColourValueOf(colour, set.colour2);
    CString patternText;
    if (!CheckCsvLabel(csv, ++column, labels[2]) || !csv.GetFieldText(++column, patternText, TXT_MSG_SER_UNREADABLE))
        return FALSE;
    // A negative code marks an unknown pattern text; 0 is a valid code and is stored.
    const int pattern = FindPatternCode(patternText);
    if (pattern < 0)
        return RefuseField(csv, column, patternErrorId);
    set.pattern = static_cast<uint32_t>(pattern);
    return TRUE;
}

namespace
{
// Blocks 2 and 3 both write the first colour set but under different labels, so each block has a
// table of its own, used by its writer and its reader alike.
const UINT kBlock3Labels[3] = {TXT_UI_SER_LABEL_FIRST_SET_COLOUR_1, TXT_UI_SER_LABEL_FIRST_SET_COLOUR_2,
                               TXT_UI_SER_LABEL_FIRST_SET_PATTERN};
const UINT kBlock2FirstLabels[3] = {TXT_UI_SER_LABEL_FIRST_COLOUR_1, TXT_UI_SER_LABEL_FIRST_COLOUR_2,
                                    TXT_UI_SER_LABEL_FIRST_PATTERN};
const UINT kBlock2SecondLabels[3] = {TXT_UI_SER_LABEL_SECOND_COLOUR_1, TXT_UI_SER_LABEL_SECOND_COLOUR_2,
                                     TXT_UI_SER_LABEL_SECOND_PATTERN};
} // namespace

// Without a design the name field is written empty instead of being left out, which keeps the
// colour columns in the same place for both kinds of part.
BOOL CPartFileRecord::WriteCsvBlock3(const ScreenObjectRecord& editorRecord, CCsvFile& csv, bool withDesign)
{
    auto& part = const_cast<PartsRecord&>(static_cast<const PartsRecord&>(editorRecord));
    return csv.WriteLabeledText(TXT_UI_SER_LABEL_DESIGN, withDesign ? DesignTitle(part) : CString()) &&
           WriteCsvColourSet(csv, part, false, kBlock3Labels);
}

BOOL CPartFileRecord::ReadCsvBlock3(ScreenObjectRecord& editorRecord, int& column, CCsvFile& csv, bool withDesign)
{
    auto& part = static_cast<PartsRecord&>(editorRecord);
    CString designName;
    if (!CheckCsvLabel(csv, column, TXT_UI_SER_LABEL_DESIGN) ||
        !csv.GetFieldText(++column, designName, TXT_MSG_SER_UNREADABLE))
        return FALSE;
    // The flag must be the same as on export: a part that takes no design refuses a name here.
    // Otherwise the representation manager resolves the name into the part, and every answer but 1
    // is refused.
    if (!withDesign)
    {
        if (!designName.IsEmpty())
            return RefuseField(csv, column, TXT_MSG_SER_VALUE_NOT_TAKEN);
    }
    else if (SendToSlot(SLOT_REPRESENTATION, WM_REP_RESOLVE_DESIGN_NAME, reinterpret_cast<WPARAM>(&part),
                        reinterpret_cast<LPARAM>(&designName)) != 1)
        return RefuseField(csv, column, TXT_MSG_SER_DESIGN_NAME);
    return ReadCsvColourSet(csv, part, false, kBlock3Labels, ++column, TXT_MSG_SER_PATTERN);
}

// Writes the design type, then two name fields or none, then both colour sets. Library and picture
// designs fill the two name fields; a plain design goes from the type straight to the colours.
BOOL CPartFileRecord::WriteCsvBlock2(const ScreenObjectRecord& editorRecord, CCsvFile& csv)
{
    auto& part = const_cast<PartsRecord&>(static_cast<const PartsRecord&>(editorRecord));
    const int32_t source = part.m_AppearanceMode;
    if (!csv.WriteLabeledText(TXT_UI_SER_LABEL_DESIGN, DesignTypeText(source)))
        return FALSE;
    BOOL written = TRUE;
    // A lamp with its flag at 1 has just its second design. The empty first name field is what
    // tells the reader so.
    if (part.m_TypeCode == kLampKind && SingleDesignFlag(part) == 1)
    {
        if (source == kDesignFromLibrary)
        {
            // The title request takes a record and no index, so the second design number is moved
            // to the first place in a copy. The part itself keeps its numbers.
            PartsRecord single(part);
            single.PartAppearanceRecord::m_DesignNumbers[0] = part.PartAppearanceRecord::m_DesignNumbers[1];
            written = csv.WriteField("") && csv.WriteField(DesignTitle(single));
        }
        else if (source == kDesignFromPictures)
            written = csv.WriteField("") && csv.WriteField(PictureName(part.PartAppearanceRecord::m_DesignNumbers[1]));
    }
    else if (source == kDesignFromLibrary)
    {
        // A library design has one title for both states. It is written twice so that the row is
        // as wide as with two picture names.
        const CString title = DesignTitle(part);
        written = csv.WriteField(title) && csv.WriteField(title);
    }
    else if (source == kDesignFromPictures)
        written = csv.WriteField(PictureName(part.PartAppearanceRecord::m_DesignNumbers[0])) &&
                  csv.WriteField(PictureName(part.PartAppearanceRecord::m_DesignNumbers[1]));
    // For a plain design nothing has changed the flag from TRUE, and the colours follow at once.
    return written && WriteCsvColourSet(csv, part, false, kBlock2FirstLabels) &&
           WriteCsvColourSet(csv, part, true, kBlock2SecondLabels);
}

// A part without a design writes an empty design type and no names; its colour sets follow at once.
BOOL CPartFileRecord::ReadCsvBlock2(ScreenObjectRecord& editorRecord, int& column, CCsvFile& csv)
{
    auto& part = static_cast<PartsRecord&>(editorRecord);
    CString typeText;
    if (!CheckCsvLabel(csv, column, TXT_UI_SER_LABEL_DESIGN) ||
        !csv.GetFieldText(++column, typeText, TXT_MSG_SER_UNREADABLE))
        return FALSE;
    // Plain is the starting value and stays in force for an empty type text; any other text that
    // is not one of the two design types is refused.
    int32_t source = kPlainDesign;
    if (typeText == DesignTypeText(kDesignFromLibrary))
        source = kDesignFromLibrary;
    else if (typeText == DesignTypeText(kDesignFromPictures))
        source = kDesignFromPictures;
    else if (!typeText.IsEmpty())
        return RefuseField(csv, column, TXT_MSG_SER_DESIGN_TYPE);
    // The mode must be in the part before the names are read, because ReadCsvDesignNames takes
    // from it whether to look for pictures or for a library design.
    part.m_AppearanceMode = source;
    if (source != kPlainDesign && !ReadCsvDesignNames(part, column, csv))
        return FALSE;
    // Each set has its own pattern error, so a refused pattern shows which of the two was meant.
    return ReadCsvColourSet(csv, part, false, kBlock2FirstLabels, ++column, TXT_MSG_SER_PATTERN) &&
           ReadCsvColourSet(csv, part, true, kBlock2SecondLabels, ++column, TXT_MSG_SER_SECOND_PATTERN);
}

// Starts on the design type and moves on before each read. With the type in column 6, a successful
// read has used the names in columns 7 and 8 on every path, so the colour sets begin at 9.
BOOL CPartFileRecord::ReadCsvDesignNames(PartsRecord& part, int& column, CCsvFile& csv)
{
    const bool pictures = part.m_AppearanceMode == kDesignFromPictures;
    CString name;
    if (!csv.GetFieldText(++column, name, TXT_MSG_SER_UNREADABLE))
        return FALSE;
    // An empty first name means a single design for lamps alone; for any other part it goes on to
    // the normal lookup.
    const bool single = part.m_TypeCode == kLampKind && name.IsEmpty();
    // The flag is written in both cases, so a lamp that had a single design before the import
    // loses the flag when the file names two.
    if (part.m_TypeCode == kLampKind)
        SingleDesignFlag(part) = single ? 1 : 0;
    if (single)
    {
        part.PartAppearanceRecord::m_DesignNumbers[0] = 0;
        // From here on the name holds the second field, and the lookups below work on it.
        if (!csv.GetFieldText(++column, name, TXT_MSG_SER_UNREADABLE))
            return FALSE;
    }
    if (!pictures)
    {
        if (SendToSlot(SLOT_REPRESENTATION, WM_REP_RESOLVE_DESIGN_NAME, reinterpret_cast<WPARAM>(&part),
                       reinterpret_cast<LPARAM>(&name)) != 1)
            return RefuseField(csv, column, TXT_MSG_SER_DESIGN_NAME);
        CString unused;
        // The second library title repeats the first, so it is read to move the column on and its
        // text is not compared. For a single design both fields have been used already.
        return single || csv.GetFieldText(++column, unused, TXT_MSG_SER_UNREADABLE);
    }
    // A single picture belongs to the second design number, matching the place from which the
    // writer took it.
    if (single)
        return FindPicture(name, part.PartAppearanceRecord::m_DesignNumbers[1]) ? TRUE
                                                                         : RefuseField(csv, column, TXT_MSG_SER_PICTURE_NAME);
    // With two pictures each name is looked up while the column still points at it, so an unknown
    // name is reported at its own field.
    if (!FindPicture(name, part.PartAppearanceRecord::m_DesignNumbers[0]))
        return RefuseField(csv, column, TXT_MSG_SER_PICTURE_NAME);
    if (!csv.GetFieldText(++column, name, TXT_MSG_SER_UNREADABLE))
        return FALSE;
    return FindPicture(name, part.PartAppearanceRecord::m_DesignNumbers[1]) ? TRUE
                                                                     : RefuseField(csv, column, TXT_MSG_SER_PICTURE_NAME);
}
// The blocks are chained, so the first failure ends the row and the row end is written only after
// every block has succeeded. ReadCsvDesignRow must follow the same order and get the same design
// flag.
BOOL CPartFileRecord::WriteCsvDesignRow(ScreenObjectRecord& editorRecord, CCsvFile& csv, int row, bool withDesign)
{
    auto& part = static_cast<PartsRecord&>(editorRecord);
    return WriteCsvRowNumber(csv, row) && WriteCsvBlock1(part, csv) && WriteCsvPosition(part, csv) &&
           WriteCsvBlock3(part, csv, withDesign) && WriteCsvBlock5(csv, part.m_Colour3) && EndCsvRow(csv);
}

// Column 0 holds the row number, so the first block starts at 1 and each later one a column after
// the last field read. At the end, column + 1 is the number of fields used: a last field in column
// 20 gives 21.
BOOL CPartFileRecord::ReadCsvDesignRow(ScreenObjectRecord& editorRecord, CCsvFile& csv, int row, bool withDesign)
{
    auto& part = static_cast<PartsRecord&>(editorRecord);
    int column = 0;
    return CheckCsvRowNumber(csv, row) && ReadCsvBlock1(part, ++column, csv) &&
           ReadCsvPosition(part, ++column, csv) && ReadCsvBlock3(part, ++column, csv, withDesign) &&
           ReadCsvBlock5(csv, part.m_Colour3, ++column) && EndCsvRowCheck(csv, column + 1, TRUE);
}

// Has block 2 in the place of block 3 and no plate colour after it, because both colour sets are
// already part of block 2.
BOOL CPartFileRecord::WriteCsvTwoSetDesignRow(ScreenObjectRecord& editorRecord, CCsvFile& csv, int row)
{
    auto& part = static_cast<PartsRecord&>(editorRecord);
    return WriteCsvRowNumber(csv, row) && WriteCsvBlock1(part, csv) && WriteCsvPosition(part, csv) &&
           WriteCsvBlock2(part, csv) && EndCsvRow(csv);
}

// The row's width depends on the design type, as a plain design has two fields fewer. The end
// check follows from the column actually reached, not from a fixed width.
BOOL CPartFileRecord::ReadCsvTwoSetDesignRow(ScreenObjectRecord& editorRecord, CCsvFile& csv, int row)
{
    auto& part = static_cast<PartsRecord&>(editorRecord);
    int column = 0;
    return CheckCsvRowNumber(csv, row) && ReadCsvBlock1(part, ++column, csv) &&
           ReadCsvPosition(part, ++column, csv) && ReadCsvBlock2(part, ++column, csv) &&
           EndCsvRowCheck(csv, column + 1, TRUE);
}

// The label block is optional and leaves no empty fields when it is off, so the reader must be
// called with the same choice.
BOOL CPartFileRecord::WriteCsvTextRow(ScreenObjectRecord& editorRecord, CCsvFile& csv, int row, bool withLabels)
{
    auto& part = static_cast<PartsRecord&>(editorRecord);
    return WriteCsvRowNumber(csv, row) && WriteCsvBlock1(part, csv) && WriteCsvBlock15(part, csv) &&
           (!withLabels || WriteCsvBlock16(part, csv)) && EndCsvRow(csv);
}

// Without labels the column stays at the end of block 15, and the check for the row end starts
// from there.
BOOL CPartFileRecord::ReadCsvTextRow(ScreenObjectRecord& editorRecord, CCsvFile& csv, int row, bool withLabels)
{
    auto& part = static_cast<PartsRecord&>(editorRecord);
    int column = 0;
    return CheckCsvRowNumber(csv, row) && ReadCsvBlock1(part, ++column, csv) && ReadCsvBlock15(part, ++column, csv) &&
           (!withLabels || ReadCsvBlock16(part, ++column, csv)) && EndCsvRowCheck(csv, column + 1, TRUE);
}

// ReadCsvBlock2 compares the imported field with these same texts, so export and import agree as
// long as both use the same UI texts. A plain design gives an empty text.
CString CPartFileRecord::DesignTypeText(int32_t source)
{
    if (source == kDesignFromLibrary)
        return UiText(TXT_UI_SER_DESIGN_TYPE_LIBRARY);
    if (source == kDesignFromPictures)
        return UiText(TXT_UI_SER_DESIGN_TYPE_PICTURES);
    return CString();
}

// Makes the file's own picture lookup available through the class; the function below does the
// same for the search by name.
CString CPartFileRecord::PictureNameOf(uint32_t number)
{
    return PictureName(number);
}

// On a miss the result is false and the caller's number is left as it was.
bool CPartFileRecord::FindPictureByName(const CString& name, uint32_t& number)
{
    return FindPicture(name, number);
}
