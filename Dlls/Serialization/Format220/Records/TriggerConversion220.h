// What a format-2.20 record's trigger block gives the editor and the cross references. The editor's
// trigger kind is the selector's, but an expression (3) stays one only on the commands (bit, word,
// screen and print command) and is the data parts' expression kind 6 elsewhere, and a timer's kinds 4
// and 5 are its 1 and 2. An expression goes to the trigger-condition library as its text, its
// addresses registered; an address trigger as the registered trigger address's text, the condition's
// first item carrying the address. Any refusal on the way leaves the part without a trigger (kind 0).
#pragma once
#include <cstdint>

#include "Format220/Records/TriggerBlock220.h"

class CCrossRefRegistry;
class PartsRecord;
struct SerializerSeries;

namespace ser220
{
// The editor's trigger kind of the block on a part of the editor kind.
int32_t EditorTriggerKind(const TriggerBlock220& trigger, int32_t typeCode);

void TriggerToEditor(const TriggerBlock220& trigger, int32_t typeCode, const SerializerSeries& series,
                     PartsRecord& part);

// Whether the block names a trigger address (the kinds 1, 2, 4 and 5 of its selector).
bool HasTriggerAddress(const TriggerBlock220& trigger);

// The trigger's references: the trigger address without a text, where the block names one; then every
// address its condition names (the trigger-condition library's reading of the condition, its addresses
// registered) as a read use of 1 word, or 2 where the address's device counts in double words.
void AddTriggerReferences(const TriggerBlock220& trigger, int32_t typeCode, const SerializerSeries& series,
                          CCrossRefRegistry& registry);
} // namespace ser220
