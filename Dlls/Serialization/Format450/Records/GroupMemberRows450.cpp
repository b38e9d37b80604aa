/*
 * Builds the table of member kinds for the 4.50 groups. The first call of MemberRows450 fills one
 * row for each listed command type through RowOf, and later calls return the same table.
 */
#include "Format450/Records/GroupMemberRows450.h"

#include <iterator>

#include "Format450/Records/CKeyButtonFileRecord.h"
#include "Format450/Records/CKeyCommandFileRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace ser450
{
namespace
{
using namespace GroupMemberSteps;

constexpr int32_t kCommandTypes[] = {TYPE_BIT_COMMAND,  TYPE_SCREEN_COMMAND, TYPE_KEY_BUTTON,
                                     TYPE_WORD_COMMAND, TYPE_PRINT_COMMAND,  TYPE_SCRIPT_COMMAND};

// The 4.70 row of each command type, the key row over the 4.50 key records.
GroupMemberRow RowOf(int32_t commandType)
{
    if (commandType == TYPE_KEY_BUTTON)
        return Row<TYPE_KEY_BUTTON, CKeyButtonFileRecord, CKeyCommandFileRecord, KeyButtonRecord,
                   KeyButtonRecord>(KeyButtonToEntry, EntryToKeyButton, KeyCommandToEntry,
                                    KeyCommandFromEntry);
    // Each type in kCommandTypes other than the key button needs a 4.70 row, since the result is
    // dereferenced at once.
    return *GroupMemberTable::Format470().ByCommandType(commandType);
}

struct Rows450
{
    Rows450()
    {
        for (size_t i = 0; i < std::size(kCommandTypes); ++i)
            rows[i] = RowOf(kCommandTypes[i]);
    }
    GroupMemberRow rows[std::size(kCommandTypes)];
};
} // namespace

const GroupMemberRows& MemberRows450()
{
    // Declared before table, which is built from its array; both are static, so the returned
    // reference stays valid.
    static const Rows450 rows;
    static const GroupMemberRows table(rows.rows);
    return table;
}
} // namespace ser450
