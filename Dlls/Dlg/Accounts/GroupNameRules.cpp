/*
 * Refuses a group name that equals, byte for byte, the current no-group text or one of a few fixed
 * words.
 */
#include "Accounts/GroupNameRules.h"

#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"

namespace
{
const char* const kReservedGroupNames[] = {"\x4E\x6F\x6E\x65", "\x82\xC8\x82\xB5", "\xCE\xDE"};
} // namespace

bool GroupNameRules::IsReserved(const CString& name)
{
    if (name == UiText(TXT_UI_NO_USER_GROUP))
        return true;
    for (const char* word : kReservedGroupNames)
        if (name == word)
            return true;
    return false;
}
