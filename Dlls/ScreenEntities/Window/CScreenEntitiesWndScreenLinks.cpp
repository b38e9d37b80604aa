// The screens that listed objects switch the panel to: whether they link a given screen, and the list
// of every screen they link with its display text, as the project manager's structure diagram asks.
// Screen buttons and screen commands link by their screen action, multi-buttons and multi-function
// commands by their screen-command actions, numeric and character inputs by their keypad popup,
// alarm lists and alarm logs by the screens their alarms open.
#include <memory>
#include <utility>
#include <vector>

#include "Alarms/AlarmScreenSource.h"
#include "Window/CScreenEntitiesWnd.h"
#include "Entities/CScreenEntity.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Records/ScreenObjects/KindRecordFactory.h"
#include "Window/ObjectListWalker.h"
#include "InputsAndDisplays/NumericPartFields.h"
#include "PartBases/PartFields.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/MultiButtonRecord.h"
#include "Records/ScreenObjects/MultiFunctionCommandRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/Screens/StructureDiagramEntry.h"
#include "Records/Screens/StructureDiagramRecord.h"
#include "SlotTable.h"
#include "UiText.h"

namespace
{
constexpr LRESULT kNoObject = -101;
constexpr uint32_t kExaminedSection = 1;
constexpr int32_t kBaseLink = 0;
constexpr int32_t kPopupLink = 1;
constexpr UINT kAddressedPopupText = 5460;
constexpr uint32_t kPopupAction = 2;
// An alarm display's screen modes are the actions of the screens they open.
constexpr uint32_t kBaseScreens = 1;
constexpr uint32_t kPopupScreens = kPopupAction;
// An input opens a keypad screen of the project with keypad source 0 or 2, unless it takes no input.
constexpr uint32_t kKeypadScreenSources[] = {0, 2};
constexpr uint32_t kTakesNoInput = 1;

bool OpensKeypadScreen(DataPartsRecord& input)
{
    const uint32_t source = NumericPartFields::KeypadKind(input);
    return PartFields::InputFlag(input) != kTakesNoInput &&
           (source == kKeypadScreenSources[0] || source == kKeypadScreenSources[1]);
}

// A screen action's link code and the UI text of the special targets (0 for a screen of the list).
struct ActionLink
{
    uint32_t action;
    int32_t linkCode;
    UINT text;
};
constexpr ActionLink kActionLinks[] = {
    {0, 9, 32}, {1, kBaseLink, 0}, {2, kPopupLink, 0}, {4, 10, 5457}, {6, 11, 5459}, {8, 12, 5461}, {10, 13, 5458},
};

const ActionLink* LinkOfAction(uint32_t action)
{
    for (const ActionLink& link : kActionLinks)
        if (link.action == action)
            return &link;
    return nullptr;
}

// The screen action of a screen button or a screen command: its action, target and address flag.
struct ScreenAction
{
    uint32_t action;
    uint16_t target;
    uint32_t numberFromAddress;
};

uint16_t KeypadScreenOf(DataPartsRecord& input)
{
    if (auto* numeric = dynamic_cast<NumInputRecord*>(&input))
        return numeric->m_KeypadScreenNumber;
    return static_cast<ChrInputRecord&>(input).m_KeypadScreenNumber;
}

bool IsBaseLike(int32_t linkCode)
{
    return linkCode == kBaseLink || linkCode == 9 || linkCode == 13;
}

void SortByNumber(std::vector<StructureDiagramEntry*>& entries)
{
    // Neighbours are exchanged only when out of order, so equal numbers keep their order.
    for (size_t pass = 0; pass + 1 < entries.size(); ++pass)
        for (size_t i = 0; i + 1 < entries.size() - pass; ++i)
            if (entries[i]->m_ScreenNumber > entries[i + 1]->m_ScreenNumber)
                std::swap(entries[i], entries[i + 1]);
}
} // namespace

std::vector<CScreenEntitiesWnd::LinkAction> CScreenEntitiesWnd::ScreenActionsOf(CScreenEntity& object,
                                                                                LRESULT& asked) const
{
    std::vector<LinkAction> actions;
    const int32_t typeCode = object.GetTypeCode();
    std::unique_ptr<ScreenObjectRecord> record = KindRecordFactory::Create(typeCode);
    if (record == nullptr || object.GetRecord(record.get()) == 0)
        return actions;
    if (AlarmScreens alarms; AlarmScreenSource::Read(*record, alarms, asked))
    {
        // The alarms open base screens (mode 1) or popup screens (mode 2), as a screen action would.
        if (alarms.screenMode == kBaseScreens || alarms.screenMode == kPopupScreens)
            for (uint16_t number : alarms.numbers)
                actions.push_back({alarms.screenMode, number, 0, typeCode});
        return actions;
    }
    auto add = [&actions, typeCode](const PartsRecord* part)
    {
        if (const auto* button = dynamic_cast<const ScreenButtonRecord*>(part))
            actions.push_back({button->m_ScreenAction, button->m_ScreenNumber, button->m_UseAddressA, typeCode});
        else if (const auto* command = dynamic_cast<const ScreenCommandRecord*>(part))
            actions.push_back(
                {command->m_ScreenAction, command->m_ScreenNumber, command->m_UseAddressA, typeCode});
    };
    if (auto* input = dynamic_cast<DataPartsRecord*>(record.get());
        input != nullptr && (typeCode == TYPE_NUM_INPUT || typeCode == TYPE_CHR_INPUT))
    {
        if (OpensKeypadScreen(*input))
            actions.push_back({kPopupAction, KeypadScreenOf(*input), 0, typeCode, true});
        return actions;
    }
    const SubOperationList* operations = nullptr;
    if (auto* multi = dynamic_cast<MultiButtonRecord*>(record.get()))
        operations = &multi->m_SubOperations;
    else if (auto* multiCommand = dynamic_cast<MultiFunctionCommandRecord*>(record.get()))
        operations = &multiCommand->m_SubOperations;
    if (operations == nullptr)
        add(dynamic_cast<PartsRecord*>(record.get()));
    else
        for (int i = 0; i < operations->GetSize(); ++i)
            if (operations->GetAt(i) != nullptr && operations->GetAt(i)->m_TypeCode == TYPE_SCREEN_COMMAND)
                add(operations->GetAt(i));
    return actions;
}

bool CScreenEntitiesWnd::ForEachExamined(const CObjectGroupList& list,
                                         const std::function<bool(CScreenEntity&)>& visit) const
{
    ObjectListWalker walker(list);
    ListedItem listed;
    while (walker.Next(listed))
    {
        if (listed.kind == ITEM_GROUP_BEGIN || listed.kind == ITEM_GROUP_END ||
            list.FindSection(listed.index) != kExaminedSection)
            continue;
        CScreenEntity* object = LookupObject(listed.reference);
        if (object == nullptr)
            return false;
        if (!visit(*object))
            break;
    }
    return true;
}

LRESULT CScreenEntitiesWnd::OnIsScreenLinked(WPARAM wParam, LPARAM lParam)
{
    const auto* screen = reinterpret_cast<const ScreenFileRequest*>(wParam);
    const auto* list = reinterpret_cast<const CObjectGroupList*>(lParam);
    if (screen == nullptr || list == nullptr)
        return 0;
    const int32_t code = screen->m_ScreenKind;
    const auto number = static_cast<uint16_t>(screen->m_ScreenNumber);
    bool linked = false;
    LRESULT asked = 1;
    const bool complete =
        ForEachExamined(*list,
                        [&](CScreenEntity& object)
                        {
                            const std::vector<LinkAction> actions = ScreenActionsOf(object, asked);
                            if (asked != 1)
                                return false;
                            for (const LinkAction& action : actions)
                            {
                                const ActionLink* link = LinkOfAction(action.action);
                                if (link == nullptr || link->linkCode != code)
                                    continue;
                                if ((code != kBaseLink && code != kPopupLink) || action.target == number)
                                    linked = true;
                            }
                            return !linked;
                        });
    if (linked)
        return 1;
    // Without the alarm settings it cannot be told.
    return complete && asked == 1 ? 0 : kNoObject;
}

LRESULT CScreenEntitiesWnd::OnListScreenLinks(WPARAM wParam, LPARAM lParam)
{
    auto* diagram = reinterpret_cast<StructureDiagramRecord*>(wParam);
    const auto* list = reinterpret_cast<const CObjectGroupList*>(lParam);
    if (diagram == nullptr || list == nullptr)
        return 0;
    std::vector<StructureDiagramEntry*> baseLike;
    std::vector<StructureDiagramEntry*> popupLike;
    LRESULT answer = 1;
    const bool complete = ForEachExamined(*list,
                                          [&](CScreenEntity& object)
                                          {
                                              for (const LinkAction& action : ScreenActionsOf(object, answer))
                                                  AddScreenLink(action, baseLike, popupLike, answer);
                                              return true;
                                          });
    SortByNumber(baseLike);
    SortByNumber(popupLike);
    for (StructureDiagramEntry* entry : baseLike)
        diagram->m_Callees.Add(TakeOwnership(entry));
    for (StructureDiagramEntry* entry : popupLike)
        diagram->m_Callees.Add(TakeOwnership(entry));
    return complete ? answer : kNoObject;
}

void CScreenEntitiesWnd::AddScreenLink(const LinkAction& action,
                                       std::vector<StructureDiagramEntry*>& baseLike,
                                       std::vector<StructureDiagramEntry*>& popupLike, LRESULT& answer)
{
    const ActionLink* link = LinkOfAction(action.action);
    if (link == nullptr)
        return;
    std::vector<StructureDiagramEntry*>& into = IsBaseLike(link->linkCode) ? baseLike : popupLike;
    const bool addressed = link->linkCode == kPopupLink && action.numberFromAddress == 1;
    auto entry = std::make_unique<StructureDiagramEntry>();
    entry->m_ScreenKind = link->linkCode;
    const bool listedScreen = (link->linkCode == kBaseLink || link->linkCode == kPopupLink) && !addressed;
    if (listedScreen)
    {
        const auto key = static_cast<uint32_t>(
            SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_FIND_SCREEN, action.target, link->linkCode));
        answer = SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_RECORD, key,
                            reinterpret_cast<LPARAM>(entry.get()));
        if (answer != 1)
            return;
        entry->m_ScreenKind = link->linkCode;
        entry->m_DisplayText.Format("%d", entry->m_ScreenNumber);
        if (!entry->m_Title.IsEmpty() && !action.numberOnly)
            entry->m_DisplayText += " " + entry->m_Title;
    }
    else
        FetchUiText(addressed ? kAddressedPopupText : link->text, entry->m_DisplayText);
    // A link already listed is listed once, unless its number comes from an address at run time.
    if (!addressed)
        for (const StructureDiagramEntry* present : into)
            if (present->m_ScreenKind == link->linkCode &&
                (!listedScreen || present->m_ScreenNumber == entry->m_ScreenNumber))
                return;
    entry->m_LinkTypeCode = action.typeCode;
    into.push_back(entry.release());
}
