/*
 * Answers the message file request by having a temporary reader fill the list lParam points to; a
 * null list gives 0.
 */
#include "Format200/Files/MessageFileRequest200.h"

#include "Format200/Files/CMessageFile.h"
#include "Records/ScreenObjects/ConditionTextRecord.h"

namespace ser200
{
LRESULT LoadMessageFile(CSerializerWnd&, WPARAM, LPARAM lParam)
{
    auto* list = reinterpret_cast<ConditionListRecord*>(lParam);
    if (list == nullptr)
        return 0;
    return CMessageFile().ReadMessageDat(*list);
}
} // namespace ser200
