/*
 * Builds the table that ties a group member's command type to the 4.10 file records and editor
 * conversions used for it. Each row fixes its types at compile time: the command type, the button
 * and command file records, then the editor's command and button records. The functions passed to
 * a row convert between a button and a group entry, and MemberRows410 gives callers the finished
 * table.
 */
#include "Format410/Records/GroupMemberRows410.h"

#include "Format410/Records/CBitButtonFileRecord.h"
#include "Format410/Records/CBitCommandFileRecord.h"
#include "Format410/Records/CKeyButtonFileRecord.h"
#include "Format410/Records/CKeyCommandFileRecord.h"
#include "Format410/Records/CPrintButtonFileRecord.h"
#include "Format410/Records/CPrintCommandFileRecord.h"
#include "Format410/Records/CScreenButtonFileRecord.h"
#include "Format410/Records/CScreenCommandFileRecord.h"
#include "Format410/Records/CScriptButtonFileRecord.h"
#include "Format410/Records/CScriptCommandFileRecord.h"
#include "Format410/Records/CWordButtonFileRecord.h"
#include "Format410/Records/CWordCommandFileRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/PrintButtonRecord.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/ScriptButtonRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "Records/ScreenObjects/WordCommandRecord.h"

namespace ser410
{
namespace
{
using namespace GroupMemberSteps;

// A 4.10 button keeps its comment as its comment: no row takes it as the spare text.
// clang-format off
const GroupMemberRow kRows[] = {
    Row<TYPE_BIT_COMMAND, CBitButtonFileRecord, CBitCommandFileRecord, BitCommandRecord, BitButtonRecord>(
        BitButtonToEntry, EntryToBitButton),
    Row<TYPE_SCREEN_COMMAND, CScreenButtonFileRecord, CScreenCommandFileRecord, ScreenCommandRecord,
        ScreenButtonRecord>(ScreenButtonToEntry, EntryToScreenButton),
    Row<TYPE_KEY_BUTTON, CKeyButtonFileRecord, CKeyCommandFileRecord, KeyButtonRecord, KeyButtonRecord>(
        KeyButtonToEntry, EntryToKeyButton, KeyCommandToEntry, KeyCommandFromEntry),
    Row<TYPE_WORD_COMMAND, CWordButtonFileRecord, CWordCommandFileRecord, WordCommandRecord, WordButtonRecord>(
        WordButtonToEntry, EntryToWordButton),
    Row<TYPE_PRINT_COMMAND, CPrintButtonFileRecord, CPrintCommandFileRecord, PrintCommandRecord, PrintButtonRecord>(
        PrintButtonToEntry, EntryToPrintButton),
    Row<TYPE_SCRIPT_COMMAND, CScriptButtonFileRecord, CScriptCommandFileRecord, ScriptCommandRecord,
        ScriptButtonRecord>(ScriptButtonToEntry, EntryToScriptButton),
};
// clang-format on
} // namespace

// A further member type needs a row in kRows. The key button row differs from the others: it names
// KeyButtonRecord as both editor records and passes two more functions, for the command's own
// conversion to and from an entry.
const GroupMemberRows& MemberRows410()
{
    // Built on the first call and shared by later ones. kRows has static storage, so it outlives
    // any use the table makes of it.
    static const GroupMemberRows rows(kRows);
    return rows;
}
} // namespace ser410
