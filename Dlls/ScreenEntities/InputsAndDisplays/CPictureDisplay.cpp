/*
 * Draws one picture out of a numbered list and keeps a use in the picture manager for the pictures
 * its record names. A record change goes through SetRecord, which first tests that the pictures
 * exist, then moves their uses, then those of list numbers and addresses, and only then stores the
 * record. MovePictures logs each completed step so that a failure halfway can be undone.
 * ApplyKindSettings stores a record without moving uses, and loading has a path of its own for
 * records that SetRecord refuses. The picture to be drawn is written into the record's two design
 * numbers just before drawing.
 */
#include "InputsAndDisplays/CPictureDisplay.h"

#include "ScreenObjectSeries.h"

#include <algorithm>
#include <vector>
#include "Contracts/DialogLibrary/DialogCodes.h"

using namespace PictureDisplayFields;

namespace
{
constexpr int kSmallestSide = 10;

// Gives a pointer into the list itself, so a callee can write a number back. The index must be
// below the list's size, and the pointer must not be kept across a change of that size.
int32_t* PictureAt(PictureDisplayRecord& record, INT_PTR index)
{
    return reinterpret_cast<int32_t*>(&record.m_PictureNumbers[index]);
}

// One step of a picture move, kept to be undone.
struct PictureStep
{
    bool registered; // else released
    // Points to a record owned by the caller of MovePictures, so the steps must not outlive that
    // call.
    PictureDisplayRecord* owner;
    int32_t number;
};

// Goes backwards through the steps and does the opposite of each. After releasing 5 and adding 7,
// it releases 7 first and then adds 5 again.
void UndoSteps(std::vector<PictureStep>& steps)
{
    for (auto step = steps.rbegin(); step != steps.rend(); ++step)
    {
        if (step->registered)
            CScreenEntity::ReleasePictureReference(*step->owner, step->number);
        else
        {
            // AddPictureReference takes a pointer to the number, so it gets a copy and the logged
            // step stays as it was.
            int32_t number = step->number;
            CScreenEntity::AddPictureReference(*step->owner, &number);
        }
    }
}
} // namespace

CPictureDisplay::CPictureDisplay(int mode, const PictureDisplayRecord& record)
{
    switch (mode)
    {
    case CREATION_PLACED: BuildPlaced(record); break;
    case CREATION_LOADED:
    case CREATION_DESIGN_ENTRY: BuildLoaded(record); break;
    case CREATION_SERIALIZER_COPY: {
        // ApplyKindSettings takes a pointer to a record that may be changed, and the given one is
        // const.
        PictureDisplayRecord copy(record);
        ApplyKindSettings(&copy);
        break;
    }
    // Any other mode leaves the default record.
    default: break;
    }
    // Taken after the switch, so the saved record equals what was built, including a changed name,
    // size or design source.
    m_saved = m_record;
    m_RefitPending = 0;
}

// A new display is a plain frame of at least 10 by 10 without pictures.
void CPictureDisplay::BuildPlaced(const PictureDisplayRecord& given)
{
    // Copies the figure part alone; the type code then comes from a default record, because the
    // given figure may carry another one.
    m_record.FigureRecord::CopyFrom(given);
    m_record.m_TypeCode = PictureDisplayRecord().m_TypeCode;
    AssignDefaultName(m_record);
    CRect rect;
    GetNormalizedRect(m_record, &rect);
    // The rectangle is normalized, so the top left corner stays fixed and a small frame grows to
    // the right and downwards. A frame 4 wide and 25 high becomes 10 by 25.
    m_record.m_StartPoint = rect.TopLeft();
    m_record.m_EndPoint = CPoint(rect.left + std::max(rect.Width(), kSmallestSide),
                                 rect.top + std::max(rect.Height(), kSmallestSide));
    PartFields::DesignSource(m_record) = DESIGN_PLAIN;
    m_PlacementState = 0;
}

// A stored display naming a picture the manager does not know keeps its record (nothing of it is
// lost when the screen is saved again): its known pictures and its addresses are registered, it
// draws as a frame and the check marks it.
void CPictureDisplay::BuildLoaded(const PictureDisplayRecord& given)
{
    PictureDisplayRecord next(given);
    const bool refused = SetRecord(&next) == 0;
    if (refused)
    {
        // SetRecord has left no new uses behind when it refuses, so the record is taken as it
        // stands and its uses are registered one by one below.
        m_record = given;
        for (INT_PTR i = 0; i < m_record.m_PictureNumbers.GetSize(); ++i)
            if (PictureExists(*PictureAt(m_record, i)) == 1)
                AddPictureReference(m_record, PictureAt(m_record, i));
        RegisterAddressReferences(m_record);
        AddListNumberReferences(m_record);
        // Overrides the stored design source, so that drawing does not look for the unknown
        // picture. The list of numbers itself is kept.
        PartFields::DesignSource(m_record) = DESIGN_PLAIN;
    }
    m_PlacementState = 2;
    int32_t extent[2] = {0, 0};
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_DIMENSIONS, m_record.m_OwnerKey,
               reinterpret_cast<LPARAM>(extent));
    // The check record carries the screen's size, so the part can be checked against the screen it
    // stands on. The extent stays 0 by 0 if the project manager fills in nothing.
    ObjectListsRecord check;
    check.ScreenWidth() = static_cast<uint32_t>(extent[0]);
    check.ScreenHeight() = static_cast<uint32_t>(extent[1]);
    Notify(NOTIFY_CHECK_OBJECT, &check);
    // Set after the check, so its result cannot overwrite the mark.
    if (refused)
        m_Problem = 1;
}

// Keeps the design source in line with the list. An empty list makes the frame plain and leaves
// the two design numbers as they were; otherwise both take the first picture.
void CPictureDisplay::ShowFirstPicture(PictureDisplayRecord& record)
{
    if (record.m_PictureNumbers.GetSize() == 0)
    {
        PartFields::DesignSource(record) = DESIGN_PLAIN;
        return;
    }
    PartFields::DesignSource(record) = DESIGN_FROM_PICTURES;
    PartFields::DesignA(record) = PartFields::DesignB(record) = *PictureAt(record, 0);
}

// A record whose design does not come from pictures answers 1 without its list being looked at.
// The first answer other than 1 is returned unchanged, so callers must compare with 1 and not just
// with 0.
int CPictureDisplay::PicturesExist(PictureDisplayRecord& record)
{
    if (PartFields::DesignSource(record) != DESIGN_FROM_PICTURES)
        return 1;
    for (INT_PTR i = 0; i < record.m_PictureNumbers.GetSize(); ++i)
    {
        const int answer = PictureExists(*PictureAt(record, i));
        if (answer != 1)
            return answer;
    }
    return 1;
}

// Stops at the first answer other than 1 and returns it; pictures registered before that stay
// registered. An empty list answers 1.
int CPictureDisplay::RegisterPictures(PictureDisplayRecord& record)
{
    int answer = 1;
    for (INT_PTR i = 0; i < record.m_PictureNumbers.GetSize() && answer == 1; ++i)
        answer = AddPictureReference(record, PictureAt(record, i));
    return answer;
}

int CPictureDisplay::ReleasePictures(PictureDisplayRecord& record)
{
    int answer = 1;
    for (INT_PTR i = 0; i < record.m_PictureNumbers.GetSize() && answer == 1; ++i)
        answer = ReleasePictureReference(record, *PictureAt(record, i));
    return answer;
}

// Compares the lists place by place, not as sets. From 5, 7, 9 to 5, 8 it leaves 5 alone, releases
// 7, adds 8 and releases 9. If adding 8 fails, 7 is registered again and the answer is 0. Swapping
// two pictures releases and adds both.
int CPictureDisplay::MovePictures(PictureDisplayRecord& oldRecord, PictureDisplayRecord& newRecord)
{
    std::vector<PictureStep> steps;
    auto release = [&steps](PictureDisplayRecord& owner, int32_t number) {
        if (ReleasePictureReference(owner, number) == 0)
            return false;
        // Logged after the release has succeeded, so a failed call is not undone.
        steps.push_back({false, &owner, number});
        return true;
    };
    auto add = [&steps](PictureDisplayRecord& owner, int32_t* number) {
        if (AddPictureReference(owner, number) == 0)
            return false;
        // The number is read after the call, so an undo releases the number as the call left it.
        steps.push_back({true, &owner, *number});
        return true;
    };
    const INT_PTR oldCount = oldRecord.m_PictureNumbers.GetSize();
    const INT_PTR newCount = newRecord.m_PictureNumbers.GetSize();
    bool moved = true;
    for (INT_PTR i = 0; i < oldCount && moved; ++i)
    {
        const int32_t oldNumber = *PictureAt(oldRecord, i);
        if (i >= newCount)
            moved = release(oldRecord, oldNumber);
        else if (oldNumber != *PictureAt(newRecord, i))
            moved = release(oldRecord, oldNumber) && add(newRecord, PictureAt(newRecord, i));
    }
    // Runs when the new list is longer, for the places the old one did not have.
    for (INT_PTR i = oldCount; i < newCount && moved; ++i)
        moved = add(newRecord, PictureAt(newRecord, i));
    if (moved)
        return 1;
    UndoSteps(steps);
    return 0;
}

// Common address, then the first, second, fourth and third extra address.
PartAddressSet CPictureDisplay::AddressSet(PictureDisplayRecord& record)
{
    PartAddressSet set;
    set.Add(CommonAddress(record));
    set.Add(ExtraAddress(record, 1));
    set.Add(ExtraAddress(record, 2));
    set.Add(ExtraAddress(record, 4));
    set.Add(ExtraAddress(record, 3));
    return set;
}

// In address mode 2 an unset common address is skipped; it neither counts nor clears a problem
// found before it (the placement).
void CPictureDisplay::CheckKindAddresses(ObjectListsRecord& check, int32_t& problem)
{
    uint32_t& common = CommonAddress(m_record);
    // A usable common address is collected in any mode; the mode decides only whether an unusable
    // one counts as a problem.
    if (!IsUnusableAddress(common))
        CollectAddress(&common, 1, check, 1);
    else if (AddressMode(m_record) != kAddressUnchecked)
        CountProblem(check.AddressProblemCount(), check, problem);
    auto checkPair = [&](int first, int second) {
        for (int n : {first, second})
            if (CheckUsedAddress(ExtraAddress(m_record, n), check, problem))
                CollectAddress(&ExtraAddress(m_record, n), 1, check, 1);
    };
    // Each flag governs two addresses. While it is off, the pair is neither checked nor collected,
    // even if handles are still stored there.
    if (FirstExtraFlag(m_record) == 1)
        checkPair(1, 2);
    if (SecondExtraFlag(m_record) == 1)
        checkPair(4, 3);
}

int CPictureDisplay::SetRecord(DataRecord* record)
{
    auto* given = dynamic_cast<PictureDisplayRecord*>(record);
    // These tests come before any use is moved, so a refused record changes nothing.
    if (given == nullptr || given->m_TypeCode != PictureDisplayRecord().m_TypeCode || PicturesExist(*given) != 1)
        return 0;
    PictureDisplayRecord next(*given);
    // Placed first among the moves because it is the one that can refuse: list numbers and
    // addresses are then still untouched. It works on the copy, so the caller's record is not
    // altered.
    if (MovePictures(m_record, next) == 0)
        return 0;
    SwapListNumberReferences(m_record, next);
    MoveAddressReferences(m_record, next);
    m_record = next;
    ShowFirstPicture(m_record);
    return 1;
}

// A record taken over whole (a serializer's copy) moves no reference.
int CPictureDisplay::ApplyKindSettings(DataRecord* record)
{
    auto* given = dynamic_cast<PictureDisplayRecord*>(record);
    if (given == nullptr || PicturesExist(*given) != 1)
        return 0;
    m_record = *given;
    ShowFirstPicture(m_record);
    return 1;
}

int CPictureDisplay::RegisterReferences()
{
    // The answers are kept in separate variables so that all three registrations run. Joined
    // directly with && a failed picture would leave the addresses and list numbers unregistered.
    // Release follows the same rule.
    const int pictures = RegisterPictures(m_record);
    const int addresses = RegisterAddressReferences(m_record);
    const int lists = AddListNumberReferences(m_record);
    return pictures && addresses && lists;
}

int CPictureDisplay::ReleaseReferences()
{
    const int pictures = ReleasePictures(m_record);
    const int addresses = ReleaseAddressReferences(m_record);
    const int lists = ReleaseListNumberReferences(m_record);
    return pictures && addresses && lists;
}

// The sheet's settings are not the defaults of new displays; a cancelled sheet moves every use back.
int CPictureDisplay::EditProperties()
{
    PictureDisplayRecord edited(m_record);
    PictureDisplayRecord kept(m_record);
    if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_PARTS_OBJECT_PSHEET,
                   reinterpret_cast<LPARAM>(&edited)) == IDOK)
        return SetRecord(&edited);
    MoveAddressReferences(edited, kept);
    // The edited record is the old side here. If the sheet left the picture list alone, the
    // numbers agree at each place and nothing is moved.
    MovePictures(edited, kept);
    SwapListNumberReferences(edited, kept);
    m_record = kept;
    return 0;
}

int CPictureDisplay::SelectStartPage(int item)
{
    const bool extended = ExtendedSettings(m_record) == 1;
    // The page depends on the extended settings: item 9 opens page 3 with them and page 0 without,
    // item 10 page 3 or page 2. An item not listed opens page 0.
    switch (item)
    {
    case 8: StartPage(m_record) = extended ? 2 : 0; break;
    case 9: StartPage(m_record) = extended ? 3 : 0; break;
    case 10: StartPage(m_record) = extended ? 3 : 2; break;
    default: StartPage(m_record) = 0; break;
    }
    return 1;
}

// Stores the two values that SelectShownPicture reads at the next drawing; nothing is redrawn
// here.
int CPictureDisplay::SetValueAndTarget(int state, int option)
{
    EditorState(m_record) = state;
    SecondPreviewWord(m_record) = option;
    return 1;
}

int CPictureDisplay::Query(int code, void* data)
{
    switch (code)
    {
    case kQueryObjectInfo: {
        const int answer = QueryDataPart(code, data, &CommonAddress(m_record), false);
        // The series whose listings leave these two entries to the caller do not fill them.
        if (answer != 0 && ScreenObjectSeries().pictureDisplayListsItsSettings)
        {
            // The cast relies on the nonzero answer before it, since data is not tested here.
            auto& info = *static_cast<ObjectTextRecord*>(data);
            info.m_ValueMode = AddressMode(m_record);
            info.m_Value = DisplayOption(m_record);
        }
        return answer;
    }
    case kQueryListNumbers:
        return QueryDisplayListNumber(data);
    default:
        return QueryDataPart(code, data, nullptr);
    }
}

int CPictureDisplay::UpdateFromRecord(int code, void* data)
{
    if (code != kQueryListNumbers)
        return UpdatePartFromRecord(m_record, code, data);
    return UpdateDisplayListNumber(data);
}

// A preview shows the first picture; the editing view the one its state selects (2: the option's
// place in the list, when there is one).
void CPictureDisplay::SelectShownPicture(const EditorViewOptions& view)
{
    const INT_PTR count = m_record.m_PictureNumbers.GetSize();
    const int32_t first = count > 0 ? *PictureAt(m_record, 0) : 0;
    const int32_t state = EditorState(m_record);
    int32_t shown = 0;
    if (view.m_ViewKind != 0 || state < 0 || state > 2)
        shown = first;
    else if (state == 2 && static_cast<uint32_t>(SecondPreviewWord(m_record)) < static_cast<uint32_t>(count))
        shown = *PictureAt(m_record, SecondPreviewWord(m_record));
    else
        return;
    PartFields::DesignA(m_record) = PartFields::DesignB(m_record) = shown;
}

int CPictureDisplay::Draw(CDC* dc, EditorViewOptions* options)
{
    if (options == nullptr)
        return 0;
    if (!PassesListFilter(*options, m_record))
        return 1;
    if (dc == nullptr)
        return 0;
    // Must come before DrawPartDesign, which is given the record whose design numbers are chosen
    // here. A filtered display or a missing context returns earlier and leaves them unchanged.
    SelectShownPicture(*options);
    const int result = DrawPartDesign(dc, *options, m_record);
    DrawButtonLabels(dc, *options, CommonAddress(m_record), false);
    return result;
}
