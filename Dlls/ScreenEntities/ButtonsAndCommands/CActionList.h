// The actions of a multi-function part: whole command and key-button records kept in the part's own
// record. An action is never an object of the screen; each visit builds a short-lived command of the
// action's class from a copy of the record, runs its action operation with the part's record as the
// owner (so every address use and every problem is the part's), writes changed addresses back into
// the action and drops the command again. Key-button actions take part only in the check.
#pragma once
#include <vector>

#include "PartBases/CPartsObject.h"
#include "Records/ScreenObjects/SubOperationList.h"

class ObjectListsRecord;
class ObjectTextRecord;

class CActionList
{
public:
    explicit CActionList(SubOperationList& actions) : m_actions(actions) {}

    bool IsEmpty() const { return m_actions.GetSize() == 0; }

    // address uses, in the owner's name; 1 when every action's uses were taken (or there is none)
    int RegisterAddresses(const PartsRecord& owner);
    int ReleaseAddresses(const PartsRecord& owner);
    // The refresh of every use: each action's addresses released and registered again in the owner's
    // name; answers the registration's answer.
    int RefreshAddresses(const PartsRecord& owner);
    // copies: the first refusal (its error box shown) answers 0; the advance writes back
    int ValidateAddresses(int32_t addressIncrement);
    int AdvanceAddresses(const IncrementSettings& settings);
    // 1 when an address of an action was replaced
    int RemapAddresses(const AddressHandleMap& handles);
    // Each action's check under the owner's name; true when none found a problem. An empty list can
    // do nothing: a problem, counted unless a library screen is being taken over.
    bool Check(int code, ObjectListsRecord& check, const PartsRecord& owner);

    // The scripts of the script actions, registered in the owner's name; the number the script
    // manager answers (a renumbered script) is written into the action.
    int RegisterScripts(const PartsRecord& owner);
    int ReleaseScripts(const PartsRecord& owner);
    // The refresh of every script use: each script action's use released and registered again;
    // answers the registration's answer.
    int RefreshScripts(const PartsRecord& owner);

    // An edit's uses: this list's (of the owner before) go and the next list's come. A use given up and
    // taken again changes the project (the device manager and the script manager each mark it), so the
    // address uses move only where the owner or the addresses named differ, and the scripts likewise:
    // a cancelled sheet moves nothing. Answers the address uses' answer.
    int MoveUsesTo(CActionList& next, const PartsRecord& owner, PartsRecord& nextOwner);

    // What the editor shows of the part: its first action.
    void FillFirstActionTexts(ObjectTextRecord& info);
    // The label's value; false when it is a number rather than an address handle.
    bool FirstActionLabel(uint32_t& value);

    // Leaves out what a record the part takes may not bring along: the protocol keys of another
    // protocol's library screen and the print actions the panel model cannot carry out; the user
    // is told of dropped print actions.
    void AdmitFromRecord();

private:
    template <class Visitor> int VisitCommands(Visitor visit, bool writeBack, int answer, bool orAnswers);
    template <class Use> int VisitScripts(const PartsRecord& owner, Use use);
    std::vector<int32_t> ScriptNumbers() const;
    // The handles of the actions' address uses, action by action.
    std::vector<uint32_t> AddressHandles();
    void RemoveAt(int index);
    void DropProtocolKeys();
    int DropUnsupportedPrints();

    SubOperationList& m_actions;
};
