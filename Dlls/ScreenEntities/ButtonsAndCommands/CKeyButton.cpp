#include "ButtonsAndCommands/CKeyButton.h"

#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Window/GroupPartEdit.h"
#include "Window/ProtocolNames.h"
#include "ScreenObjectSeries.h"

using namespace KeyButtonFields;

namespace
{
// The second model value under which a special key of an action counts while a library screen is
// taken over.
constexpr int32_t kSpecialKeyModelValue = 22;

// The project setting that makes the special keys a problem: set, and neither -1 nor 0.
bool SpecialKeysRefused()
{
    // The series without the project's special-key setting never refuse them.
    if (!ScreenObjectSeries().specialKeySetting)
        return false;
    int32_t setting = -1;
    const LRESULT answer =
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTING_G, 0, reinterpret_cast<LPARAM>(&setting));
    return answer == 1 && setting != -1 && setting != 0;
}
constexpr int kQueryGroupView = 95;
constexpr uint32_t kMixedGroup = static_cast<uint32_t>(-1);

// The word of the view that follows the extended settings beyond the buttons' view, which holds the
// two layout words (the options page's timed option and value) for every button: the check option.
void CopyExtendedWords(const PartsRecord& from, PartsRecord& to)
{
    to.m_CheckOption = from.m_CheckOption;
}
} // namespace

CKeyButton::CKeyButton(int mode, const KeyButtonRecord& record)
{
    if (mode == CREATION_PART_REBUILD)
        BuildForRebuild(record);
    else
        Build(mode, record);
}

CKeyButton::CKeyButton(const KeyButtonRecord& record)
{
    m_record = record;
    m_saved = m_record;
}

// Mode 78: a name, a serial number and the default design, registered once; no kind defaults.
void CKeyButton::BuildForRebuild(const KeyButtonRecord& given)
{
    m_record.FigureRecord::CopyFrom(given);
    m_record.m_TypeCode = PART_KEY_BUTTON;
    AssignDefaultName(m_record);
    TakeObjectSerial(m_record);
    ResetDesign(m_record);
    m_saved = m_record;
    RegisterDesignReferences(m_record);
    m_RefitPending = 0;
}

// The key's text kind follows the panel: the project database's 0 gives kind 2, its 1 kind 1; no
// answer leaves the record's.
void CKeyButton::PrepareNewRecord(KeyButtonRecord& record, int)
{
    int32_t kind = -1;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_TEXT_KIND, 0, reinterpret_cast<LPARAM>(&kind));
    if (kind == 0)
        PartFields::TextKindByte(record) = 2;
    else if (kind == 1)
        PartFields::TextKindByte(record) = 1;
}

PartAddressSet CKeyButton::AddressSet(KeyButtonRecord& record)
{
    PartAddressSet set;
    set.Add(CommonAddress(record));
    return set;
}

// A special key of a library screen of another protocol is passed over: it does not come along.
bool CKeyButton::LeftOutOfCheck()
{
    return IsSpecialKey(KeyCode(m_record)) && ProtocolNames::Read().TakingOverForeignLibrary();
}

void CKeyButton::CheckKindAddresses(ObjectListsRecord& check, int32_t& problem)
{
    check.ButtonCount() += 1;
    if (IsSpecialKey(KeyCode(m_record)) && SpecialKeysRefused())
    {
        check.SpecialKeyCount() += 1;
        problem = 1;
    }
    CheckCommonAddress(CommonAddressMode(m_record), CommonAddress(m_record), check, problem);
}

// An action's special key counts while no library screen is being taken over, and while one is only
// under the second model value 22.
bool CKeyButton::CheckAction(ObjectListsRecord& check)
{
    check.ObjectCount() += 1;
    int32_t model = -1;
    int32_t secondValue = 0;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_MODEL_VALUES_2, reinterpret_cast<WPARAM>(&model),
               reinterpret_cast<LPARAM>(&secondValue));
    const ProtocolNames names = ProtocolNames::Read();
    if (!SpecialKeysRefused() || !IsSpecialKey(KeyCode(m_record)))
        return true;
    if (names.TakingOverLibrary() && secondValue != kSpecialKeyModelValue)
        return true;
    check.SpecialKeyCount() += 1;
    return false;
}

int CKeyButton::SelectStartPage(int item)
{
    const bool extended = ExtendedSettings(m_record) == 1;
    switch (item)
    {
    case 1: StartPage(m_record) = 1; break;
    case 2: StartPage(m_record) = 2; break;
    case 8: StartPage(m_record) = extended ? 3 : 0; break;
    case 9: StartPage(m_record) = extended ? 4 : 0; break;
    default: StartPage(m_record) = 0; break;
    }
    return 1;
}

// A key has no address of its own to show.
int CKeyButton::Query(int code, void* data)
{
    switch (code)
    {
    case kQueryExtended:
        return AnswerExtendedSettings(m_record, data);
    case kQueryGroupView:
        return FillKeyGroupView(data);
    case kQueryTextFromMessages:
        return PartFields::TextSource(m_record) == 1 ? 1 : 0;
    case kQueryObjectInfo: {
        if (data == nullptr || QueryPartInfo(m_record, code, data) == 0)
            return 0;
        auto& info = *static_cast<ObjectTextRecord*>(data);
        FillPartTexts(info, nullptr);
        return 1;
    }
    default:
        return QueryPartInfo(m_record, code, data);
    }
}

int CKeyButton::FillKeyGroupView(void* data)
{
    if (QueryPartInfo(m_record, kQueryGroupView, data) == 0)
        return 0;
    auto* view = dynamic_cast<PartsRecord*>(static_cast<DataRecord*>(data));
    if (view == nullptr)
        return 1;
    view->m_FigureBlockWord = m_record.m_FigureBlockWord;
    view->m_CommentFlag = m_record.m_CommentFlag;
    if (m_record.m_CommentFlag == 1)
    {
        CopyExtendedWords(m_record, *view);
        view->m_FirstUserGroup = m_record.m_FirstUserGroup;
        view->m_SecondUserGroup = m_record.m_SecondUserGroup;
    }
    return 1;
}

int CKeyButton::TakeGroupView(const PartsRecord& view)
{
    KeyButtonRecord next(m_record);
    GroupPartEdit::TakeView(next, view);
    next.m_CommentFlag = view.m_CommentFlag;
    if (next.m_CommentFlag == 1)
        CopyExtendedWords(view, next);
    for (uint32_t PartsRecord::*group : {&PartsRecord::m_FirstUserGroup, &PartsRecord::m_SecondUserGroup})
        if (view.*group != kMixedGroup)
            next.*group = view.*group;
    return SetRecord(&next);
}

// No address label: a key has no address of its own to show.
int CKeyButton::Draw(CDC* dc, EditorViewOptions* options)
{
    if (options == nullptr)
        return 0;
    EditorViewOptions view(*options);
    view.m_ShowAddresses = 0;
    return DrawButton(dc, &view, EditorState(m_record) != 0, 0);
}
