// What every part class does alike with the record it keeps by value and the saved copy for undo:
// the creation modes, the registration of every reference of the record while the part stands on its
// screen (design or state pictures, device addresses, both trigger conditions, list numbers, state
// messages), moving those registrations whenever the record is replaced, the property sheet and the
// list-number dialog on a copy, the copy with the user's increment, the object check's common
// tallies and the rectangle geometry. A kind names its device addresses once (AddressSet), and
// register, release, move, remap and check all use that one set.
#pragma once
#include <array>
#include <vector>

#include "PartBases/CRecordHoldingPart.h"
#include "PartBases/KindTypeCode.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Records/Editor/EditorViewOptions.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/ScreenObjects/ObjectTextRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "ScreenObjectSeries.h"
#include "Window/GroupPartEdit.h"
#include "SlotTable.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Figures/HeldScreenSizes.h"

// The Notify code of the object check run by the constructors of stored parts.
constexpr int NOTIFY_CHECK_OBJECT = 171;

// The query codes the part classes answer themselves.
constexpr int kQueryObjectInfo = 5;
constexpr int kQueryTextFromMessages = 18;
constexpr int kQueryOwnFont = 23;
constexpr int kQueryExtended = 164;
constexpr int kQueryListNumbers = 167; // the two list numbers of a selection, -1 where they differ
constexpr int32_t kMixed = -1;

// The editor's words of the figure record: the start page, the preview value, the shown state
// (0 off, 2 follow the view, any other value on) and the second preview word.
namespace PartEditorFields
{
inline int32_t& StartPage(FigureRecord& r) { return r.m_StartPageIndex; }
inline int32_t& PreviewValue(FigureRecord& r) { return r.m_field7; }
inline int32_t& EditorState(FigureRecord& r) { return reinterpret_cast<int32_t&>(r.m_field8); }
inline int32_t& SecondPreviewWord(FigureRecord& r) { return reinterpret_cast<int32_t&>(r.m_field9[0]); }

// The view's third word is the layer the design manager draws: the design's ON shapes and colours or
// its OFF ones. The editing view shows each part's design in the state the part is shown in; other
// views (previews, printed pictures) choose the layer themselves.
constexpr int32_t kOnLayer = 0;
constexpr int32_t kOffLayer = 1;
inline EditorViewOptions ShowingState(const EditorViewOptions& view, bool onState)
{
    EditorViewOptions shown(view);
    if (shown.m_ViewKind == 0)
        shown.m_Word3 = onState ? kOnLayer : kOffLayer;
    return shown;
}
} // namespace PartEditorFields

// The device addresses of one record, in the kind's order; as many as the record holds (a list
// of items gives one each).
struct PartAddressSet
{
    std::vector<uint32_t*> handles;
    int count = 0;
    void Add(uint32_t& handle)
    {
        handles.push_back(&handle);
        ++count;
    }
};

template <class KindRecord> class CRecordPart : public CRecordHoldingPart
{
public:
    // attributes
    KindRecord& Record() { return m_record; }
    const KindRecord& SavedRecord() const { return m_saved; }
    PartStateTexts Texts() { return StateTextsOf(m_record); }
    bool HasProblem() const { return m_Problem != 0; }

    // overridables: record exchange and references
    int UpdateFromRecord(int code, void* data) override { return UpdatePartFromRecord(m_record, code, data); }
    int GetRecord(DataRecord* out) override
    {
        auto* record = dynamic_cast<KindRecord*>(out);
        if (record == nullptr)
            return 0;
        *record = m_record;
        return 1;
    }
    // Only an unknown state picture refuses the record; a design owner that does not answer does not.
    int SetRecord(DataRecord* record) override
    {
        const auto* given = dynamic_cast<KindRecord*>(record);
        if (given == nullptr || given->m_TypeCode != KindTypeCode<KindRecord>() || CheckDesignPictures(*given) == 0)
            return 0;
        KindRecord next(*given);
        ApplyDesignChange(m_record, next);
        MoveAddressReferences(m_record, next);
        MoveKindReferences(m_record, next);
        PartStateTexts nowTexts = StateTextsOf(m_record);
        PartStateTexts nextTexts = StateTextsOf(next);
        if (nowTexts.IsPresent())
            SwapStateMessages(m_record, nowTexts, next, nextTexts);
        SwapListNumberReferences(m_record, next);
        m_record = next;
        ApplyMinimumSize(m_record, 40);
        return 1;
    }
    int RegisterReferences() override
    {
        const int design = RegisterDesignReferences(m_record);
        const int addresses = RegisterAddressReferences(m_record);
        const int lists = AddListNumberReferences(m_record);
        const int messages = Texts().IsPresent() ? AddStateMessages(m_record, Texts()) : 1;
        return design && addresses && lists && messages;
    }
    // The refresh of every use: the device manager has dropped them all, and a screen open in the
    // editor (one never saved included) is not loaded again, so its parts register their device
    // addresses and conditions again themselves; a freshly loaded part releases what it registered.
    int Recalculate(int, int) override
    {
        ReleaseAddressReferences(m_record);
        return RegisterAddressReferences(m_record);
    }
    int ReleaseReferences() override
    {
        const int design = ReleaseDesignReferences(m_record);
        const int addresses = ReleaseAddressReferences(m_record);
        const int lists = ReleaseListNumberReferences(m_record);
        const int messages = Texts().IsPresent() ? ReleaseStateMessages(m_record, Texts()) : 1;
        return design && addresses && lists && messages;
    }
    int SaveState() override
    {
        m_saved = m_record;
        return 1;
    }
    int RestoreState() override { return SetRecord(&m_saved); }
    int CheckReferences() override { return CheckDesignPictures(m_saved); }

    // overridables: edits
    int EditProperties() override
    {
        KindRecord edited(m_record);
        KindRecord unedited(m_record);
        PrepareEditedCopy(edited);
        if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_PARTS_OBJECT_PSHEET,
                       reinterpret_cast<LPARAM>(&edited)) != IDOK)
        {
            PutReferencesBack(edited, unedited);
            m_record = unedited;
            return 0;
        }
        const int answer = SetRecord(&edited);
        if (answer != 0)
        {
            if (PartFields::PanelFontNumber(edited) != PartFields::PanelFontNumber(unedited))
                AnnounceFontNumber(PartFields::PanelFontNumber(edited));
            StoreMarkedWindowsFonts();
            KindRecord defaults(m_record);
            StoreKindDefaults(defaults);
        }
        return answer;
    }
    // The list-number dialog takes over only the two list numbers of its copy.
    int EditListNumbers() override
    {
        if (GetSlotWindow(SLOT_DIALOG_LOADER) == nullptr)
            return 0;
        KindRecord copy(m_record);
        const LRESULT answer = SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_SOUND_SELECT,
                                          reinterpret_cast<LPARAM>(&copy));
        if (answer != IDOK)
            return static_cast<int>(answer);
        TakeListNumbers(PartFields::ListNumber1(copy), PartFields::ListNumber2(copy));
        return 1;
    }
    int OnPropertiesCancelled() override
    {
        ReleaseKindNumber(m_record);
        if (TakesObjectSerial())
            ReleaseObjectSerial();
        return 1;
    }
    // A newly created part becoming a pasted copy (3) or a repeated copy (159) of another; the
    // repeated copy advances the addresses only when the source asks for it.
    int RefreshFromRecord(int code, DataRecord* record) override
    {
        const auto* given = dynamic_cast<KindRecord*>(record);
        if ((code != 3 && code != 159) || given == nullptr)
            return 0;
        IncrementSettings settings;
        if (ReadIncrementSettings(&settings) == 0)
            return 0;
        KindRecord next(*given);
        const bool advance = code == 3 || next.m_Operation == 1;
        const int valid = ValidateCopiedAddresses(next, settings.m_AddressIncrement);
        if (valid != 1)
            return valid;
        m_record = next;
        OnCopyTaken();
        if (TakesObjectSerial())
            TakeSerial(m_record);
        if (advance)
        {
            IncrementTrigger1Addresses(&m_record, settings);
            IncrementTrigger2Addresses(&m_record, settings);
            PartAddressSet addresses = CopiedAddressSet(m_record);
            for (int i = 0; i < addresses.count; ++i)
                StepStation(addresses.handles[i], settings);
        }
        RegisterReferences();
        ApplyMinimumSize(m_record, 40);
        return 1;
    }
    // A part of this kind replacing another takes the record of its own kind whole and of another
    // kind the settings every part has; it keeps its own type code and list.
    int BuildRecord(DataRecord* record) override
    {
        const auto* given = dynamic_cast<const PartsRecord*>(record);
        if (given == nullptr)
            return 0;
        const CObjectGroupList ownList(m_record.m_Objects);
        const int32_t ownType = m_record.m_TypeCode;
        if (const auto* same = dynamic_cast<const KindRecord*>(record))
            m_record = *same;
        else
            m_record.PartsRecord::CopyFrom(*given);
        m_record.m_Objects = ownList;
        m_record.m_TypeCode = ownType;
        ApplyMinimumSize(m_record, 40);
        return 1;
    }
    // The group record view's fields replace the part's, and every reference moves with them as a
    // record change moves it.
    int TakeGroupView(const PartsRecord& view) override
    {
        KindRecord next(m_record);
        GroupPartEdit::TakeView(next, view);
        return SetRecord(&next);
    }
    int ApplyKindSettings(DataRecord* record) override
    {
        auto* given = dynamic_cast<KindRecord*>(record);
        if (given == nullptr)
            return 0;
        const int answer = ApplyDesignChange(m_record, *given);
        if (answer != 0)
        {
            m_record = *given;
            ApplyMinimumSize(m_record, 40);
        }
        return answer;
    }
    int CollectReferences(AddressHandleMap* handles) override
    {
        if (handles == nullptr)
            return 0;
        int changed = 0;
        PartAddressSet addresses = AddressSet(m_record);
        for (int i = 0; i < addresses.count; ++i)
            changed |= RemapHandle(addresses.handles[i], *handles);
        changed |= RemapConditionHandles(m_record, 1, *handles);
        changed |= RemapConditionHandles(m_record, 2, *handles);
        return changed != 0;
    }
    int Notify(int code, void* data) override
    {
        auto* check = static_cast<ObjectListsRecord*>(data);
        return check != nullptr ? CheckObject(code, *check) : 0;
    }

    // overridables: small settings
    int SetState(int state) override
    {
        m_ShownState = state;
        return 1;
    }
    int SetValue(int value, void*) override
    {
        PartEditorFields::PreviewValue(m_record) = value;
        return 1;
    }
    int SetValueAndTarget(int state, int option) override
    {
        if (state != 2)
            PartEditorFields::EditorState(m_record) = state;
        PartEditorFields::SecondPreviewWord(m_record) = option;
        return 1;
    }
    int GetListNumber2() override { return PartFields::ListNumber2(m_record); }
    int GetListNumber1() override { return PartFields::ListNumber1(m_record); }
    void SetListNumber2(int number) override { PartFields::ListNumber2(m_record) = number; }
    void SetListNumber1(int number) override { PartFields::ListNumber1(m_record) = number; }

    // overridables: geometry of the rectangle; a part the list filter hides is neither drawn nor hit
    int DrawTracker(CDC* dc, EditorViewOptions* options, int handleCount) override
    {
        if (options == nullptr)
            return 0;
        if (!PassesListFilter(*options, m_record))
            return 1;
        return dc != nullptr ? DrawSelectionHandles(dc, m_record, *options, handleCount) : 0;
    }
    int HitTest(POINT* point, int, EditorViewOptions* options) override
    {
        if (point == nullptr || (options != nullptr && !PassesListFilter(*options, m_record)))
            return 0;
        return HitTestRect(*point, m_record);
    }
    int DrawOutline(CDC* dc, EditorViewOptions* options, FigureRecord* drag) override
    {
        return dc != nullptr && options != nullptr && drag != nullptr ? DrawMoveOutline(dc, *options, m_record, *drag)
                                                                      : 0;
    }
    int DrawPreview(CDC* dc, EditorViewOptions* options, FigureRecord* target, int handle) override
    {
        if (dc == nullptr || options == nullptr || target == nullptr)
            return 0;
        return DrawResizePreviewWithMargins(dc, *options, m_record, *target, handle);
    }
    int Resize(FigureRecord* target, int handle) override
    {
        return target != nullptr ? ResizeWithMargins(m_record, *target, handle) : 0;
    }

protected:
    // The kind's device addresses in this record, decided by the record's own settings.
    virtual PartAddressSet AddressSet(KindRecord& record) = 0;
    // The addresses a copy advances: the whole set unless the kind keeps some as they are.
    virtual PartAddressSet CopiedAddressSet(KindRecord& record) { return AddressSet(record); }
    // The kind's own tallies and address checks; the common ones are done by CheckObject.
    virtual void CheckKindAddresses(ObjectListsRecord& check, int32_t& problem) = 0;
    // What a kind checks after its trigger conditions (addresses, actions).
    virtual void CheckAfterConditions(ObjectListsRecord&, int32_t&) {}
    // A part the check passes over at this moment: neither counted nor marked.
    virtual bool LeftOutOfCheck() { return false; }
    // References of the kind beyond the address set, moved wherever the address set moves (a record
    // change, a cancelled sheet).
    virtual void MoveKindReferences(KindRecord&, KindRecord&) {}
    // The display parts hold no project object serial number.
    virtual bool TakesObjectSerial() const { return true; }
    // The counter a kind takes its serial number from.
    virtual void TakeSerial(KindRecord& record) { TakeObjectSerial(record); }
    // A multi-function button leaves the object total to its actions.
    virtual bool CountsInObjectTotal() const { return true; }
    // A kind may leave a trigger condition out of the check (always, or while its settings leave it
    // unused).
    virtual bool ChecksCondition(int) { return true; }
    // A kind's own settings of a new record (mode 1) or a named one (mode 159), before the kind
    // defaults are taken.
    virtual void PrepareNewRecord(KindRecord&, int) {}
    // The text frames, which some series name from a library in an order of their own.
    virtual bool NamedAsTextFrame() const { return false; }
    // A text frame's own settings before its kind defaults, in that order.
    virtual void PrepareNamedTextFrame(KindRecord&) {}
    // A kind whose undo copy of a placed part is the record before its design and kind defaults.
    virtual bool SavesCopyBeforeDefaults() const { return false; }
    // Mode 1 takes the kind defaults whole; a kind may take more from them.
    virtual void TakeNewKindDefaults(KindRecord& record) { TakeKindDefaults(record, CREATION_PLACED); }
    // Mode 159 takes only some of the kind defaults; which, the kind says.
    virtual void TakeNamedKindDefaults(KindRecord& record) { TakeKindDefaults(record, CREATION_NAMED); }
    // The copy the property sheet edits, before the sheet opens.
    virtual void PrepareEditedCopy(KindRecord&) {}
    // A paste, right after the record has taken its source.
    virtual void OnCopyTaken() {}
    // Loaded buttons with Windows fonts have the fonts' code pages filled in.
    virtual bool FillsFontCodePagesOnLoad() const { return true; }
    // The state-text block of a kind that draws one.
    static PartStateTexts StateTextsOf(KindRecord& record)
    {
        if constexpr (std::is_base_of<ButtonPartsRecord, KindRecord>::value)
            return PartStateTexts::Of(record);
        else
            return PartStateTexts();
    }

    // To be called by the kind's constructor, where the kind's address set is known.
    void Build(int mode, const KindRecord& given)
    {
        switch (mode)
        {
        case CREATION_PLACED:
            BuildPlaced(given);
            break;
        case CREATION_DESIGN_ENTRY: {
            KindRecord numbered(given);
            if (TakesObjectSerial())
                TakeSerial(numbered);
            BuildLoaded(numbered);
            break;
        }
        case CREATION_LOADED:
            BuildLoaded(given);
            break;
        case CREATION_SERIALIZER_COPY:
            m_record = given;
            if (KeepsCopiedRecordAsPrevious(m_record.m_TypeCode))
                m_saved = m_record;
            break;
        case CREATION_NAMED:
            BuildNamed(given);
            break;
        default:
            break;
        }
        m_RefitPending = 0;
    }

    int RegisterAddressReferences(KindRecord& record)
    {
        int all = 1;
        PartAddressSet addresses = AddressSet(record);
        for (int i = 0; i < addresses.count; ++i)
            all &= AddAddressReference(*addresses.handles[i], record) != 0 ? 1 : 0;
        for (int trigger = 1; trigger <= 2; ++trigger)
            if (PartFields::ConditionNumber(record, trigger) != 0)
                AddConditionAddressReferences(PartFields::ConditionNumber(record, trigger), trigger, record);
        return all;
    }
    int ReleaseAddressReferences(KindRecord& record)
    {
        int all = 1;
        PartAddressSet addresses = AddressSet(record);
        for (int i = 0; i < addresses.count; ++i)
            all &= ReleaseAddressReference(*addresses.handles[i], record) != 0 ? 1 : 0;
        for (int trigger = 1; trigger <= 2; ++trigger)
            if (PartFields::ConditionNumber(record, trigger) != 0)
                ReleaseConditionAddressReferences(PartFields::ConditionNumber(record, trigger), trigger, record);
        return all;
    }
    // The old set is released and the new one registered as wholes, so that a set that differs in
    // size (another address mode) moves as cleanly as one that differs in a handle; a handle in both
    // is left alone.
    void MoveAddressReferences(KindRecord& oldRecord, KindRecord& newRecord)
    {
        PartAddressSet before = AddressSet(oldRecord);
        PartAddressSet after = AddressSet(newRecord);
        const int shared = before.count == after.count ? before.count : 0;
        for (int i = 0; i < shared; ++i)
            SwapAddressReference(*before.handles[i], oldRecord, *after.handles[i], newRecord);
        if (shared == 0)
        {
            for (int i = 0; i < before.count; ++i)
                ReleaseAddressReference(*before.handles[i], oldRecord);
            for (int i = 0; i < after.count; ++i)
                AddAddressReference(*after.handles[i], newRecord);
        }
        for (int trigger = 1; trigger <= 2; ++trigger)
        {
            const uint32_t oldNumber = PartFields::ConditionNumber(oldRecord, trigger);
            const uint32_t newNumber = PartFields::ConditionNumber(newRecord, trigger);
            if (oldNumber == newNumber)
                continue;
            if (oldNumber != 0)
                ReleaseConditionAddressReferences(oldNumber, trigger, oldRecord);
            if (newNumber != 0)
                AddConditionAddressReferences(newNumber, trigger, newRecord);
        }
    }
    // Before a copy: every address of the set, then the single address of each trigger condition
    // that names one, must take the increment; the first that does not ends it with its answer.
    int ValidateCopiedAddresses(KindRecord& record, int32_t increment)
    {
        PartAddressSet addresses = CopiedAddressSet(record);
        for (int i = 0; i < addresses.count; ++i)
        {
            const int answer = IncrementAddress(*addresses.handles[i], increment);
            if (answer != 1)
                return answer;
        }
        for (int trigger = 1; trigger <= 2; ++trigger)
        {
            const uint32_t kind = PartFields::TriggerKind(record, trigger);
            if (kind != 1 && kind != 2)
                continue;
            const int answer = IncrementConditionAddress(PartFields::ConditionNumber(record, trigger), trigger, increment);
            if (answer != 1)
                return answer;
        }
        return 1;
    }
    // A trigger condition in use: a number that is 0 is a condition problem, else the condition's
    // addresses are entered as read.
    void CheckCondition(int trigger, bool used, ObjectListsRecord& check, int32_t& problem)
    {
        if (used)
            CheckConditionUse(PartFields::ConditionNumber(m_record, trigger), trigger, check.ConditionProblemCount(),
                              check, problem, PartFields::Name(m_record));
    }
    // Both trigger conditions, in the order the kind checks them; each as far as the kind uses it.
    virtual void CheckConditions(ObjectListsRecord& check, int32_t& problem)
    {
        CheckCondition(1, ChecksCondition(1) && PartFields::TriggerKind(m_record, 1) != 0, check, problem);
        CheckCondition(2, ChecksCondition(2) && PartFields::TriggerKind(m_record, 2) != 65, check, problem);
    }
    // A used address of the check: false, counted as an address problem, when it is unusable.
    bool CheckUsedAddress(uint32_t handle, ObjectListsRecord& check, int32_t& problem)
    {
        if (!IsUnusableAddress(handle))
            return true;
        CountProblem(check.AddressProblemCount(), check, problem);
        return false;
    }
    // A used address of the check: an unusable one is an address problem, a sound one is entered into
    // the check record's maps with its use and word count. True when it was sound.
    bool CheckAddressUse(uint32_t handle, int use, int wordCount, ObjectListsRecord& check, int32_t& problem)
    {
        return CPartsObject::CheckAddressUse(handle, use, wordCount, check, problem, PartFields::Name(m_record));
    }
    // The common address, where the panel reads it (common-address mode 2): one word read.
    void CheckCommonAddress(uint32_t mode, uint32_t handle, ObjectListsRecord& check, int32_t& problem)
    {
        if (mode == 2)
            CheckAddressUse(handle, ADDRESS_USE_READ, 1, check, problem);
    }
    void CountProblem(uint32_t& counter, ObjectListsRecord& check, int32_t& problem)
    {
        CountCheckProblem(counter, check, problem, PartFields::Name(m_record));
    }
    // The display kinds' query: their one list number, the extended settings and the common answers.
    // True, with the object information begun, where the kind completes it; else answer holds the reply.
    bool BeginDisplayQuery(int code, void* data, int& answer)
    {
        if (code == kQueryListNumbers)
            answer = QueryDisplayListNumber(data);
        else if (code == kQueryExtended)
            answer = AnswerExtendedSettings(m_record, data);
        else if (code != kQueryObjectInfo)
            answer = QueryPartInfo(m_record, code, data);
        else if (data == nullptr || QueryPartInfo(m_record, code, data) == 0)
            answer = 0;
        else
            return true;
        return false;
    }
    // The list-number exchange of a kind with the display group only: the query marks the selection's
    // first number mixed where this part's differs, and, for a display part, the selection as one
    // without an operation group; the update takes a first number that is not mixed.
    int QueryDisplayListNumber(void* data, bool noOperationGroup = true)
    {
        auto* lists = dynamic_cast<PartsRecord*>(static_cast<DataRecord*>(data));
        if (lists == nullptr)
            return 0;
        if (PartFields::ListNumber1(*lists) != PartFields::ListNumber1(m_record))
            PartFields::ListNumber1(*lists) = kMixed;
        if (noOperationGroup)
            lists->m_MultiObjectFlag = 1;
        return 1;
    }
    int UpdateDisplayListNumber(void* data)
    {
        auto* lists = dynamic_cast<PartsRecord*>(static_cast<DataRecord*>(data));
        if (lists == nullptr)
            return 0;
        if (PartFields::ListNumber1(*lists) != kMixed)
            TakeListNumbers(PartFields::ListNumber1(*lists), PartFields::ListNumber2(m_record));
        return 1;
    }
    void TakeListNumbers(int32_t first, int32_t second)
    {
        KindRecord next(m_record);
        PartFields::ListNumber1(next) = first;
        PartFields::ListNumber2(next) = second;
        SwapListNumberReferences(m_record, next);
        PartFields::ListNumber1(m_record) = PartFields::ListNumber1(next);
        PartFields::ListNumber2(m_record) = PartFields::ListNumber2(next);
    }
    // The usual drawing of a button: design, the shown state's text, the labels. A part the list
    // filter hides answers 1 and draws nothing.
    int DrawButton(CDC* dc, EditorViewOptions* options, bool onState, uint32_t labelAddress,
                   BOOL addressIsNumber = FALSE)
    {
        if (options == nullptr)
            return 0;
        if (!PassesListFilter(*options, m_record))
            return 1;
        if (dc == nullptr)
            return 0;
        DrawPartDesign(dc, PartEditorFields::ShowingState(*options, onState), m_record);
        const int result = DrawStateText(dc, *options, m_record, Texts(), onState ? TRUE : FALSE);
        DrawButtonLabels(dc, *options, labelAddress, true, addressIsNumber);
        return result;
    }
    // The queries of a data part that shows one main address: code 164, the object information with
    // that address's texts, the rest as every part answers.
    int QueryDataPart(int code, void* data, const uint32_t* mainAddress, bool bothLists = true)
    {
        if (code == kQueryExtended)
            return AnswerExtendedSettings(m_record, data);
        if (code != kQueryObjectInfo)
            return QueryPartInfo(m_record, code, data);
        if (data == nullptr || QueryPartInfo(m_record, code, data) == 0)
            return 0;
        FillPartTexts(*static_cast<ObjectTextRecord*>(data), mainAddress, bothLists);
        return 1;
    }
    // The part's own texts of its object information (query code 5): the address text and tag
    // comment when it shows an address, each trigger's kind text and condition text, the list numbers, the state text.
    void FillPartTexts(ObjectTextRecord& info, const uint32_t* address, bool bothLists = true)
    {
        if (address != nullptr)
        {
            GetAddressText(&info.m_AddressText, *address);
            GetTagCommentText(&info.m_AddressTip, *address);
        }
        GetTriggerActionText(&info.m_TriggerTypeText, m_record.m_Trigger, 1);
        GetTriggerConditionText(&info.m_TriggerText, m_record.m_Trigger, 1);
        GetTriggerActionText(&info.m_VisibleTriggerTypeText, m_record.m_Trigger, 2);
        GetTriggerConditionText(&info.m_VisibleTriggerText, m_record.m_Trigger, 2);
        GetListNumberText(&info.m_Security1Text, PartFields::ListNumber1(m_record), m_record.m_OwnerKey);
        if (bothLists)
            GetListNumberText(&info.m_Security2Text, PartFields::ListNumber2(m_record), m_record.m_OwnerKey);
        FillStateTextInfo(info, PartEditorFields::EditorState(m_record) != 0);
    }
    // The object information's state text: the state's message with its number, or its own text.
    void FillStateTextInfo(ObjectTextRecord& info, bool onState)
    {
        PartStateTexts texts = Texts();
        if (!texts.IsPresent())
            return;
        if (PartFields::TextSource(m_record) == 1)
        {
            const int32_t number = onState ? *texts.onMessage : *texts.offMessage;
            TextFontRecord message;
            SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_MESSAGE, static_cast<WPARAM>(number),
                       reinterpret_cast<LPARAM>(&message));
            info.m_MessageNumberText.Format("%d", number);
            info.m_MessageText = message.m_Text;
            info.m_DisplayText = message.m_Text;
        }
        else
            info.m_DisplayText = onState ? *texts.onText : *texts.offText;
        if (m_PlacementState == 2)
            info.m_ShadeFlag = m_Problem == 1 ? 1 : 0;
    }
    // The editor labels below the rectangle's left edge + 2: name and address, both triggers' texts,
    // the input order of an input, and in the editing view the list numbers the view asks for (a display part has only the first).
    void DrawButtonLabels(CDC* dc, const EditorViewOptions& view, uint32_t address, bool bothLists = true,
                          BOOL addressIsNumber = FALSE, const int* inputOrder = nullptr)
    {
        RECT rect;
        GetNormalizedRect(m_record, &rect);
        rect.left += 2;
        DrawNameAndAddressLabels(dc, view, m_record, &rect, address, addressIsNumber);
        DrawTriggerTextLabel(dc, view, m_record, &rect, 1);
        DrawTriggerTextLabel(dc, view, m_record, &rect, 2);
        if (inputOrder != nullptr)
            DrawInputOrderLabel(dc, view, &rect, *inputOrder);
        if (view.m_ViewKind == 0 && view.m_ShowListNumber1 == 1)
            DrawListNumberLabel(dc, view, &rect, PartFields::ListNumber1(m_record));
        if (bothLists && view.m_ViewKind == 0 && view.m_ShowListNumber2 == 1)
            DrawListNumberLabel(dc, view, &rect, PartFields::ListNumber2(m_record));
    }
    // The shown state: 2 follows the view's own state word.
    bool ShowsOnState() const
    {
        const int32_t editorState = PartEditorFields::EditorState(const_cast<KindRecord&>(m_record));
        return editorState == 2 ? m_ShownState != 0 : editorState != 0;
    }

    // The object check of a part built from stored data, in its owner screen's extent.
    void RunStoredCheck()
    {
        m_PlacementState = 2;
        int32_t extent[2] = {0, 0};
        HeldScreenSizes::Ask(m_record.m_OwnerKey, extent);
        ObjectListsRecord check;
        check.ScreenWidth() = static_cast<uint32_t>(extent[0]);
        check.ScreenHeight() = static_cast<uint32_t>(extent[1]);
        CheckObject(NOTIFY_CHECK_OBJECT, check);
    }

    PartsRecord& HeldRecord() override { return m_record; }

    KindRecord m_record;
    KindRecord m_saved;
    int32_t m_Problem = 0;
    int32_t m_ShownState = 0;

private:
    void TakeCommonObjectData(const KindRecord& given)
    {
        m_record.FigureRecord::CopyFrom(given);
        m_record.m_TypeCode = KindTypeCode<KindRecord>();
    }
    void BuildPlaced(const KindRecord& given)
    {
        TakeCommonObjectData(given);
        AssignDefaultName(m_record);
        if (TakesObjectSerial())
            TakeSerial(m_record);
        PrepareNewRecord(m_record, CREATION_PLACED);
        if (SavesCopyBeforeDefaults())
            m_saved = m_record;
        ResetDesign(m_record);
        TakeNewKindDefaults(m_record);
        KindRecord none(m_record);
        PartFields::DesignSource(none) = DESIGN_PLAIN;
        ApplyDesignChange(none, m_record);
        if (!SavesCopyBeforeDefaults())
            m_saved = m_record;
        TakeDefaultFont();
        m_PlacementState = 0;
    }
    void TakeNamedObjectData(const KindRecord& given)
    {
        TakeCommonObjectData(given);
        m_record.m_PictureImportFlag = given.m_PictureImportFlag;
        m_record.m_DesignPictureFiles = given.m_DesignPictureFiles;
        AssignDefaultName(m_record);
        if (TakesObjectSerial())
            TakeSerial(m_record);
    }
    void BuildNamed(const KindRecord& given)
    {
        if (NamedAsTextFrame() && ScreenObjectSeries().namedTextFramesTakeDefaultsFirst)
        {
            BuildNamedTextFrame(given);
            return;
        }
        TakeNamedObjectData(given);
        // The imported pictures are registered by the import; a library design is registered here, and
        // only a part that brought no pictures aligns its frame words with its kind's default.
        const bool bringsPictures = m_record.m_PictureImportFlag == 1;
        if (!bringsPictures || ImportDesignPictures(m_record) == 0)
        {
            ResetDesignFromPreset(m_record);
            if (!bringsPictures)
                SyncKindDefaults(m_record);
            RegisterDesignReferences(m_record);
        }
        PrepareNewRecord(m_record, CREATION_NAMED);
        TakeNamedKindDefaults(m_record);
        m_saved = m_record;
        TakeDefaultFont();
    }
    // A text frame of the series that take its kind defaults first: the previous record is the one
    // with the kind's text settings, before the library design replaces the record's own.
    void BuildNamedTextFrame(const KindRecord& given)
    {
        TakeNamedObjectData(given);
        PrepareNamedTextFrame(m_record);
        TakeNamedKindDefaults(m_record);
        m_saved = m_record;
        ResetDesignFromPreset(m_record);
        SyncKindDefaults(m_record);
        RegisterDesignReferences(m_record);
        TakeDefaultFont();
    }
    // The default font of new parts; a button under the font manager's "Windows" font (by its exact
    // name) draws its state texts in Windows fonts, loaded now and marked to be stored.
    void TakeDefaultFont()
    {
        PartFields::PanelFontNumber(m_record) = GetDefaultFontNumber();
        if constexpr (std::is_base_of<ButtonPartsRecord, KindRecord>::value)
        {
            if (!IsWindowsFontNumber(PartFields::PanelFontNumber(m_record), false))
                return;
            PartFields::WindowsFontFlag(m_record) = 1;
            for (FontRecord* font : {&PartFields::OnFont(m_record), &PartFields::OffFont(m_record)})
            {
                font->m_RegisterPending = 1;
                LoadWindowsFontDetails(*font);
            }
        }
    }
    // The state fonts of a part in Windows fonts that the sheet marked as changed go to the font
    // manager, the on-state font first, and lose their marks.
    void StoreMarkedWindowsFonts()
    {
        if constexpr (std::is_base_of<ButtonPartsRecord, KindRecord>::value)
        {
            if (PartFields::WindowsFontFlag(m_record) != 1)
                return;
            for (FontRecord* font : {&PartFields::OnFont(m_record), &PartFields::OffFont(m_record)})
            {
                if (font->m_RegisterPending != 1)
                    continue;
                RegisterWindowsFont(font->m_LogFont, font->m_CharacterSpacing, font->m_LineSpacing);
                font->m_RegisterPending = 0;
            }
        }
    }
    void FillFontCodePages()
    {
        if (PartFields::WindowsFontFlag(m_record) != 1 || !FillsFontCodePagesOnLoad())
            return;
        for (FontRecord* font : {&PartFields::OnFont(m_record), &PartFields::OffFont(m_record)})
            SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_CODE_PAGE, font->m_LogFont.lfCharSet,
                       reinterpret_cast<LPARAM>(&font->m_CodePage));
    }
    // A loaded record whose state picture is unknown keeps its settings: only its design falls back
    // to the kind's default, and the check marks the part.
    void BuildLoaded(const KindRecord& given)
    {
        KindRecord next(given);
        const bool designLost = SetRecord(&next) == 0;
        if (designLost)
        {
            KindRecord fallBack(given);
            ResetDesign(fallBack);
            SetRecord(&fallBack);
        }
        if (TakesObjectSerial() && GetScreenLockCount(m_record.m_OwnerKey) > 0)
            TakeSerial(m_record);
        if constexpr (std::is_base_of<ButtonPartsRecord, KindRecord>::value)
            FillFontCodePages();
        m_saved = m_record;
        RunStoredCheck();
        if (designLost)
            m_Problem = 1;
    }
    // The pages register what they change as the user edits; a cancelled sheet moves every
    // reference back, whichever changed.
    void PutReferencesBack(KindRecord& edited, KindRecord& unedited)
    {
        MoveAddressReferences(edited, unedited);
        MoveKindReferences(edited, unedited);
        SwapListNumberReferences(edited, unedited);
        ApplyDesignChange(edited, unedited);
        PartStateTexts editedTexts = StateTextsOf(edited);
        PartStateTexts uneditedTexts = StateTextsOf(unedited);
        if (editedTexts.IsPresent())
            SwapStateMessages(edited, editedTexts, unedited, uneditedTexts);
    }
    int CheckObject(int code, ObjectListsRecord& check)
    {
        if (LeftOutOfCheck())
            return 1;
        if (CountsInObjectTotal())
            check.ObjectCount() += 1;
        int32_t problem = 0;
        const POINT limit = {static_cast<LONG>(check.ScreenWidth()), static_cast<LONG>(check.ScreenHeight())};
        int32_t outside = 0;
        if (CheckInsideScreen(m_record, limit, &outside) == 0)
            problem = 1;
        check.OutsideCount() += static_cast<uint32_t>(outside);
        CheckKindAddresses(check, problem);
        CheckConditions(check, problem);
        CheckAfterConditions(check, problem);
        if (code == NOTIFY_CHECK_OBJECT)
        {
            m_PlacementState = 2;
            m_Problem = problem;
        }
        else
            m_Problem = 0;
        return 1;
    }
};
