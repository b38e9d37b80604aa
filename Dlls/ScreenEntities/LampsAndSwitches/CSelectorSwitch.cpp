#include "LampsAndSwitches/CSelectorSwitch.h"

#include <algorithm>

#include "Records/Messages/TextFontRecord.h"
#include "Entities/MessageFetch.h"

using namespace SelectorSwitchFields;

namespace
{
constexpr int kMostNotches = 3;
} // namespace

int CSelectorSwitch::NotchCount(SelectorSwitchRecord& record) const
{
    return std::min(record.m_Positions.GetSize(), kMostNotches);
}

// Every notch address in list order, then the common address the sheet may set.
PartAddressSet CSelectorSwitch::AddressSet(SelectorSwitchRecord& record)
{
    PartAddressSet set;
    for (int i = 0; i < NotchCount(record); ++i)
        set.Add(NotchAddress(record.m_Positions.ElementAt(i)));
    set.Add(CommonAddress(record));
    return set;
}

int CSelectorSwitch::AddNotchMessages(SelectorSwitchRecord& record)
{
    int all = 1;
    for (int i = 0; i < record.m_Positions.GetSize(); ++i)
        all &= AddMessageReference(&NotchMessage(record.m_Positions.ElementAt(i)), record) != 0 ? 1 : 0;
    return all;
}

int CSelectorSwitch::ReleaseNotchMessages(SelectorSwitchRecord& record)
{
    int all = 1;
    for (int i = 0; i < record.m_Positions.GetSize(); ++i)
        all &= ReleaseMessageReference(NotchMessage(record.m_Positions.ElementAt(i)), record) != 0 ? 1 : 0;
    return all;
}

int CSelectorSwitch::RegisterReferences()
{
    const int common = CAreaEditedPart::RegisterReferences();
    return AddNotchMessages(m_record) && common;
}

int CSelectorSwitch::ReleaseReferences()
{
    const int common = CAreaEditedPart::ReleaseReferences();
    return ReleaseNotchMessages(m_record) && common;
}

// The notch messages are released and registered again.
int CSelectorSwitch::Validate(int, int)
{
    ReleaseNotchMessages(m_record);
    return AddNotchMessages(m_record);
}

// The messages of an imported record take the numbers the message manager gave them before they
// are registered, so that the part registers the messages it will show; then they move notch by
// notch over the common length.
void CSelectorSwitch::MoveKindReferences(SelectorSwitchRecord& oldRecord, SelectorSwitchRecord& newRecord)
{
    for (int i = 0; i < newRecord.m_Positions.GetSize(); ++i)
        MapImportedMessageNumber(&NotchMessage(newRecord.m_Positions.ElementAt(i)));
    const int before = oldRecord.m_Positions.GetSize();
    const int after = newRecord.m_Positions.GetSize();
    const int shared = std::min(before, after);
    for (int i = 0; i < shared; ++i)
        SwapMessageReference(NotchMessage(oldRecord.m_Positions.ElementAt(i)), oldRecord,
                             &NotchMessage(newRecord.m_Positions.ElementAt(i)), newRecord);
    for (int i = shared; i < before; ++i)
        ReleaseMessageReference(NotchMessage(oldRecord.m_Positions.ElementAt(i)), oldRecord);
    for (int i = shared; i < after; ++i)
        AddMessageReference(&NotchMessage(newRecord.m_Positions.ElementAt(i)), newRecord);
}

void CSelectorSwitch::TakeSerial(SelectorSwitchRecord& record)
{
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_TAKE_SECOND_ID, 0,
               reinterpret_cast<LPARAM>(&PartFields::ObjectSerial(record)));
}

void CSelectorSwitch::ReleaseSerial()
{
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_RELEASE_SECOND_ID, 0, 0);
}

// A named copy takes of the kind's defaults the knob colour, the label font style and the label
// alignments.
void CSelectorSwitch::TakeNamedKindDefaults(SelectorSwitchRecord& record)
{
    SelectorSwitchRecord defaults(record);
    if (RequestKindDefaults(defaults) != 1)
        return;
    KnobColour(record) = KnobColour(defaults);
    record.TextAttribute() = defaults.TextAttribute();
    PartFields::VerticalAlignment(record) = PartFields::VerticalAlignment(defaults);
    PartFields::HorizontalAlignment(record) = PartFields::HorizontalAlignment(defaults);
}

// Every notch must have a usable address; each is written, and also read when the switch reads
// back its notches (selection 0) from one of the panel's own devices.
void CSelectorSwitch::CheckKindAddresses(ObjectListsRecord& check, int32_t& problem)
{
    check.SelectorSwitchCount() += 1;
    const bool readsBack = SelectionByte(m_record) == 0;
    for (int i = 0; i < NotchCount(m_record); ++i)
    {
        uint32_t& address = NotchAddress(m_record.m_Positions.ElementAt(i));
        if (!CheckUsedAddress(address, check, problem))
            continue;
        CollectAddress(&address, 2, check, 1);
        if (readsBack && IsPanelDeviceAddress(address))
            CollectAddress(&address, 1, check, 1);
    }
}

int CSelectorSwitch::SelectStartPage(int item)
{
    int32_t page = 0;
    switch (item)
    {
    case 1:
        page = 1;
        break;
    case 3:
        page = 2;
        break;
    case 8:
        page = 3;
        break;
    case 9:
        page = ExtendedSettings(m_record) == 1 ? 4 : 0;
        break;
    default:
        break;
    }
    StartPage(m_record) = page;
    return 1;
}

// The object information shows the first notch: its address, and its label as text or message.
int CSelectorSwitch::Query(int code, void* data)
{
    if (code != kQueryObjectInfo)
        return CAreaEditedPart::Query(code, data);
    if (data == nullptr || QueryPartInfo(m_record, code, data) == 0)
        return 0;
    auto& info = *static_cast<ObjectTextRecord*>(data);
    StateTextRecord& first = m_record.m_Positions.ElementAt(0);
    FillPartTexts(info, &NotchAddress(first));
    if (PartFields::TextSource(m_record) == 1)
    {
        TextFontRecord message;
        SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_MESSAGE, static_cast<WPARAM>(NotchMessage(first)),
                   reinterpret_cast<LPARAM>(&message));
        info.m_MessageNumberText.Format("%d", NotchMessage(first));
        info.m_MessageText = message.m_Text;
        info.m_DisplayText = message.m_Text;
        const bool ownFont = HasOwnFont(message);
        info.m_Font =
            ResolveQueryFont(message.m_FontNumber, ownFont ? message.m_OwnFont->m_LogFont : LOGFONTA{});
    }
    else
    {
        info.m_MessageNumberText.Empty();
        info.m_MessageText.Empty();
        info.m_DisplayText = NotchText(first);
        info.m_Font = ResolveQueryFont(PartFields::PanelFontNumber(m_record), LOGFONTA{});
    }
    return 1;
}
