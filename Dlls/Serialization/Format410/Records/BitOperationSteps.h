// The steps the format-4.10 bit button and bit command share around the operation form they take
// over from format 4.70: the operation codes a record stores, and the target and source addresses,
// which format 4.10 stores as the device manager gives them (no upper-word or second-word form).
#pragma once
#include <cstdint>

#include "CArchive.h"
#include "Records/ButtonsAndCommands/BitOperationForm.h"

namespace ser410
{
class BitOperationSteps
{
public:
    // The editor's operation codes: the bit operations 0 to 4 and the block copy 5.
    static bool IsStoredOperation(int32_t operationCode) { return operationCode >= 0 && operationCode <= 5; }
    // A loaded kind part whose code is neither the bit operation's nor the block copy's has no known
    // length, so every record after it would be read from the wrong place: the load fails.
    static void CheckLoadedCode(const BitOperationForm& form);
    // The block copy's third and fourth references, which format 4.10 stores as zero bytes (format
    // 4.70 as word addresses of device 0).
    static void ClearSpareReferences(BitOperationForm& form);
    // The device manager's address of a handle, stored as it is; device 0 when there is none.
    static UsedTagEntry StoredAddress(uint32_t addressHandle);
    // A loaded address registered into the editor's handle, which keeps its value when the device
    // manager does not answer.
    static void RegisterAddress(const UsedTagEntry& address, uint32_t& handle);

    // The operation's blocks and addresses from the editor's bit button or bit command, whose
    // operation code is one IsStoredOperation takes.
    template <class EditorRecord> static void FillFromEditor(BitOperationForm& form, EditorRecord& editor)
    {
        const int32_t operation = editor.OperationCode();
        form.FillOperation(operation, editor.CommentCheck() == 1, editor.OperationOption(), editor.WordCount());
        if (operation != BitOperationForm::kWordOperation)
        {
            form.m_OperatedBit = StoredAddress(editor.OperationAddress());
            return;
        }
        form.m_WordAddresses[0] = StoredAddress(editor.WordAddress());
        form.m_WordAddresses[1] = StoredAddress(editor.OperationAddress());
        ClearSpareReferences(form);
    }
    // The loaded addresses, option or count and flag back into the editor record; the operation code
    // is the caller's, as the button tells operation 3 by its head.
    template <class EditorRecord> static void GiveToEditor(const BitOperationForm& form, EditorRecord& editor)
    {
        if (form.m_Header.m_Code == BitOperationForm::kBitOperationCode)
        {
            RegisterAddress(form.m_OperatedBit, editor.OperationAddress());
            editor.OperationOption() = form.m_Option.m_Option;
        }
        else
        {
            editor.WordCount() = form.m_Word.m_WordCount;
            RegisterAddress(form.m_WordAddresses[0], editor.WordAddress());
            RegisterAddress(form.m_WordAddresses[1], editor.OperationAddress());
        }
        editor.CommentCheck() = form.StoredCommentCheck() ? 1 : 0;
    }
};
} // namespace ser410
