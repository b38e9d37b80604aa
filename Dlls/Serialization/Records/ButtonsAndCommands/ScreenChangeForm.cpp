/*
 * Holds a stored screen change and moves it between the archive, the editor's fields, the cross
 * reference and CSV. The head's code is the mode, which selects the target block that is stored,
 * copied or converted; the blocks of other modes keep their contents. One table pairs the editor's
 * kinds with a mode and a target, searched by kind when storing and by target when loading.
 * ChangeToEditor has to run before AddressesToEditor, which tests the use flags the first one
 * sets. The CSV functions work on the editor's fields alone, and they need the kind and the use
 * flags set beforehand.
 */
#include "Records/ButtonsAndCommands/ScreenChangeForm.h"

#include <algorithm>

#include "CCrossRefRegistry.h"
#include "CCsvFile.h"
#include "CUsedTagSet.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Format470/CsvTextIds.h"
#include "FormatProfile.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/PartBases/FixedBlockExchange.h"
#include "SlotTable.h"

using namespace FixedBlockExchange;

namespace
{
constexpr int32_t kNumberTarget = -1; // the editor's screen number is the target
constexpr int kScreenAddressKind = 6;
constexpr int32_t kBaseScreenMaximum = 3000;
constexpr int32_t kPopupScreenMaximum = 3015;
constexpr int32_t kPositionGrid = 20;
constexpr int32_t kDefaultScreenWidth = 800; // the project database's size when it does not answer
constexpr int32_t kDefaultScreenHeight = 600;
constexpr uint8_t kScreenNumberBit = 0x01, kPositionBit = 0x02;

// One editor kind with the mode and target it is stored as. Kind 4, for example, is mode 70 with
// target 7000. Each mode has one row with kNumberTarget (kinds 1, 2 and 3), and RowOfTarget falls
// back on it.
struct ChangeKindRow
{
    uint32_t kind;
    uint8_t mode;
    int32_t target;
};
// clang-format off
const ChangeKindRow kChangeKinds[] = {
    {0, 50, 65534}, {1, 50, kNumberTarget}, {10, 50, 65535}, {11, 50, 65533},
    {2, 70, kNumberTarget}, {4, 70, 7000}, {8, 70, 7001}, {6, 70, 7002}, {12, 70, 7003},
    {3, 71, kNumberTarget}, {5, 71, 7000}, {9, 71, 7001}, {7, 71, 7002}, {13, 71, 7003},
};
// clang-format on

const ChangeKindRow* RowOfKind(uint32_t kind, uint32_t kinds)
{
    // A kind that is in the table but outside the mask gives nullptr, just as an unknown kind
    // does.
    for (const ChangeKindRow& row : kChangeKinds)
        if (row.kind == kind && IsScreenChangeKindIn(kinds, row.kind))
            return &row;
    return nullptr;
}

// The special target's row of the mode, else the mode's row of a screen number.
const ChangeKindRow* RowOfTarget(uint8_t mode, int32_t target, uint32_t kinds)
{
    // The number row is only remembered while the search goes on, because special rows follow it.
    // Mode 70 with 7001 passes kind 2 and returns kind 8; if the mask lacks kind 8, the result is
    // kind 2 and 7001 counts as a screen number.
    const ChangeKindRow* numberRow = nullptr;
    for (const ChangeKindRow& row : kChangeKinds)
        if (row.mode == mode && IsScreenChangeKindIn(kinds, row.kind))
        {
            if (row.target == target)
                return &row;
            if (row.target == kNumberTarget)
                numberRow = &row;
        }
    return numberRow;
}

// These are the kinds whose table rows hold kNumberTarget, so the range must change together with
// the table.
bool NamesScreenByNumber(uint32_t kind)
{
    return kind >= 1 && kind <= 3;
}

// Both kinds are of mode 70; the CSV position of the other kinds stays empty unless it comes from
// addresses.
bool HasFixedPosition(uint32_t kind)
{
    return kind == 2 || kind == 4;
}

void RegisterInto(uint32_t& handle, const UsedTagEntry& reference, const SerializerSeries& series)
{
    const uint32_t registered = CPartFileRecord::RegisterTagRef(reference, series);
    if (registered != 0)
        handle = registered;
}

// The stored form of a handle; the fourth byte is the record's own.
void StoreInto(UsedTagEntry& reference, uint32_t handle, const SerializerSeries& series)
{
    // The assignment below replaces the whole entry, so this byte is saved first and put back
    // afterwards.
    const uint8_t kept = reference.m_Reserved;
    reference = CPartFileRecord::TagRefFromAddress(handle, series);
    reference.m_Reserved = kept;
}

int32_t HighestScreenNumber(uint32_t kind)
{
    // Preset because the answer comes back through the pointer: without one the limit stays 3000
    // for kind 1 and 3015 for the others.
    int32_t maximum = kind == 1 ? kBaseScreenMaximum : kPopupScreenMaximum;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_NUMBER_LIMIT, kind == 1 ? 0 : 1,
               reinterpret_cast<LPARAM>(&maximum));
    return maximum;
}

void AddRangeError(CCsvFile& csv, int column, int32_t maximum)
{
    CString format;
    SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_MESSAGE_TEXT, TXT_MSG_SER_SCREEN_NUMBER_RANGE,
               reinterpret_cast<LPARAM>(&format));
    CString text;
    // The 1 is the lower limit that ReadCsvTarget tests, so the two must agree.
    text.Format(format, 1, maximum);
    csv.AddErrorText(csv.GetLineIndex(), column, text);
}

BOOL RefuseValue(CCsvFile& csv, int column, int errorId)
{
    csv.AddError(csv.GetLineIndex(), column, errorId);
    return FALSE;
}

BOOL ReadLabelAndText(CCsvFile& csv, int& column, UINT labelId, CString& text)
{
    // The column moves on to the value only after the label has matched, so a wrong label leaves
    // it at the label.
    return csv.CheckFieldTextId(column, labelId, TXT_MSG_SER_UNREADABLE, TXT_MSG_SER_LABEL) &&
           csv.GetFieldText(++column, text, TXT_MSG_SER_UNREADABLE);
}

BOOL ReadAddress(CCsvFile& csv, int column, const CString& text, uint32_t& handle)
{
    const uint32_t registered = CPartFileRecord::RegisterTagName(text, kScreenAddressKind);
    if (registered == 0)
        return RefuseValue(csv, column, TXT_MSG_SER_ADDRESS);
    handle = registered;
    return TRUE;
}

// A popup position lies on the 20-dot grid inside the screen, one grid step from its far edge.
BOOL ReadGridCoordinate(CCsvFile& csv, int column, int32_t extent, int16_t& coordinate)
{
    int16_t value = 0;
    if (!csv.GetFieldShort(column, value, TXT_MSG_SER_UNREADABLE))
        return FALSE;
    // For a width of 800 the accepted values are 0, 20, 40 and so on up to 780; 790, 800 and -20
    // are refused. The coordinate is written only after this test.
    if (value < 0 || value > extent - kPositionGrid || value % kPositionGrid != 0)
        return RefuseValue(csv, column, TXT_MSG_SER_POSITION);
    coordinate = value;
    return TRUE;
}
} // namespace

void ScreenChangeForm::BoundKinds(const RecordProfile& format)
{
    // The mask can only shrink: 0x3FFF (kinds 0 to 13) bound by 0x3F (kinds 0 to 5) leaves 0x3F,
    // and a later call with a wider format does not bring kinds back.
    m_Kinds &= format.screenChangeKinds;
}

void ScreenChangeForm::CopyChangeFrom(const ScreenChangeForm& source)
{
    // Copied first, since Mode() reads this head and the switch must follow the source's mode.
    m_Head = source.m_Head;
    switch (Mode())
    {
    case kDirectMode:
        m_DirectTarget = source.m_DirectTarget;
        break;
    case kPopupMode:
        m_PopupTarget = source.m_PopupTarget;
        break;
    case kAnchoredMode:
        m_AnchoredTarget = source.m_AnchoredTarget;
        break;
    default:
        break;
    }
}

uint32_t ScreenChangeForm::HeadLength(const CString& firstText, const CString& secondText)
{
    // Texts padded to 4 and 12 bytes give 8 + 4 + 12 = 24; the mode's block is not counted in this
    // length.
    return kHeadSize + CPartFileRecord::PaddedSize(firstText) + CPartFileRecord::PaddedSize(secondText);
}

uint32_t ScreenChangeForm::ModeDataSize() const
{
    // These sizes must match what SerializeModeBlock exchanges, or GetStoredSize no longer agrees
    // with the bytes written. An added field has to go into both.
    switch (Mode())
    {
    case kDirectMode:
        return sizeof m_DirectTarget;
    case kPopupMode:
        return sizeof m_PopupTarget + (m_StoresPositionAddresses ? 3 : 1) * sizeof(UsedTagEntry);
    case kAnchoredMode:
        return sizeof m_AnchoredTarget + sizeof(UsedTagEntry);
    default:
        return 0;
    }
}

uint32_t ScreenChangeForm::GetStoredSize(const CString& firstText, const CString& secondText) const
{
    return HeadLength(firstText, secondText) + ModeDataSize();
}

void ScreenChangeForm::Serialize(CArchive& ar, CString& firstText, CString& secondText)
{
    // On loading, the head brings the mode by which SerializeModeBlock chooses its block, so it
    // must come first.
    Exchange(ar, &m_Head, sizeof m_Head);
    ExchangePaddedString(ar, firstText);
    ExchangePaddedString(ar, secondText);
    SerializeModeBlock(ar);
}

bool ScreenChangeForm::SerializeModeBlock(CArchive& ar)
{
    switch (Mode())
    {
    case kDirectMode:
        Exchange(ar, &m_DirectTarget, sizeof m_DirectTarget);
        return true;
    case kPopupMode:
        Exchange(ar, &m_PopupTarget, sizeof m_PopupTarget);
        Exchange(ar, &m_ScreenNumberRef, sizeof m_ScreenNumberRef);
        // The two position references then keep whatever they held in memory.
        if (!m_StoresPositionAddresses)
            return true;
        Exchange(ar, &m_PositionXRef, sizeof m_PositionXRef);
        Exchange(ar, &m_PositionYRef, sizeof m_PositionYRef);
        return true;
    case kAnchoredMode:
        Exchange(ar, &m_AnchoredTarget, sizeof m_AnchoredTarget);
        Exchange(ar, &m_ScreenNumberRef, sizeof m_ScreenNumberRef);
        return true;
    default:
        return false;
    }
}

void ScreenChangeForm::ChangeToEditor(ScreenChangeFields fields, int16_t anchoredX, int16_t anchoredY) const
{
    int32_t target = 0;
    switch (Mode())
    {
    case kDirectMode:
        // A direct change has no position, so the fields are cleared; the use flags are left
        // alone.
        fields.x = 0;
        fields.y = 0;
        // The stored word is unsigned, so 65535 matches its own table row and is not taken for
        // kNumberTarget, which is -1.
        target = m_DirectTarget.m_Target;
        break;
    case kPopupMode:
        fields.x = m_PopupTarget.m_X;
        fields.y = m_PopupTarget.m_Y;
        target = m_PopupTarget.m_Target;
        // With a bit each, 3 sets both flags and 2 the position flag alone. Without them 1 sets
        // the screen number flag, and 3 sets neither.
        if (m_AddressFlagBits)
        {
            fields.screenNumberFlag = (m_PopupTarget.m_DeviceOptions & kScreenNumberBit) ? 1 : 0;
            fields.positionFlag = (m_PopupTarget.m_DeviceOptions & kPositionBit) ? 1 : 0;
        }
        else
        {
            fields.screenNumberFlag = m_PopupTarget.m_DeviceOptions == 1 ? 1 : 0;
            fields.positionFlag = 0;
        }
        break;
    case kAnchoredMode:
        fields.x = anchoredX;
        fields.y = anchoredY;
        target = m_AnchoredTarget.m_Target;
        if (m_AnchoredTarget.m_FromDevice == 1)
            fields.screenNumberFlag = 1;
        break;
    default:
        return;
    }
    const ChangeKindRow* row = RowOfTarget(Mode(), target, m_Kinds);
    fields.kind = row->kind;
    // Direct codes such as 65534 reach the editor as a kind only, and its target keeps its value.
    // Popup and anchored targets are copied even when special, so 7000 arrives as a target too.
    if (Mode() != kDirectMode || row->target == kNumberTarget)
        fields.target = static_cast<uint16_t>(target);
}

void ScreenChangeForm::AddressesToEditor(ScreenChangeFields fields, const SerializerSeries& series) const
{
    if (fields.screenNumberFlag == 1)
        RegisterInto(fields.screenNumberHandle, m_ScreenNumberRef, series);
    if (fields.positionFlag == 1)
    {
        RegisterInto(fields.xHandle, m_PositionXRef, series);
        RegisterInto(fields.yHandle, m_PositionYRef, series);
    }
}

void ScreenChangeForm::FromEditor(ScreenChangeFields fields, const SerializerSeries& series)
{
    // References whose flag is not 1 keep their earlier contents.
    if (fields.screenNumberFlag == 1)
        StoreInto(m_ScreenNumberRef, fields.screenNumberHandle, series);
    if (fields.positionFlag == 1)
    {
        StoreInto(m_PositionXRef, fields.xHandle, series);
        StoreInto(m_PositionYRef, fields.yHandle, series);
    }
    // The mode must be set before the number is drawn, or the number would come from the previous
    // mode's counter.
    TargetFromKind(fields);
    NumberFromMode();
}

void ScreenChangeForm::TargetFromKind(ScreenChangeFields fields)
{
    const ChangeKindRow* row = RowOfKind(fields.kind, m_Kinds);
    if (row == nullptr)
        return;
    m_Head.m_Head.m_Code = row->mode;
    // Kind 11 stores 65533 whatever the editor's target holds, while kind 1 stores that target.
    const int32_t target = row->target == kNumberTarget ? fields.target : row->target;
    switch (row->mode)
    {
    case kDirectMode:
        m_DirectTarget.m_Target = static_cast<uint16_t>(target);
        break;
    case kPopupMode:
    {
        m_PopupTarget.m_Target = static_cast<int16_t>(target);
        // Kind 2 alone rewrites this byte: both flags give 1 | 2 = 3, and without flag bits the
        // result is 1 or 0.
        if (fields.kind == 2)
            m_PopupTarget.m_DeviceOptions =
                static_cast<uint8_t>((fields.screenNumberFlag == 1 ? kScreenNumberBit : 0) |
                                     (m_AddressFlagBits && fields.positionFlag == 1 ? kPositionBit : 0));
        // Scaling works on a copy, so the stored block gets the scaled position and the editor's
        // fields keep theirs.
        std::array<int32_t, 2> position = {fields.x, fields.y};
        CPartFileRecord::ScaleWhileConverting(position);
        m_PopupTarget.m_X = static_cast<int16_t>(position[0]);
        m_PopupTarget.m_Y = static_cast<int16_t>(position[1]);
        break;
    }
    // The table holds modes 50, 70 and 71 only, so this is the anchored one.
    default:
        m_AnchoredTarget.m_Target = static_cast<int16_t>(target);
        if (fields.kind == 3)
            m_AnchoredTarget.m_FromDevice = fields.screenNumberFlag == 1 ? 1 : 0;
        break;
    }
}

void ScreenChangeForm::NumberFromMode()
{
    CPartFileRecord::SharedCounterIndex counter;
    switch (Mode())
    {
    case kDirectMode:
        counter = CPartFileRecord::kDirectScreenCounter;
        break;
    case kPopupMode:
        counter = CPartFileRecord::kPopupScreenCounter;
        break;
    case kAnchoredMode:
        counter = CPartFileRecord::kAnchoredScreenCounter;
        break;
    default:
        return;
    }
    // The counters are shared between forms and go up before use: a counter at 4 gives number 5.
    // Each FromEditor call on a known mode therefore uses up a number, and the stored 16 bits wrap
    // to 0 after 65535.
    m_Head.m_Head.m_Number = static_cast<uint16_t>(++CPartFileRecord::SharedCounter(counter));
}

void ScreenChangeForm::CollectUsedTagRefs(CUsedTagSet& usedTags) const
{
    for (const UsedTagEntry* reference : {&m_ScreenNumberRef, &m_PositionXRef, &m_PositionYRef})
        CPartFileRecord::AddUsedTagRef(*reference, usedTags, 1, 1);
}

void ScreenChangeForm::AddTagUses(const CPartFileRecord& record, CCrossRefRegistry& registry) const
{
    for (const UsedTagEntry* reference : {&m_ScreenNumberRef, &m_PositionXRef, &m_PositionYRef})
    {
        // Forwarded even for a zero device number; the test below limits only the range
        // collection.
        record.ForwardAddress(registry, *reference);
        if (reference->m_DeviceNumber != 0)
            CPartFileRecord::CollectTagRefRange(*reference, 1, registry, 1);
    }
}

BOOL ScreenChangeForm::WriteCsvTarget(CPartFileRecord& record, CCsvFile& csv, ScreenChangeFields fields,
                                      bool signedTarget)
{
    if (fields.screenNumberFlag == 1)
        return record.WriteCsvBlock6(csv, fields.screenNumberHandle, TXT_UI_SER_LABEL_SCREEN_NUMBER);
    // The label is written with an empty value, because ReadCsvTarget expects the column for every
    // kind.
    if (!NamesScreenByNumber(fields.kind))
        return csv.WriteLabeledText(TXT_UI_SER_LABEL_SCREEN_NUMBER, "");
    // A target of 65535 is written as -1 here and as 65535 below.
    if (signedTarget)
        return csv.WriteLabeledInt(TXT_UI_SER_LABEL_SCREEN_NUMBER, static_cast<int16_t>(fields.target));
    return csv.WriteLabeledUInt16(TXT_UI_SER_LABEL_SCREEN_NUMBER, fields.target);
}

BOOL ScreenChangeForm::WriteCsvPosition(CPartFileRecord& record, CCsvFile& csv, ScreenChangeFields fields)
{
    if (fields.positionFlag == 1)
        return record.WriteCsvBlock6(csv, fields.xHandle, TXT_UI_SER_LABEL_POPUP_X) &&
               record.WriteCsvBlock6(csv, fields.yHandle, TXT_UI_SER_LABEL_POPUP_Y);
    // Both labels are still written, so the column layout is the same for all kinds.
    if (!HasFixedPosition(fields.kind))
        return csv.WriteLabeledText(TXT_UI_SER_LABEL_POPUP_X, "") &&
               csv.WriteLabeledText(TXT_UI_SER_LABEL_POPUP_Y, "");
    return csv.WriteLabeledInt(TXT_UI_SER_LABEL_POPUP_X, fields.x) &&
           csv.WriteLabeledInt(TXT_UI_SER_LABEL_POPUP_Y, fields.y);
}

BOOL ScreenChangeForm::ReadCsvTarget(CCsvFile& csv, int& column, ScreenChangeFields fields, bool signedTarget)
{
    CString text;
    if (!ReadLabelAndText(csv, column, TXT_UI_SER_LABEL_SCREEN_NUMBER, text))
        return FALSE;
    if (fields.screenNumberFlag == 1)
        return ReadAddress(csv, column, text, fields.screenNumberHandle);
    // A value beside a special target is refused rather than dropped.
    if (!NamesScreenByNumber(fields.kind))
        return text.IsEmpty() ? TRUE : RefuseValue(csv, column, TXT_MSG_SER_VALUE_FOR_OTHER_KIND);
    const int32_t maximum = HighestScreenNumber(fields.kind);
    // Wide enough for both field types, so a single range test serves the signed and the unsigned
    // form.
    int32_t number = 0;
    if (signedTarget)
    {
        int16_t value = 0;
        if (!csv.GetFieldShort(column, value, TXT_MSG_SER_UNREADABLE))
            return FALSE;
        number = value;
    }
    else
    {
        uint16_t value = 0;
        if (!csv.GetFieldUInt16(column, value, TXT_MSG_SER_UNREADABLE))
            return FALSE;
        number = value;
    }
    // With the preset limit, kind 1 accepts 1 to 3000; zero and negative numbers are refused, and
    // the target keeps its old value.
    if (number < 1 || number > maximum)
    {
        AddRangeError(csv, column, maximum);
        return FALSE;
    }
    fields.target = static_cast<uint16_t>(number);
    return TRUE;
}

BOOL ScreenChangeForm::ReadCsvPosition(CCsvFile& csv, int& column, ScreenChangeFields fields)
{
    CString xText;
    if (!ReadLabelAndText(csv, column, TXT_UI_SER_LABEL_POPUP_X, xText))
        return FALSE;
    if (fields.positionFlag == 1)
    {
        CString yText;
        // From an x label in column 10, the x value is in 11, the y label in 12 and the y value in
        // 13. The steps must run in this order, since each one depends on the column the last one
        // left. If y is refused, the x handle may already have changed.
        return ReadAddress(csv, column, xText, fields.xHandle) &&
               ReadLabelAndText(csv, ++column, TXT_UI_SER_LABEL_POPUP_Y, yText) &&
               ReadAddress(csv, column, yText, fields.yHandle);
    }
    if (!HasFixedPosition(fields.kind))
    {
        CString yText;
        // Tested before the column moves on, so that the error is entered at the x value.
        if (!xText.IsEmpty())
            return RefuseValue(csv, column, TXT_MSG_SER_VALUE_FOR_OTHER_KIND);
        if (!ReadLabelAndText(csv, ++column, TXT_UI_SER_LABEL_POPUP_Y, yText))
            return FALSE;
        return yText.IsEmpty() ? TRUE : RefuseValue(csv, column, TXT_MSG_SER_VALUE_FOR_OTHER_KIND);
    }
    // The size is preset, so that a database that does not answer leaves a defined screen.
    int32_t size[2] = {kDefaultScreenWidth, kDefaultScreenHeight};
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_SIZE, 0, reinterpret_cast<LPARAM>(size));
    // The column still stands on the x value, which is read again here as a number.
    if (!ReadGridCoordinate(csv, column, size[0], fields.x))
        return FALSE;
    CString yText;
    return ReadLabelAndText(csv, ++column, TXT_UI_SER_LABEL_POPUP_Y, yText) &&
           ReadGridCoordinate(csv, column, size[1], fields.y);
}
