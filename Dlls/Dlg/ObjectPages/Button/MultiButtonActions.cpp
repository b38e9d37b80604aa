/*
 * Turns the type code of an action record into work on the matching record class, for callers that
 * hold only a PartsRecord. Create and Copy hand out new records, AssignBack writes an edited copy
 * into an existing one, and AddressesOf lends pointers to the address fields inside a record.
 * AddressColumnText builds on AddressesOf and shows its first entry. The casts are unchecked, so
 * m_TypeCode has to agree with the real class of the object. The kinds table is constant, and no
 * other state is kept between calls.
 */
#include "ObjectPages/Button/MultiButtonActions.h"

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/WordCommandRecord.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

namespace
{
// request kinds of the actions' tag lookups
constexpr int kBitActionRequestKind = 4;
// The word action's target address uses this kind; its other four addresses use kind 6, as the
// screen action's addresses do.
constexpr int kWordActionRequestKind = 2;
constexpr int kOtherActionRequestKind = 6;

// Copies through the derived type, so the new object is a whole Record and not just its
// PartsRecord part. The cast is not verified at run time: the caller's switch must have matched
// the type code first.
template <class Record> std::unique_ptr<PartsRecord> ActionCopyAs(const PartsRecord& source)
{
    return std::make_unique<Record>(static_cast<const Record&>(source));
}

// Both sides are cast to the same class, which holds only because AssignBack compares the type
// codes before it comes here.
template <class Record> void ActionAssignAs(PartsRecord& target, const PartsRecord& source)
{
    static_cast<Record&>(target).CopyFrom(static_cast<const Record&>(source));
}

// The screen number shows for the command kinds 1 to 3 when no address gives it.
bool ShowsScreenNumber(uint32_t commandKind)
{
    // These are the same actions whose rows in ScreenActionTable take a screen number: 1 base
    // screen, 2 open popup, 3 change popup.
    return commandKind >= 1 && commandKind <= 3;
}

CString RegisteredAddressText(uint32_t handle)
{
    // The request writes into this local through the pointer in LPARAM. If nothing is written, the
    // caller gets an empty text.
    CString text;
    SendToDeviceManager(WM_DM_GET_ADDRESS_TEXT, handle, reinterpret_cast<LPARAM>(&text));
    return text;
}
} // namespace

const std::vector<ActionKind>& MultiButtonActions::Kinds()
{
    // Built at the first call and kept until the program ends, so the row pointers that KindOf
    // returns stay valid and must not be freed.
    static const std::vector<ActionKind> kinds = {
        {TYPE_BIT_COMMAND, TXT_UI_MBTN_KIND_BIT, 122},       {TYPE_WORD_COMMAND, TXT_UI_MBTN_KIND_WORD, 123},
        {TYPE_SCREEN_COMMAND, TXT_UI_MBTN_KIND_SCREEN, 124}, {TYPE_PRINT_COMMAND, TXT_UI_MBTN_KIND_PRINT, 125},
        {TYPE_KEY_BUTTON, TXT_UI_MBTN_KIND_KEY, 126},        {TYPE_SCRIPT_COMMAND, TXT_UI_MBTN_KIND_SCRIPT, 127},
    };
    return kinds;
}

const ActionKind* MultiButtonActions::KindOf(int32_t typeCode)
{
    for (const ActionKind& kind : Kinds())
        if (kind.typeCode == typeCode)
            return &kind;
    return nullptr;
}

// The caller owns the result. A further kind needs a case here, in Copy and in AssignBack as well
// as a row in Kinds; without its case the first two return null and AssignBack changes nothing.
std::unique_ptr<PartsRecord> MultiButtonActions::Create(int32_t typeCode)
{
    switch (typeCode)
    {
    case TYPE_BIT_COMMAND:
        return std::make_unique<BitCommandRecord>();
    case TYPE_WORD_COMMAND:
        return std::make_unique<WordCommandRecord>();
    case TYPE_SCREEN_COMMAND:
        return std::make_unique<ScreenCommandRecord>();
    case TYPE_PRINT_COMMAND:
        return std::make_unique<PrintCommandRecord>();
    case TYPE_KEY_BUTTON:
        return std::make_unique<KeyButtonRecord>();
    case TYPE_SCRIPT_COMMAND:
        return std::make_unique<ScriptCommandRecord>();
    default:
        return nullptr;
    }
}

std::unique_ptr<PartsRecord> MultiButtonActions::Copy(const PartsRecord& action)
{
    switch (action.m_TypeCode)
    {
    case TYPE_BIT_COMMAND:
        return ActionCopyAs<BitCommandRecord>(action);
    case TYPE_WORD_COMMAND:
        return ActionCopyAs<WordCommandRecord>(action);
    case TYPE_SCREEN_COMMAND:
        return ActionCopyAs<ScreenCommandRecord>(action);
    case TYPE_PRINT_COMMAND:
        return ActionCopyAs<PrintCommandRecord>(action);
    case TYPE_KEY_BUTTON:
        return ActionCopyAs<KeyButtonRecord>(action);
    case TYPE_SCRIPT_COMMAND:
        return ActionCopyAs<ScriptCommandRecord>(action);
    default:
        return nullptr;
    }
}

void MultiButtonActions::AssignBack(PartsRecord& target, const PartsRecord& source)
{
    // Records of different kinds leave the target untouched without any report, since the casts
    // below would treat one class as another.
    if (target.m_TypeCode != source.m_TypeCode)
        return;
    switch (target.m_TypeCode)
    {
    case TYPE_BIT_COMMAND:
        return ActionAssignAs<BitCommandRecord>(target, source);
    case TYPE_WORD_COMMAND:
        return ActionAssignAs<WordCommandRecord>(target, source);
    case TYPE_SCREEN_COMMAND:
        return ActionAssignAs<ScreenCommandRecord>(target, source);
    case TYPE_PRINT_COMMAND:
        return ActionAssignAs<PrintCommandRecord>(target, source);
    case TYPE_KEY_BUTTON:
        return ActionAssignAs<KeyButtonRecord>(target, source);
    case TYPE_SCRIPT_COMMAND:
        return ActionAssignAs<ScriptCommandRecord>(target, source);
    default:
        return;
    }
}

// The entries point into the action itself: writing through them changes the record, and they are
// valid only while the record lives.
std::vector<ActionAddress> MultiButtonActions::AddressesOf(PartsRecord& action)
{
    switch (action.m_TypeCode)
    {
    case TYPE_BIT_COMMAND:
    {
        auto& bit = static_cast<BitCommandRecord&>(action);
        return {{&bit.m_TargetAddress, &bit.m_Texts[0], kBitActionRequestKind},
                {&bit.m_SourceAddress, &bit.m_Texts[1], kBitActionRequestKind}};
    }
    case TYPE_WORD_COMMAND:
    {
        // the word address first, as the list shows it; the others keep their record order
        auto& word = static_cast<WordCommandRecord&>(action);
        // The text index does not follow the position in this list. The first entry pairs
        // m_TargetAddress with m_Texts[1], while m_Texts[0] belongs to m_ValueAddress, so handle
        // and text must be moved together.
        return {{&word.m_TargetAddress, &word.m_Texts[1], kWordActionRequestKind},
                {&word.m_ValueAddress, &word.m_Texts[0], kOtherActionRequestKind},
                {&word.m_OperandAddress, &word.m_Texts[2], kOtherActionRequestKind},
                {&word.m_FirstExtraAddress, &word.m_Texts[3], kOtherActionRequestKind},
                {&word.m_SecondExtraAddress, &word.m_Texts[4], kOtherActionRequestKind}};
    }
    case TYPE_SCREEN_COMMAND:
    {
        auto& screen = static_cast<ScreenCommandRecord&>(action);
        return {{&screen.m_AddressA, &screen.m_Texts[0], kOtherActionRequestKind},
                {&screen.m_AddressB1, &screen.m_Texts[1], kOtherActionRequestKind},
                {&screen.m_AddressB2, &screen.m_Texts[2], kOtherActionRequestKind}};
    }
    default:
        return {};
    }
}

CString MultiButtonActions::AddressColumnText(PartsRecord& action, bool tagNames)
{
    CString text;
    // Script actions are answered before the address lookup, because AddressesOf returns an empty
    // list for them.
    if (action.m_TypeCode == TYPE_SCRIPT_COMMAND)
    {
        text.Format("%d", action.m_ScriptNumber);
        return text;
    }
    if (action.m_TypeCode == TYPE_SCREEN_COMMAND)
    {
        auto& screen = static_cast<ScreenCommandRecord&>(action);
        // Without address A the column shows the fixed screen number, and only for kinds 1 to 3:
        // kind 2 shows its number, kind 4 stays blank. With address A the code falls through, and
        // A is the first entry of the list.
        if (screen.m_UseAddressA == 0)
        {
            if (ShowsScreenNumber(screen.m_ScreenAction))
                text.Format("%d", screen.ScreenNumber());
            return text;
        }
    }
    const std::vector<ActionAddress> addresses = AddressesOf(action);
    // Print and key actions end here with an empty column; front() below needs at least one entry.
    if (addresses.empty())
        return text;
    // The tag text comes straight from the record; only the other case asks the device manager.
    return tagNames ? *addresses.front().tagText : RegisteredAddressText(*addresses.front().handle);
}

void MultiButtonActions::ResetDetailSettings(PartsRecord& action)
{
    switch (action.m_TypeCode)
    {
    case TYPE_BIT_COMMAND:
        // The counts go back to 1, not to 0, here and for the word action.
        static_cast<BitCommandRecord&>(action).m_SecondCount = 1;
        break;
    case TYPE_WORD_COMMAND:
    {
        auto& word = static_cast<WordCommandRecord&>(action);
        // Flag, handle and tag text of each extra address are cleared together, so no tag name
        // outlives its handle. Texts 3 and 4 are the ones AddressesOf pairs with these addresses;
        // texts 0 to 2 belong to the others and stay.
        word.m_FirstExtraAddressFlag = 0;
        word.m_SecondExtraAddressFlag = 0;
        word.m_FirstExtraAddress = 0;
        word.m_SecondExtraAddress = 0;
        word.m_Texts[3].Empty();
        word.m_Texts[4].Empty();
        word.m_Kind5RepeatCount = 1;
        word.m_Kind0RepeatCount = 1;
        break;
    }
    case TYPE_SCREEN_COMMAND:
    {
        auto& screen = static_cast<ScreenCommandRecord&>(action);
        screen.m_AddressA = 0;
        // With this flag at 0 AddressColumnText goes back to showing the screen number.
        screen.m_UseAddressA = 0;
        screen.m_UseAddressesB = 0;
        screen.m_AddressB1 = 0;
        screen.m_AddressB2 = 0;
        for (CString& text : screen.m_Texts)
            text.Empty();
        break;
    }
    case TYPE_KEY_BUTTON:
        // Only the text at index 1 is emptied; the one at index 0 is kept.
        static_cast<KeyButtonRecord&>(action).m_LastKeyTexts[1].Empty();
        break;
    default:
        break;
    }
}
