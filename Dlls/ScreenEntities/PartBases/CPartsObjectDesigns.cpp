// How a part is drawn from its design, the design's margins, the design references kept with the
// representation and picture managers, the kind defaults and the design pictures a creator gives as
// files.
#include "PartBases/CPartsObject.h"

#include <cmath>

#include "CPen.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "PartBases/DesignPictureFile.h"
#include "Entities/DottedFrame.h"
#include "Records/Editor/EditorViewOptions.h"
#include "Records/ScreenObjects/PictureImportEntry.h"
#include "Records/ScreenObjects/PictureImportRequest.h"
#include "ScreenObjectSeries.h"
#include "SlotTable.h"

namespace
{
constexpr int kMinimumSizeCode = 40;
constexpr int kKindDefaultsPlaced = 1;

template <class T> LPARAM Param(T* pointer)
{
    return reinterpret_cast<LPARAM>(pointer);
}

// The product is formed in long double, so a large coordinate is not first rounded to the
// precision of a float. The cast then cuts toward zero: 15 at zoom 1.5 gives 22.5 and becomes 22,
// and -15 becomes -22.
int32_t Scale(int32_t coordinate, float zoom)
{
    return static_cast<int32_t>(static_cast<long double>(coordinate) * zoom);
}

// The growth is added to the end corner before scaling, so it grows with the zoom. An end of 100
// with grow 1 at zoom 2 gives 202, not 201. The start corner is not grown.
PartsRecord ScaledCopy(const PartsRecord& record, float zoom, int grow)
{
    PartsRecord copy(record);
    copy.m_StartPoint = CPoint(Scale(record.m_StartPoint.x, zoom), Scale(record.m_StartPoint.y, zoom));
    copy.m_EndPoint = CPoint(Scale(record.m_EndPoint.x + grow, zoom), Scale(record.m_EndPoint.y + grow, zoom));
    return copy;
}

// Sends a request between two exchanges of the view with a manager; 0 when the first exchange fails.
template <class Request> int WithExchangedView(int slot, UINT exchange, EditorViewOptions& view, Request request)
{
    // A refused exchange gives the same 0 as a request that failed, so callers cannot tell the two
    // apart.
    if (SendToSlot(slot, exchange, 0, Param(&view)) == 0)
        return 0;
    const int answer = request();
    // The closing exchange is sent whatever the request answered, which keeps the exchanges
    // paired. Its own answer is dropped, so the caller sees the request's result. An early return
    // added between the two would break the pair.
    SendToSlot(slot, exchange, 0, Param(&view));
    return answer;
}

bool IsLamp(const PartsRecord& record)
{
    return PartFields::TypeCode(record) == PART_LAMP;
}

// For such a lamp CheckDesignPictures skips the DesignB picture, and RegisterDesignReferences
// releases that picture's reference instead of adding one.
bool ShowsOnlyDesignA(const PartsRecord& record)
{
    return IsLamp(record) && PartFields::PartsOption2(record) == 1;
}

// Lamps take their library design number from DesignA and the other parts take it from DesignB.
// Code that registers a library use goes through here so that the right field is counted.
int32_t LibraryDesign(const PartsRecord& record)
{
    return IsLamp(record) ? PartFields::DesignA(record) : PartFields::DesignB(record);
}

// The design settings are the appearance level's own words (the design block and its colours), not
// the figure level's place below them nor the part level's texts, serial and addresses above them.
void CopyDesignSettings(PartsRecord& to, const PartsRecord& from)
{
    // Assigning through the appearance level also overwrites the figure level it is built on, so
    // the target's own figure words are saved first and put back last. Without this the part would
    // take over the place stored in the source record.
    const FigureRecord figure = to;
    static_cast<PartAppearanceRecord&>(to) = static_cast<const PartAppearanceRecord&>(from);
    static_cast<FigureRecord&>(to) = figure;
}

// The text frames of the series without the check keep the picture setting and size of their kind
// defaults: calendar, character and number input, message display and switch, meter, number display.
bool ChecksDefaultPictures(int32_t typeCode)
{
    constexpr int32_t kUncheckedKinds[] = {520, 508, 511, 512, 519, 515, 507};
    // A series with this check covers every kind, so the list below matters just for the series
    // without it.
    if (ScreenObjectSeries().kindDefaultPictureCheck)
        return true;
    for (int32_t kind : kUncheckedKinds)
        if (kind == typeCode)
            return false;
    return true;
}

// The result is the manager's answer, while fallBack is a second output. The caller has to set
// fallBack beforehand, since its value is tested even if the request writes nothing to it.
int IsPictureUsable(int32_t number, int32_t& fallBack)
{
    return static_cast<int>(SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_CHECK_USABLE, number, Param(&fallBack)));
}
} // namespace

int CPartsObject::DrawPartDesign(CDC* dc, const EditorViewOptions& view, const PartsRecord& record)
{
    // The key is stored before any branch, so it is set for plain parts too. DrawListNumberLabel
    // uses it later to look up the text of a list number.
    m_OwnerScreenKey = PartFields::OwnerScreenKey(record);
    if (PartFields::DesignSource(record) == DESIGN_PLAIN)
        return DrawPlainFrame(dc, view, record);
    // The exchange message takes a pointer it can write through, so it gets a copy and the
    // caller's view stays as it was. The record is copied as well, because its corners are scaled
    // for the request.
    EditorViewOptions viewCopy(view);
    PartsRecord scaled = ScaledCopy(record, view.m_Zoom, 0);
    switch (PartFields::DesignSource(record))
    {
    case DESIGN_FROM_LIBRARY:
        return WithExchangedView(SLOT_REPRESENTATION, WM_REP_EXCHANGE_DRAW_SETTINGS, viewCopy, [&] {
            return static_cast<int>(
                SendToSlot(SLOT_REPRESENTATION, WM_REP_DRAW_PART_DESIGN, reinterpret_cast<WPARAM>(dc), Param(&scaled)));
        });
    case DESIGN_FROM_PICTURES:
        return WithExchangedView(SLOT_PICTURE_MANAGER, WM_PIC_EXCHANGE_VIEW, viewCopy, [&] {
            return static_cast<int>(
                SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_DRAW_DESIGN, reinterpret_cast<WPARAM>(dc), Param(&scaled)));
        });
    // An unknown design source draws nothing and answers 0, which lets DrawWholeDesign go on to
    // its fallback.
    default:
        return 0;
    }
}

// A part without design draws its rectangle as a dotted frame, scaled as the design requests scale
// their copy of the record; only the corners are needed, so the record is not copied. The frame sets
// back the pen and brush it selects rather than the whole saved state: under Wine restoring a saved
// state selects its font again, which costs several times the frame.
int CPartsObject::DrawPlainFrame(CDC* dc, const EditorViewOptions& view, const PartsRecord& record)
{
    // Nothing is drawn here, yet the answer is 1, so a plain part in such a view or without a
    // device context is not reported as a missing design.
    if (view.m_ExtraFlag != 0 || dc == nullptr)
        return 1;
    DrawDottedFrame(dc, RECT{Scale(record.m_StartPoint.x, view.m_Zoom), Scale(record.m_StartPoint.y, view.m_Zoom),
                             Scale(record.m_EndPoint.x, view.m_Zoom), Scale(record.m_EndPoint.y, view.m_Zoom)});
    return 1;
}

// Unlike DrawPartDesign, this passes a grow of 1, so the end corner lies one unzoomed unit further
// out in both directions before it is scaled.
int CPartsObject::DrawDesignFrame(CDC* dc, const EditorViewOptions& view, const PartsRecord& record)
{
    EditorViewOptions viewCopy(view);
    PartsRecord scaled = ScaledCopy(record, view.m_Zoom, 1);
    return WithExchangedView(SLOT_REPRESENTATION, WM_REP_EXCHANGE_DRAW_SETTINGS, viewCopy, [&] {
        return static_cast<int>(
            SendToSlot(SLOT_REPRESENTATION, WM_REP_DRAW_COMPLEX_DESIGN, reinterpret_cast<WPARAM>(dc), Param(&scaled)));
    });
}

// The representation manager draws a complex design as a part design only through the layout it keeps
// for the part, and only the area-edited parts have one made: without the second request such a part
// would show nothing of its design at all. A design neither request finds still leaves the part's frame
// on the screen, where the user can see, pick and mend it; the answer says that the design is missing.
int CPartsObject::DrawWholeDesign(CDC* dc, const EditorViewOptions& view, const PartsRecord& record)
{
    // The steps run from the best result to the poorest and stop at the first that succeeds. A
    // plain part ends here, because DrawPlainFrame answers 1.
    if (DrawPartDesign(dc, view, record) != 0)
        return 1;
    if (PartFields::DesignSource(record) == DESIGN_FROM_LIBRARY && DrawDesignFrame(dc, view, record) != 0)
        return 1;
    // The answer of the frame is dropped on purpose: the 0 below reports that no design was found,
    // even though something is on the screen.
    DrawPlainFrame(dc, view, record);
    return 0;
}

// The manager fills in four offsets from the part's start corner, which become a zoomed rectangle
// in out. When it answers 0, out keeps its old content, so callers must test the answer before
// using the rectangle.
int CPartsObject::LayoutDesignRect(const EditorViewOptions& view, const PartsRecord& record, RECT* out)
{
    PartsRecord copy(record);
    int32_t offsets[4] = {0, 0, 0, 0};
    const int answer = static_cast<int>(
        SendToSlot(SLOT_REPRESENTATION, WM_REP_LAYOUT_DESIGN, reinterpret_cast<WPARAM>(&copy), Param(offsets)));
    if (answer != 0 && out != nullptr)
    {
        // Each offset is added to the corner before scaling, so the sum is cut once. With left 11,
        // offset 5 and zoom 1.5 the result is 24; scaling the two apart would give 16 + 7 = 23.
        const int32_t left = record.m_StartPoint.x;
        const int32_t top = record.m_StartPoint.y;
        *out = {Scale(left + offsets[0], view.m_Zoom), Scale(top + offsets[1], view.m_Zoom),
                Scale(left + offsets[2], view.m_Zoom), Scale(top + offsets[3], view.m_Zoom)};
    }
    return answer;
}

// The margins are asked for at zoom 1, so they are in the record's own unzoomed units. If the
// exchange or the request brings nothing they stay 0 unless one of the fixed values below applies.
// The result is the pointer passed in, which may be null.
SIZE* CPartsObject::GetDesignMargins(SIZE* out, const PartsRecord& record)
{
    EditorViewOptions view;
    view.m_Zoom = 1.0f;
    int32_t margins[2] = {0, 0};
    PartsRecord copy(record);
    WithExchangedView(SLOT_REPRESENTATION, WM_REP_EXCHANGE_DRAW_SETTINGS, view, [&] {
        return static_cast<int>(SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_DESIGN_MIN_SIZE,
                                           reinterpret_cast<WPARAM>(&copy), Param(margins)));
    });
    const int32_t type = PartFields::TypeCode(record);
    // For a picture design the fixed margins replace whatever the representation manager wrote.
    // Types named in neither branch keep the manager's values.
    if (PartFields::DesignSource(record) == DESIGN_FROM_PICTURES)
    {
        if ((type >= PART_BIT_BUTTON && type <= PART_KEY_BUTTON) || type == PART_PRINT_BUTTON ||
            type == PART_MULTI_BUTTON)
            margins[0] = margins[1] = 20;
        else if (type == PART_LAMP || type == PART_PICTURE_DISPLAY || type == PART_MULTI_LAMP)
            margins[0] = margins[1] = 2;
    }
    else if (type == PART_PICTURE_DISPLAY)
        margins[0] = margins[1] = 2;
    if (out != nullptr)
        *out = {margins[0], margins[1]};
    return out;
}

// The margins are read from the record before its corners change. The view is fixed at zoom 1
// because the tracked rectangle is written straight back into the record; a zoomed view would
// store zoomed coordinates.
int CPartsObject::ResizeWithMargins(PartsRecord& record, const FigureRecord& target, int handle)
{
    SIZE margins = {0, 0};
    GetDesignMargins(&margins, record);
    EditorViewOptions view;
    view.m_Zoom = 1.0f;
    const CRect rect = ComputeTrackingRect(view, record, target, margins.cx, margins.cy, handle, TRUE, 8);
    record.m_StartPoint = rect.TopLeft();
    record.m_EndPoint = rect.BottomRight();
    // This has to follow the new corners, since it corrects the record as it now stands, with the
    // same margins that limited the tracking.
    EnforceMinimumSize(record, margins.cx, margins.cy, kMinimumSizeCode);
    m_RefitPending = 1;
    return 1;
}

int CPartsObject::DrawResizePreviewWithMargins(CDC* dc, const EditorViewOptions& view, const PartsRecord& record,
                                               const FigureRecord& target, int handle)
{
    // The mark is set before the test of the device context, so a call that cannot draw still
    // leaves a refit pending.
    m_RefitPending = 1;
    if (dc == nullptr)
        return 0;
    SIZE margins = {0, 0};
    GetDesignMargins(&margins, record);
    // This is the same computation as in ResizeWithMargins, but with the caller's view, so the
    // preview follows the zoom on the screen. The record is not changed. Keep the arguments of
    // both calls alike, or the preview and the final size will differ.
    const CRect rect = ComputeTrackingRect(view, record, target, margins.cx, margins.cy, handle, TRUE, 8);
    return DrawDragRect(dc, rect);
}

// Uses are reported under the design number together with the part's type code. ReleaseDesignUse
// sends the same pair, so a release must name the number and type that were added.
int CPartsObject::AddDesignUse(const PartsRecord& record, int32_t designNumber)
{
    return static_cast<int>(
        SendToSlot(SLOT_REPRESENTATION, WM_REP_ADD_DESIGN_USE, designNumber, PartFields::TypeCode(record)));
}

int CPartsObject::ReleaseDesignUse(const PartsRecord& record, int32_t designNumber)
{
    return static_cast<int>(
        SendToSlot(SLOT_REPRESENTATION, WM_REP_REMOVE_DESIGN_USE, designNumber, PartFields::TypeCode(record)));
}

// Designs that do not come from pictures pass with 1, as there is nothing to look up. Otherwise
// both pictures must exist, except that DesignB is not looked up for a lamp showing DesignA alone.
int CPartsObject::CheckDesignPictures(const PartsRecord& record)
{
    if (PartFields::DesignSource(record) != DESIGN_FROM_PICTURES)
        return 1;
    if (!ShowsOnlyDesignA(record) && PictureExists(PartFields::DesignB(record)) == 0)
        return 0;
    return PictureExists(PartFields::DesignA(record)) != 0;
}

int CPartsObject::RegisterDesignReferences(PartsRecord& record)
{
    switch (PartFields::DesignSource(record))
    {
    case DESIGN_FROM_LIBRARY:
        return AddDesignUse(record, LibraryDesign(record));
    case DESIGN_FROM_PICTURES: {
        const int first = ShowsOnlyDesignA(record) ? ReleasePictureReference(record, PartFields::DesignB(record))
                                                   : AddPictureReference(record, &PartFields::DesignB(record));
        // A failed first step ends the registration before DesignA is touched. A multi lamp also
        // stops here, with the result for DesignB as its answer.
        if (first == 0 || PartFields::TypeCode(record) == PART_MULTI_LAMP)
            return first;
        return AddPictureReference(record, &PartFields::DesignA(record));
    }
    default:
        return 1;
    }
}

int CPartsObject::ReleaseDesignReferences(PartsRecord& record)
{
    switch (PartFields::DesignSource(record))
    {
    case DESIGN_FROM_LIBRARY:
        if (IsLamp(record))
        {
            // For a lamp the manager's answer is ignored and the release counts as done, whereas
            // other parts hand the answer on to the caller.
            ReleaseDesignUse(record, PartFields::DesignA(record));
            return 1;
        }
        return ReleaseDesignUse(record, PartFields::DesignB(record));
    case DESIGN_FROM_PICTURES:
        // DesignA is released after DesignB succeeded; a failure with DesignB leaves the DesignA
        // reference in place.
        if (ReleasePictureReference(record, PartFields::DesignB(record)) == 0)
            return 0;
        return ReleasePictureReference(record, PartFields::DesignA(record));
    default:
        return 1;
    }
}

// Moves the references held for current over to next. With an unchanged source just the numbers
// that differ are exchanged; with a new source everything of current is released and next is
// registered afresh. The result is 0 when a step fails whose answer is kept.
int CPartsObject::ApplyDesignChange(PartsRecord& current, PartsRecord& next)
{
    // The new pictures are tested before anything is released, so a missing picture leaves the
    // references of current untouched.
    if (PartFields::DesignSource(next) == DESIGN_FROM_PICTURES && CheckDesignPictures(next) == 0)
        return 0;
    const int32_t source = PartFields::DesignSource(current);
    if (source == PartFields::DesignSource(next))
    {
        if (source == DESIGN_FROM_PICTURES)
        {
            bool result = true;
            if (PartFields::DesignB(current) != PartFields::DesignB(next))
            {
                // The call stands to the left of && so that it runs even after an earlier failure.
                // With result first, one failed step would skip the remaining releases and
                // additions.
                result = ReleasePictureReference(current, PartFields::DesignB(current)) != 0 && result;
                if (!(IsLamp(next) && PartFields::PartsOption2(next) != 0))
                    result = AddPictureReference(next, &PartFields::DesignB(next)) != 0 && result;
            }
            if (PartFields::DesignA(current) != PartFields::DesignA(next))
            {
                result = ReleasePictureReference(current, PartFields::DesignA(current)) != 0 && result;
                result = AddPictureReference(next, &PartFields::DesignA(next)) != 0 && result;
            }
            return result ? 1 : 0;
        }
        if (source == DESIGN_FROM_LIBRARY && PartFields::DesignB(current) != PartFields::DesignB(next))
        {
            ReleaseDesignUse(current, PartFields::DesignB(current));
            return AddDesignUse(next, LibraryDesign(next));
        }
        return 1;
    }
    // If the release fails, nothing of next is registered and next is not changed.
    if (ReleaseDesignReferences(current) == 0)
        return 0;
    // A part that had no design and brings no DesignB number gets the library default. ResetDesign
    // sets the source to the library, so the registration below counts a library design whatever
    // source next came with.
    if (source == DESIGN_PLAIN && PartFields::DesignSource(next) != DESIGN_PLAIN && PartFields::DesignB(next) == 0)
    {
        ResetDesign(next);
        // The reset may move the record when it snaps the origin, so the end corner is taken over
        // from current again.
        next.m_EndPoint = current.m_EndPoint;
    }
    // Registration comes last because it reads the source and numbers that the reset may just have
    // written.
    return RegisterDesignReferences(next);
}

namespace
{
void ResetDesignWith(PartsRecord& record, const int32_t* preset)
{
    // The source and the snapped origin are set before the copy is taken, so the request for the
    // default design already sees them.
    PartFields::DesignSource(record) = DESIGN_FROM_LIBRARY;
    CFigureEntity::SnapRecordOrigin(record, -1);
    PartsRecord copy(record);
    EditorViewOptions view;
    view.m_Zoom = 1.0f;
    WithExchangedView(SLOT_REPRESENTATION, WM_REP_EXCHANGE_DRAW_SETTINGS, view, [&] {
        return static_cast<int>(SendToSlot(SLOT_REPRESENTATION, WM_REP_APPLY_DEFAULT_DESIGN, 0, Param(&copy)));
    });
    // A preset overrides the number the manager chose. It goes into both fields, so LibraryDesign
    // gives the same number for a lamp as for any other part.
    if (preset != nullptr)
        PartFields::DesignA(copy) = PartFields::DesignB(copy) = *preset;
    // Just the design settings come back from the copy. Anything else the request changed there,
    // such as the place of the part, is dropped.
    CopyDesignSettings(record, copy);
}
} // namespace

void CPartsObject::ResetDesign(PartsRecord& record)
{
    ResetDesignWith(record, nullptr);
}

// This follows the same path as ResetDesign, but the number the record asks for replaces the
// manager's default in DesignA and DesignB.
void CPartsObject::ResetDesignFromPreset(PartsRecord& record)
{
    const int32_t preset = record.m_RequestedDesign;
    ResetDesignWith(record, &preset);
}

int CPartsObject::StoreKindDefaults(PartsRecord& record)
{
    return static_cast<int>(
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_SET_KIND_DEFAULTS, PartFields::TypeCode(record), Param(&record)));
}

// A part rebuilt with the library's design takes the frame words its kind's default holds now; whether
// anything changed is not needed here.
int CPartsObject::SyncKindDefaults(PartsRecord& record)
{
    int32_t changed = 0;
    return static_cast<int>(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_SYNC_KIND_DEFAULTS,
                                       reinterpret_cast<WPARAM>(&changed), Param(&record)));
}

// The record serves both ways: its type code selects the defaults and the manager receives the
// record to fill in. The type code must therefore be set before the call.
int CPartsObject::RequestKindDefaults(PartsRecord& record)
{
    return static_cast<int>(
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_KIND_DEFAULTS, PartFields::TypeCode(record), Param(&record)));
}

int CPartsObject::TakePlacedKindDefaults(PartsRecord& record, int mode)
{
    // Other modes answer 0 and leave the record as it is.
    if (mode != kKindDefaultsPlaced)
        return 0;
    const int answer = RequestKindDefaults(record);
    // The picture test applies after the defaults have been requested, because the source looked
    // at here is the one the record holds then. Without a picture design, or for a kind that is
    // not checked, the manager's answer is passed on.
    if (PartFields::DesignSource(record) != DESIGN_FROM_PICTURES || !ChecksDefaultPictures(PartFields::TypeCode(record)))
        return answer;
    // Both start at 0, so a request that leaves its output alone is not taken for a fallback.
    int32_t fallBackB = 0;
    int32_t fallBackA = 0;
    const int usableB = IsPictureUsable(PartFields::DesignB(record), fallBackB);
    const int usableA = IsPictureUsable(PartFields::DesignA(record), fallBackA);
    // One bad picture is enough to give up both: if either is unusable or reported as a fallback,
    // the part returns to the library's default design. With two good pictures it takes the size
    // of the DesignB picture instead.
    if (usableB == 0 || usableA == 0 || fallBackB == 1 || fallBackA == 1)
    {
        ResetDesign(record);
        return 1;
    }
    SizeFromDesignPicture(record);
    return 1;
}

// Only these five text settings are taken over; the record's texts, place and design stay as they
// are.
void CPartsObject::TakeKindTextSettings(PartsRecord& record, PartsRecord& defaults)
{
    PartFields::TextSizeWord(record) = PartFields::TextSizeWord(defaults);
    PartFields::MagnificationX(record) = PartFields::MagnificationX(defaults);
    PartFields::MagnificationY(record) = PartFields::MagnificationY(defaults);
    PartFields::VerticalAlignment(record) = PartFields::VerticalAlignment(defaults);
    PartFields::HorizontalAlignment(record) = PartFields::HorizontalAlignment(defaults);
}

// The start corner stays and the end corner follows from the size of the DesignB picture. From
// (10, 20) a picture of 64 by 48 gives the end (74, 68). If the manager knows no size the record
// is unchanged.
void CPartsObject::SizeFromDesignPicture(PartsRecord& record)
{
    int32_t size[2] = {0, 0};
    if (SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_SIZE, PartFields::DesignB(record), Param(size)) == 0)
        return;
    record.m_EndPoint = CPoint(record.m_StartPoint.x + size[0], record.m_StartPoint.y + size[1]);
}

// The number of the picture of the file in the library, imported first when it is not there yet;
// 0 when the file is not a picture the library takes or lies outside the configuration folder.
int32_t CPartsObject::ImportLibraryPicture(const CString& configFolder, const CString& fileName)
{
    DesignPictureFile file;
    if (!file.Resolve(configFolder, fileName))
        return 0;
    int32_t number = 0;
    // Looking up the name first avoids a second import of the same picture. The answer and the
    // number must both be nonzero; otherwise the import goes ahead.
    if (SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_FIND_BY_NAME, reinterpret_cast<WPARAM>(static_cast<LPCSTR>(file.PictureName())),
                   Param(&number)) != 0 &&
        number != 0)
        return number;
    // The kind is tested after the lookup, so a picture already in the library is found by name
    // even if the file's kind is 0.
    if (file.FileKind() == 0)
        return 0;
    // This method owns the entry: the request's map merely holds the pointer during the message,
    // and the delete below ends its life.
    PictureImportEntry* entry = new PictureImportEntry;
    entry->m_FileName = file.Path();
    entry->m_PictureName = file.PictureName();
    entry->m_FileKind = file.FileKind();
    entry->m_Folder = "Pic_Lib";
    PictureImportRequest request;
    // The colour starts at 0 and the request is marked transparent just when the project database
    // answers and names the one colour compared below. Any other colour leaves the request with
    // its own defaults.
    COLORREF transparent = 0;
    // The series without picture transparency import every picture opaque.
    if (ScreenObjectSeries().libraryPictureTransparency &&
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_IMPORT_TRANSPARENT_COLOUR, file.FileKind(), Param(&transparent)) != 0 &&
        transparent == PictureImportRequest::kNamedTransparentColour)
    {
        request.m_TransparentColour = transparent;
        request.m_TransparentFlag = 1;
    }
    request.m_Entries.SetAt(file.PictureName(), entry);
    const LRESULT imported = SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_IMPORT, PIC_IMPORT_FILES, Param(&request));
    // The number is read from the entry while it still exists, so this line must stay ahead of the
    // delete. A failed import gives 0, the same value as a file that was not accepted.
    number = imported != 0 ? entry->m_PictureNumber : 0;
    delete entry;
    return number;
}

// The whole import runs between the begin and end messages of one batch. There is no return in
// between, and a new one would leave the batch open.
int CPartsObject::ImportDesignPictures(PartsRecord& record)
{
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_BEGIN_BATCH, PIC_BATCH_IMPORT, 0);
    CString folder;
    SendToSlot(SLOT_HUB, WM_HUB_GET_CONFIG_FOLDER, 0, Param(&folder));
    const int32_t first = ImportLibraryPicture(folder, record.m_DesignPictureFiles[0]);
    // The second file is not tried when the first one failed, so a design that cannot be completed
    // does not import another picture.
    const int32_t second = first != 0 ? ImportLibraryPicture(folder, record.m_DesignPictureFiles[1]) : 0;
    int result = 0;
    // The record is changed only once both numbers are known. The first file becomes DesignB and
    // the second DesignA.
    if (first != 0 && second != 0)
    {
        PartFields::DesignSource(record) = DESIGN_FROM_PICTURES;
        PartFields::DesignB(record) = first;
        PartFields::DesignA(record) = second;
        // The size is taken from DesignB, so that number has to be in the record by now.
        SizeFromDesignPicture(record);
        // Both results are stored before they are combined, so the DesignA reference is requested
        // even if the one for DesignB failed.
        const int addedB = AddPictureReference(record, &PartFields::DesignB(record));
        const int addedA = AddPictureReference(record, &PartFields::DesignA(record));
        result = addedB != 0 && addedA != 0;
    }
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_END_BATCH, PIC_BATCH_IMPORT, 0);
    return result;
}
