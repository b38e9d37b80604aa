/*
 * Holds what the kinds of parts have in common: default names and serials, answers and updates
 * selected by a code, the minimum size, and visibility by list number. Much of it is a request to
 * another module through SendToSlot, with the address of a record field or a local passed along as
 * the place for the answer. QueryPartInfo and UpdatePartFromRecord handle the codes special to
 * parts and leave the others to the figure-level functions. Numbers and serials taken from the
 * project manager have matching release calls for a part that is given up.
 */
#include "PartBases/CPartsObject.h"

#include "CStringArray.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/WorkspaceValueId.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "PartBases/PartKindTexts.h"
#include "PartBases/PartObjectInfo.h"
#include "Records/Editor/EditorViewOptions.h"
#include "SlotTable.h"

namespace
{
constexpr int kQueryObjectInfo = 5;
constexpr int kQueryGroupView = 95;
constexpr int kQueryMargins = 168;
constexpr int kUpdatePosition = 8;
constexpr int kUpdatePositionWithoutSnap = 93;
constexpr int kSetObjectSerial = 20;
constexpr int kMinimumSizeCode = 40;

// The message carries a bare address, so the receiver must agree on the type behind it.
template <class T> LPARAM Param(T* pointer)
{
    return reinterpret_cast<LPARAM>(pointer);
}
} // namespace

// Answers success without touching anything, so a flip leaves the part as it is; Rotate does the
// same.
int CPartsObject::Flip(int, RECT*)
{
    return 1;
}

int CPartsObject::Rotate(int, RECT*)
{
    return 1;
}

int CPartsObject::GetKindDisplayText(int typeCode, CString* out)
{
    const PartKindText* entry = FindPartKindText(typeCode);
    if (entry == nullptr || out == nullptr)
        return 0;
    // A fixed word takes precedence; the text number is looked up in the string resources just for
    // entries without one.
    if (entry->fixedWord != nullptr)
    {
        *out = entry->fixedWord;
        return 1;
    }
    return static_cast<int>(SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_UI_TEXT, entry->textNumber, Param(out)));
}

int CPartsObject::AssignDefaultName(PartsRecord& record)
{
    // This variable serves both ways: it goes out holding the owner screen's key and is read
    // afterwards as the number taken. With key 12 going out, 3 coming back and the kind text
    // "Lamp", the name becomes "Lamp3".
    uint32_t number = PartFields::OwnerScreenKey(record);
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_TAKE_SCREEN_OBJECT_NUMBER, PartFields::TypeCode(record), Param(&number));
    // The kind text has to be in the name before the digits are appended below.
    SendToSlot(SLOT_HUB, WM_HUB_GET_KIND_TEXT, PartFields::TypeCode(record), Param(&PartFields::Name(record)));
    CString digits;
    digits.Format("%ld", static_cast<long>(number));
    PartFields::Name(record) += digits;
    return 1;
}

int CPartsObject::TakeObjectSerial(PartsRecord& record)
{
    return static_cast<int>(
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_TAKE_OBJECT_ID, 0, Param(&PartFields::ObjectSerial(record))));
}

int CPartsObject::ReleaseKindNumber(const PartsRecord& record)
{
    // The key is copied because the message takes a writable address and the record is const. The
    // request gives the kind and the screen, but not which number is returned.
    uint32_t key = PartFields::OwnerScreenKey(record);
    return static_cast<int>(
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_RELEASE_SCREEN_OBJECT_NUMBER, PartFields::TypeCode(record), Param(&key)));
}

int CPartsObject::ReleaseObjectSerial()
{
    // No serial is passed, so the project manager has to know by itself which one is meant.
    return static_cast<int>(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_RELEASE_OBJECT_ID, 0, 0));
}

int CPartsObject::ReadIncrementSettings(IncrementSettings* out)
{
    if (out == nullptr)
        return 0;
    return static_cast<int>(SendToSlot(SLOT_CORE, WM_CORE_GET_VALUE, WSV_INCREMENTS, Param(out)));
}

// The size of one value in words: three values of type 5 need 3 * 2 = 6 words. A type outside 0 to
// 6 gives 0, which a caller can use as the sign of an unknown type.
int CPartsObject::GetDataTypeWordCount(int dataType)
{
    switch (dataType)
    {
    case 0:
    case 1:
    case 4:
        return 1;
    case 2:
    case 3:
    case 5:
    case 6:
        return 2;
    default:
        return 0;
    }
}

int CPartsObject::QueryPartInfo(PartsRecord& record, int code, void* data)
{
    switch (code)
    {
    case kQueryObjectInfo:
        if (data == nullptr)
            return 0;
        FillPartObjectInfo(*static_cast<ObjectTextRecord*>(data), record);
        return 1;
    // Answered without looking at data, so null is acceptable for this code.
    case kQueryGroupView:
        return 1;
    case kQueryMargins: {
        if (data == nullptr)
            return 0;
        SIZE margins = {0, 0};
        GetDesignMargins(&margins, record);
        // The caller must provide room for two 32-bit integers, width first and then height.
        auto* words = static_cast<int32_t*>(data);
        words[0] = margins.cx;
        words[1] = margins.cy;
        return 1;
    }
    default:
        // The placement state and the outside flag belong to the object and not to the record, so
        // they are passed along separately.
        return QueryFigureRecord(record, code, data, m_PlacementState, m_OutsideFlag);
    }
}

int CPartsObject::UpdatePartFromRecord(PartsRecord& record, int code, void* data)
{
    switch (code)
    {
    case kUpdatePosition:
    case kUpdatePositionWithoutSnap: {
        if (data == nullptr)
            return 0;
        // A void pointer cannot be checked for its type, so the caller must pass the address of a
        // FigureRecord itself; a pointer to a derived record has to be converted to FigureRecord
        // before it becomes void.
        const auto* position = static_cast<const FigureRecord*>(data);
        record.m_StartPoint = position->m_StartPoint;
        record.m_EndPoint = position->m_EndPoint;
        record.m_AnchorFractions = position->m_AnchorFractions;
        // The new rectangle must be in the record by now, since the minimum size is enforced on
        // what the record holds.
        return ApplyMinimumSize(record, code);
    }
    case kSetObjectSerial:
        if (data == nullptr)
            return 0;
        PartFields::ObjectSerial(record) = *static_cast<const int32_t*>(data);
        return 1;
    case kQueryGroupView:
        return 1;
    default:
        return UpdateFigureRecord(record, code, data, GetMinimumSize());
    }
}

int CPartsObject::ApplyMinimumSize(PartsRecord& record, int code)
{
    // Just designs from the library have a minimum here; a part with another design source keeps
    // whatever size it was given, and that counts as success.
    if (PartFields::DesignSource(record) != DESIGN_FROM_LIBRARY)
        return 1;
    SIZE margins = {0, 0};
    GetDesignMargins(&margins, record);
    // Code 93 is passed through unchanged, and anything else becomes 40, so an ordinary position
    // update with code 8 arrives as 40.
    EnforceMinimumSize(record, margins.cx, margins.cy, code == kUpdatePositionWithoutSnap ? code : kMinimumSizeCode);
    return 1;
}

int CPartsObject::IsVisibleInListFilter(const int16_t* filter, int32_t listNumber)
{
    // A filter of -1 shows every list and needs no request. A null filter is not the same thing:
    // it is treated as filter 0, and the user manager decides.
    if (filter != nullptr && *filter == -1)
        return 1;
    int16_t value = filter != nullptr ? *filter : 0;
    return SendToSlot(SLOT_USER_MANAGER, WM_UM_IS_LIST_VISIBLE, reinterpret_cast<WPARAM>(&value), listNumber) == 1;
}

bool CPartsObject::PassesListFilter(const EditorViewOptions& view, PartsRecord& record)
{
    // The all-lists setting is tested first and spares the request. Just the first list number
    // counts; the second has no influence on visibility.
    return view.m_AllLists != 0 || IsVisibleInListFilter(&view.m_ListFilter, PartFields::ListNumber1(record)) != 0;
}

CString* CPartsObject::GetListNumberText(CString* out, int32_t listNumber, uint32_t ownerScreenKey)
{
    if (out == nullptr)
        return out;
    // Emptied before any request, so that no earlier text remains if none is supplied.
    out->Empty();
    const bool library = SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_IS_LIBRARY_SCREEN, ownerScreenKey, 0) != 0;
    if (!library)
    {
        SendToSlot(SLOT_USER_MANAGER, WM_UM_GET_LIST_TEXT, static_cast<WPARAM>(listNumber), Param(out));
        return out;
    }
    // The begin and end messages enclose the text request and must stay paired; an early return
    // between them would leave the user manager in its library-screen state.
    SendToSlot(SLOT_USER_MANAGER, WM_UM_BEGIN_LIBRARY_SCREEN, 1, 0);
    // The list number goes above the low 16 bits of the screen key: list 3 with key 0x12345 gives
    // 0x32345. The mask keeps the key's higher bits from running into the list number.
    const WPARAM packed = (static_cast<WPARAM>(listNumber) << 16) | (ownerScreenKey & 0xFFFF);
    SendToSlot(SLOT_USER_MANAGER, WM_UM_GET_LIST_TEXT, packed, Param(out));
    SendToSlot(SLOT_USER_MANAGER, WM_UM_END_LIBRARY_SCREEN, 1, 0);
    return out;
}

// The settings word is held in m_CommentFlag, the same field that
// NumericPartFields::ExtendedSettings returns. The caller provides room for one unsigned 32-bit
// value.
int CPartsObject::AnswerExtendedSettings(const PartsRecord& record, void* data)
{
    if (data == nullptr)
        return 0;
    *static_cast<uint32_t*>(data) = record.m_CommentFlag;
    return 1;
}
