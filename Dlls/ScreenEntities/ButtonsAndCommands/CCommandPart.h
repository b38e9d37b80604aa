// What every command part does alike. A command has no face on the panel: the panel runs it when its
// first trigger condition fires. The editor shows it as a plain frame, drawn, hit and outlined only
// while the view shows commands, and never resized; it takes no serial number and no list numbers.
// Its references are the kind's device addresses (AddressSet, the common address included, so that
// register, release, move and remap all visit the same handles) and its first condition; a kind adds
// what else it refers to through the Kind* hooks.
//
// The multi-function parts keep command records as actions and visit them through a short-lived
// command built from a copy (CREATION_SERIALIZER_COPY): the Action* operations register, release,
// validate, advance, remap and check that copy's addresses in the owner's name.
#pragma once
#include <cstdint>
#include <vector>

#include "PartBases/CRecordHoldingPart.h"
#include "PartBases/CRecordPart.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Figures/HeldScreenSizes.h"

// The start page a command's sheet opens with, by the item the user asked for.
constexpr int32_t kCommandTriggerPage = 1;
constexpr int32_t kCommandCommentPage = 2;

template <class KindRecord> class CCommandPart : public CRecordHoldingPart
{
public:
    // attributes
    KindRecord& Record() { return m_record; }
    const KindRecord& SavedRecord() const { return m_saved; }
    bool HasProblem() const { return m_Problem != 0; }
    // The view's command display flag as the last Draw saw it (1 after placing a new command).
    bool ShowsCommands() const { return m_ShowsCommands == 1; }

    // overridables: record exchange and references
    int Query(int code, void* data) override
    {
        if (code == kQueryExtended)
            return AnswerExtendedSettings(m_record, data);
        if (code != kQueryObjectInfo)
            return QueryPartInfo(m_record, code, data);
        if (data == nullptr || QueryPartInfo(m_record, code, data) == 0)
            return 0;
        auto& info = *static_cast<ObjectTextRecord*>(data);
        FillAddressInfo(info);
        GetTriggerActionText(&info.m_TriggerTypeText, m_record.m_Trigger, 1);
        GetTriggerConditionText(&info.m_TriggerText, m_record.m_Trigger, 1);
        if (m_PlacementState == 2)
            info.m_ShadeFlag = m_Problem == 1 ? 1 : 0;
        return 1;
    }
    int GetRecord(DataRecord* out) override
    {
        auto* record = dynamic_cast<KindRecord*>(out);
        if (record == nullptr)
            return 0;
        *record = m_record;
        return 1;
    }
    int UpdateFromRecord(int code, void* data) override { return UpdatePartFromRecord(m_record, code, data); }
    // A kind may refuse the change (MoveKindReferences); then nothing moves and the answer is 0.
    int SetRecord(DataRecord* record) override
    {
        const auto* given = dynamic_cast<KindRecord*>(record);
        if (given == nullptr || given->m_TypeCode != KindTypeCode<KindRecord>())
            return 0;
        KindRecord next(*given);
        PartFields::DesignSource(next) = DESIGN_PLAIN;
        AdmitRecord(next);
        if (MoveKindReferences(m_record, next) == 0)
            return 0;
        MoveAddressReferences(m_record, next);
        MoveCondition(m_record, next);
        KindRecord old(m_record);
        m_record = next;
        OnRecordChanged(old);
        return 1;
    }
    int RegisterReferences() override { return RegisterRecordReferences(m_record); }
    int ReleaseReferences() override { return ReleaseRecordReferences(m_record); }
    // The refresh of every use: the device manager has dropped them all, and a screen open in the
    // editor (one never saved included) is not loaded again, so the command registers its device
    // addresses and first condition again itself; a freshly loaded one releases what it registered.
    // Its other references (a script, a popup link) are no device addresses and stay as they are.
    int Recalculate(int, int) override
    {
        ReleaseRecordAddresses(m_record);
        return RegisterRecordAddresses(m_record);
    }
    int SaveState() override
    {
        m_saved = m_record;
        return 1;
    }
    int RestoreState() override { return SetRecord(&m_saved); }

    // overridables: edits. The pages register what they change as the user edits; a cancelled
    // sheet moves every reference back, whichever changed, and leaves the record as it was.
    int EditProperties() override
    {
        KindRecord edited(m_record);
        KindRecord unedited(m_record);
        if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_PARTS_OBJECT_PSHEET,
                       reinterpret_cast<LPARAM>(&edited)) == IDOK)
            return SetRecord(&edited);
        MoveKindReferences(edited, unedited);
        MoveAddressReferences(edited, unedited);
        MoveCondition(edited, unedited);
        m_record = unedited;
        return 0;
    }
    // A command gives back only the number of its kind in the screen.
    int OnPropertiesCancelled() override
    {
        ReleaseKindNumber(m_record);
        return 1;
    }
    // A pasted copy (3) or a repeated copy (159); the repeated copy advances only when the source
    // asks for it. A refused validation leaves everything as it was.
    int RefreshFromRecord(int code, DataRecord* record) override
    {
        const auto* given = dynamic_cast<KindRecord*>(record);
        if ((code != 3 && code != 159) || given == nullptr)
            return 0;
        IncrementSettings settings;
        if (ReadIncrementSettings(&settings) == 0)
            return 0;
        KindRecord next(*given);
        AdmitRecord(next);
        const int valid = ValidateCopy(next, settings);
        if (valid != 1)
            return valid;
        m_record = next;
        PartFields::DesignSource(m_record) = DESIGN_PLAIN;
        if (code == 3 || next.m_Operation == 1)
        {
            IncrementTrigger1Addresses(&m_record, settings);
            AdvanceCopy(m_record, settings);
        }
        RegisterReferences();
        return 1;
    }
    int ApplyKindSettings(DataRecord*) override { return 0; }
    int CollectReferences(AddressHandleMap* handles) override
    {
        return handles != nullptr ? RemapActionReferences(*handles) : 0;
    }
    int Notify(int code, void* data) override
    {
        auto* check = static_cast<ObjectListsRecord*>(data);
        return check != nullptr ? CheckObject(code, *check) : 0;
    }
    int SelectStartPage(int item) override
    {
        StartPage() = item == 8 ? kCommandTriggerPage : item == 10 ? kCommandCommentPage : 0;
        return 1;
    }

    // overridables: small settings

    // overridables: geometry of the frame, shown only while the view shows commands
    int Draw(CDC* dc, EditorViewOptions* options) override
    {
        if (options == nullptr)
            return 0;
        m_ShowsCommands = options->m_Word10;
        if (dc == nullptr || m_ShowsCommands != 1)
            return 1;
        const int answer = DrawPartDesign(dc, *options, m_record);
        RECT rect;
        GetNormalizedRect(m_record, &rect);
        rect.left += 2;
        uint32_t label = 0;
        BOOL isNumber = FALSE;
        EditorViewOptions view(*options);
        if (!LabelOf(label, isNumber))
            view.m_ShowAddresses = 0;
        DrawNameAndAddressLabels(dc, view, m_record, &rect, label, isNumber);
        DrawTriggerTextLabel(dc, view, m_record, &rect, 1);
        return answer;
    }
    int DrawTracker(CDC* dc, EditorViewOptions* options, int handleCount) override
    {
        if (dc == nullptr || options == nullptr || options->m_Word10 != 1)
            return 0;
        return DrawSelectionHandles(dc, m_record, *options, handleCount);
    }
    int HitTest(POINT* point, int, EditorViewOptions* options) override
    {
        if (point == nullptr || (options != nullptr && options->m_Word10 != 1))
            return 0;
        return HitTestRect(*point, m_record);
    }
    int DrawOutline(CDC* dc, EditorViewOptions* options, FigureRecord* drag) override
    {
        if (dc == nullptr || options == nullptr || drag == nullptr || options->m_Word10 != 1)
            return 0;
        return DrawMoveOutline(dc, *options, m_record, *drag);
    }
    int DrawPreview(CDC*, EditorViewOptions*, FigureRecord*, int) override { return 0; }
    int Resize(FigureRecord*, int) override { return 0; }

    // The action operations of the multi-function parts, on a command built from an action's record.
    int RegisterActionReferences(const PartsRecord& owner)
    {
        int all = 1;
        PartAddressSet addresses = AddressSet(m_record);
        for (int i = 0; i < addresses.count; ++i)
            all &= AddAddressReference(*addresses.handles[i], owner) != 0 ? 1 : 0;
        return all;
    }
    // The handles of the action's address uses, in the order they are registered.
    int AppendActionAddresses(std::vector<uint32_t>& handles)
    {
        PartAddressSet addresses = AddressSet(m_record);
        for (int i = 0; i < addresses.count; ++i)
            handles.push_back(*addresses.handles[i]);
        return 1;
    }
    int ReleaseActionReferences(const PartsRecord& owner)
    {
        int all = 1;
        PartAddressSet addresses = AddressSet(m_record);
        for (int i = 0; i < addresses.count; ++i)
            all &= ReleaseAddressReference(*addresses.handles[i], owner) != 0 ? 1 : 0;
        return all;
    }
    // The first refusal (its error box already shown) is the answer.
    int ValidateActionAddresses(int32_t addressIncrement)
    {
        return ValidateAddresses(m_record, addressIncrement);
    }
    int IncrementActionAddresses(const IncrementSettings& settings)
    {
        return AdvanceAddresses(m_record, settings);
    }
    int RemapActionReferences(const AddressHandleMap& handles)
    {
        int changed = 0;
        PartAddressSet addresses = AddressSet(m_record);
        for (int i = 0; i < addresses.count; ++i)
            changed |= RemapHandle(addresses.handles[i], handles);
        changed |= RemapConditionHandles(m_record, 1, handles);
        return changed != 0;
    }
    // 1 when the action's addresses are sound; problems are named after the owner. No state changes.
    int CheckAction(int, ObjectListsRecord& check, const PartsRecord& owner)
    {
        check.ObjectCount() += 1;
        int32_t problem = 0;
        CheckKindAddresses(check, problem, ProblemNaming{PartFields::Name(owner), true});
        return problem == 0 ? 1 : 0;
    }

protected:
    // Who a problem is reported for, and whether this check is an action's.
    struct ProblemNaming
    {
        const CString& name;
        bool action;
    };

    // The kind's device addresses, in the order every reference operation visits them.
    virtual PartAddressSet AddressSet(KindRecord& record) = 0;
    // The addresses a copy validates and advances; all of the set unless the kind says otherwise.
    virtual PartAddressSet CopiedAddressSet(KindRecord& record, bool validating)
    {
        (void)validating;
        return AddressSet(record);
    }
    // The kind's address checks (the common tallies and the placement are done by CheckObject).
    virtual void CheckKindAddresses(ObjectListsRecord& check, int32_t& problem,
                                    const ProblemNaming& naming) = 0;
    // The check of the first condition: a condition kind without a usable number is a condition
    // problem; a usable one's addresses are entered as read.
    virtual void CheckCondition(ObjectListsRecord& check, int32_t& problem)
    {
        if (PartFields::TriggerKind(m_record, 1) != 0)
            CheckConditionUse(PartFields::ConditionNumber(m_record, 1), 1, check.ConditionProblemCount(), check,
                              problem, PartFields::Name(m_record));
    }
    // The address label: the handle or number it shows; false for a label of the name only.
    virtual bool LabelOf(uint32_t& value, BOOL& isNumber) = 0;
    virtual void FillAddressInfo(ObjectTextRecord& info) = 0;
    // References of the kind beyond its addresses and condition; a move answering 0 refuses the change.
    virtual int RegisterKindReferences(KindRecord&) { return 1; }
    virtual int ReleaseKindReferences(KindRecord&) { return 1; }
    virtual int MoveKindReferences(KindRecord&, KindRecord&) { return 1; }
    virtual void OnRecordChanged(KindRecord&) {}
    // What a record the command takes must leave out (a record change or a copy).
    virtual void AdmitRecord(KindRecord&) {}
    // A command counts itself in the check; a multi-function command leaves that to its actions.
    virtual bool CountsItself() const { return true; }
    // Whether the condition is checked before the kind's addresses.
    virtual bool ChecksConditionFirst() const { return false; }
    // The copy's own tests and advances beyond the addresses.
    virtual int ValidateCopy(KindRecord& next, const IncrementSettings& settings)
    {
        const int addresses = ValidateAddresses(next, settings.m_AddressIncrement);
        if (addresses != 1)
            return addresses;
        const uint32_t kind = PartFields::TriggerKind(next, 1);
        const uint32_t number = PartFields::ConditionNumber(next, 1);
        if ((kind == 4 || kind == 5) && number != 0)
            return IncrementConditionAddress(number, 1, settings.m_AddressIncrement);
        return 1;
    }
    virtual void AdvanceCopy(KindRecord& record, const IncrementSettings& settings)
    {
        AdvanceAddresses(record, settings);
    }
    // The first condition kind of a new command.
    virtual uint32_t NewConditionKind() const { return 4; }
    virtual void TakePlacedDefaults(KindRecord&) {}

    // To be called by the kind's constructor, where the kind's address set is known.
    void Build(int mode, const KindRecord& given)
    {
        switch (mode)
        {
        case CREATION_PLACED:
            BuildPlaced(given);
            break;
        case CREATION_LOADED:
        case CREATION_DESIGN_ENTRY:
            BuildLoaded(given);
            break;
        case CREATION_SERIALIZER_COPY:
            m_record = given;
            break;
        default:
            break;
        }
        PartFields::DesignSource(m_record) = DESIGN_PLAIN;
        m_saved = m_record;
    }

    int RegisterRecordReferences(KindRecord& record)
    {
        const int addresses = RegisterRecordAddresses(record);
        return addresses & (RegisterKindReferences(record) != 0 ? 1 : 0);
    }
    int ReleaseRecordReferences(KindRecord& record)
    {
        const int addresses = ReleaseRecordAddresses(record);
        return addresses & (ReleaseKindReferences(record) != 0 ? 1 : 0);
    }
    // The address set and the first condition's addresses; 1 when every address was taken.
    int RegisterRecordAddresses(KindRecord& record)
    {
        int all = 1;
        PartAddressSet addresses = AddressSet(record);
        for (int i = 0; i < addresses.count; ++i)
            all &= AddAddressReference(*addresses.handles[i], record) != 0 ? 1 : 0;
        if (PartFields::ConditionNumber(record, 1) != 0)
            AddConditionAddressReferences(PartFields::ConditionNumber(record, 1), 1, record);
        return all;
    }
    int ReleaseRecordAddresses(KindRecord& record)
    {
        int all = 1;
        PartAddressSet addresses = AddressSet(record);
        for (int i = 0; i < addresses.count; ++i)
            all &= ReleaseAddressReference(*addresses.handles[i], record) != 0 ? 1 : 0;
        if (PartFields::ConditionNumber(record, 1) != 0)
            ReleaseConditionAddressReferences(PartFields::ConditionNumber(record, 1), 1, record);
        return all;
    }
    // An address in use: 0, or (unless askDevices is false) one the device manager reports, is an
    // address problem; a sound one is entered into the check record's maps with its use and word
    // count. True when it was sound.
    bool CheckAddress(uint32_t handle, int use, int wordCount, ObjectListsRecord& check, int32_t& problem,
                      const ProblemNaming& naming, bool askDevices = true)
    {
        return CheckAddressUse(handle, use, wordCount, check, problem, naming.name, askDevices);
    }
    static void CountProblem(uint32_t& counter, ObjectListsRecord& check, int32_t& problem,
                             const CString& name)
    {
        CountCheckProblem(counter, check, problem, name);
    }
    int32_t& StartPage() { return PartEditorFields::StartPage(m_record); }
    // The label and the information of a kind that shows one of its addresses.
    static bool AddressLabel(uint32_t handle, uint32_t& value, BOOL& isNumber)
    {
        value = handle;
        isNumber = FALSE;
        return true;
    }
    static void FillAddressTexts(ObjectTextRecord& info, uint32_t handle)
    {
        GetAddressText(&info.m_AddressText, handle);
        GetTagCommentText(&info.m_AddressTip, handle);
    }

    PartsRecord& HeldRecord() override { return m_record; }

    KindRecord m_record;
    KindRecord m_saved;
    int32_t m_ShowsCommands = 0;
    int32_t m_Problem = 0;

private:
    void BuildPlaced(const KindRecord& given)
    {
        m_ShowsCommands = 1;
        m_record.FigureRecord::CopyFrom(given);
        m_record.m_TypeCode = KindTypeCode<KindRecord>();
        AssignDefaultName(m_record);
        EnforceMinimumSize(m_record, 20, 20, 40);
        PartFields::TriggerKind(m_record, 1) = NewConditionKind();
        TakePlacedDefaults(m_record);
        m_PlacementState = 0;
    }
    void BuildLoaded(const KindRecord& given)
    {
        KindRecord next(given);
        SetRecord(&next);
        m_PlacementState = 2;
        int32_t extent[2] = {0, 0};
        HeldScreenSizes::Ask(m_record.m_OwnerKey, extent);
        ObjectListsRecord check;
        check.ScreenWidth() = static_cast<uint32_t>(extent[0]);
        check.ScreenHeight() = static_cast<uint32_t>(extent[1]);
        CheckObject(NOTIFY_CHECK_OBJECT, check);
    }
    void MoveAddressReferences(KindRecord& oldRecord, KindRecord& newRecord)
    {
        PartAddressSet before = AddressSet(oldRecord);
        PartAddressSet after = AddressSet(newRecord);
        for (int i = 0; i < before.count && i < after.count; ++i)
            SwapAddressReference(*before.handles[i], oldRecord, *after.handles[i], newRecord);
    }
    static void MoveCondition(KindRecord& oldRecord, KindRecord& newRecord)
    {
        const uint32_t oldNumber = PartFields::ConditionNumber(oldRecord, 1);
        const uint32_t newNumber = PartFields::ConditionNumber(newRecord, 1);
        if (oldNumber == newNumber)
            return;
        if (oldNumber != 0)
            ReleaseConditionAddressReferences(oldNumber, 1, oldRecord);
        if (newNumber != 0)
            AddConditionAddressReferences(newNumber, 1, newRecord);
    }
    int ValidateAddresses(KindRecord& record, int32_t addressIncrement)
    {
        PartAddressSet addresses = CopiedAddressSet(record, true);
        for (int i = 0; i < addresses.count; ++i)
        {
            const int answer = IncrementAddress(*addresses.handles[i], addressIncrement);
            if (answer != 1)
                return answer;
        }
        return 1;
    }
    int AdvanceAddresses(KindRecord& record, const IncrementSettings& settings)
    {
        int all = 1;
        PartAddressSet addresses = CopiedAddressSet(record, false);
        for (int i = 0; i < addresses.count; ++i)
            all &= StepStation(addresses.handles[i], settings) != 0 ? 1 : 0;
        return all;
    }
    int CheckObject(int code, ObjectListsRecord& check)
    {
        if (CountsItself())
            check.ObjectCount() += 1;
        int32_t problem = 0;
        const POINT limit = {static_cast<LONG>(check.ScreenWidth()), static_cast<LONG>(check.ScreenHeight())};
        int32_t outside = 0;
        if (CheckInsideScreen(m_record, limit, &outside) == 0)
            problem = 1;
        check.OutsideCount() += static_cast<uint32_t>(outside);
        const ProblemNaming naming{PartFields::Name(m_record), false};
        if (ChecksConditionFirst())
            CheckCondition(check, problem);
        CheckKindAddresses(check, problem, naming);
        if (!ChecksConditionFirst())
            CheckCondition(check, problem);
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
