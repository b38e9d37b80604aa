// The actions a multi-function button carries: the six kinds with their list text and the dialog code
// that edits each, a full copy of an action and the assignment back (every field and text, by kind),
// the address fields that keep a tag name beside their handle, the list's address column and the
// reset of what only the detail view edits.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "CString.h"

class PartsRecord;

// One registered address of an action: its handle, the tag text kept beside it, the request kind
// its tag lookups use.
struct ActionAddress
{
    uint32_t* handle;
    CString* tagText;
    int requestKind;
};

struct ActionKind
{
    int32_t typeCode;
    int text;       // the list's kind text
    int dialogCode; // the dialog that edits the action
};

class MultiButtonActions
{
public:
    static constexpr int kMaximumActions = 32;
    static constexpr int32_t kKeyActionKindText = 537; // the hub's kind text of a key action

    // The kinds in the order of the kind combo box.
    static const std::vector<ActionKind>& Kinds();
    // The kind's row; null for a type code outside the table.
    static const ActionKind* KindOf(int32_t typeCode);
    // A new action of the kind with its initial values; null for a type code outside the table.
    static std::unique_ptr<PartsRecord> Create(int32_t typeCode);
    // A copy of every field and text of the action; null for a kind outside the table.
    static std::unique_ptr<PartsRecord> Copy(const PartsRecord& action);
    // Every field and text of the source (of the same kind) into the target.
    static void AssignBack(PartsRecord& target, const PartsRecord& source);
    // The action's registered addresses that keep a tag text, in record order; the first is the one
    // the list shows (none for the print, key and script actions).
    static std::vector<ActionAddress> AddressesOf(PartsRecord& action);
    // The list's third column: the shown address's text (the tag text in a tag-name project, else the
    // registered address's text), a screen action's number, a script action's number.
    static CString AddressColumnText(PartsRecord& action, bool tagNames);
    // The settings only the detail view edits, back to the action's initial values.
    static void ResetDetailSettings(PartsRecord& action);
};
