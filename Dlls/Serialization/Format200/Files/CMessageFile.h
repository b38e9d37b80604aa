// The message files of a format-2.00 project: the binary message file the project database names,
// one text a message, and the later formats' "Message.dat" with the places each message is used. The
// worker of one request or one conversion step; it keeps only the font and colour answers of its run.
#pragma once
#include <windows.h>

#include "SideFiles/MessageFile.h"

class ConditionListRecord;

namespace ser200
{
class CMessageFile
{
public:
    // 1 with one message appended to the list per stored text, in file order (also for a file of no
    // message); without the named file in the project folder, the project database's answer to the
    // name (0 with no database), nothing appended; 0 with nothing appended when the project manager
    // gives no folder, or for a damaged file (a negative message number among them), which the
    // damaged-file message tells of.
    LRESULT ReadMessageTexts(ConditionListRecord& list);
    // ReadMessageTexts, then, when it answered 1, the uses of "Message.dat" appended to the messages
    // of the list by position: its section "M<i>" to the list's i-th message. 0 for a "Message.dat"
    // whose counts its keys do not bear out (the damaged-file message shown), the list then as it was
    // before the request.
    LRESULT ReadMessageDat(ConditionListRecord& list);

private:
    static bool ReadUses(const CString& folder, ConditionListRecord& list);

    MessageFile m_texts;
};
} // namespace ser200
