// What a dialog keeps of the text converter's answers (WM_COPYDATA to the window of its launch):
// kind 1 is the converted text, kinds 2 and 3 two blocks kept whole (the last of each kind), kind 4
// the converter's state, kept as far as its field reaches. Nothing of this is read back by the dialog;
// the blocks are kept so that the converter may hand them over. Every answer is taken only while the
// window's own launch runs (CTextInputReceiver), and never beyond the bytes sent.
#pragma once
#include <windows.h>

#include <array>
#include <vector>

#include "CString.h"

class CConverterAnswers
{
public:
    static constexpr ULONG_PTR kText = 1;
    static constexpr ULONG_PTR kFirstBlock = 2;
    static constexpr ULONG_PTR kSecondBlock = 3;
    static constexpr ULONG_PTR kState = 4;
    static constexpr size_t kStateSize = 256;

    // The kind taken (1 with the text in text), or 0 when the answer is not one of this window's
    // running launch or of another kind.
    ULONG_PTR Take(HWND window, const COPYDATASTRUCT* data, CString& text);

    const std::vector<char>& FirstBlock() const { return m_firstBlock; }
    const std::vector<char>& SecondBlock() const { return m_secondBlock; }
    const std::array<char, kStateSize>& State() const { return m_state; }

private:
    std::vector<char> m_firstBlock;
    std::vector<char> m_secondBlock;
    std::array<char, kStateSize> m_state = {};
};
