/*
 * Sorts incoming copy-data messages by dwData into the caller's text or one of three stored
 * blocks, and returns the kind taken, or 0 when the message is refused.
 */
#include "TextInput/CConverterAnswers.h"

#include <algorithm>
#include <cstring>

#include "TextInput/CTextInputReceiver.h"

ULONG_PTR CConverterAnswers::Take(HWND window, const COPYDATASTRUCT* data, CString& text)
{
    if (data == nullptr || !CTextInputReceiver::IsRunning(window))
        return 0;
    const auto* bytes = static_cast<const char*>(data->lpData);
    const size_t size = bytes != nullptr ? data->cbData : 0;
    switch (data->dwData)
    {
    case kText:
        return CTextInputReceiver::Take(window, data, text) ? kText : 0;
    case kFirstBlock:
        m_firstBlock.assign(bytes, bytes + size);
        return kFirstBlock;
    case kSecondBlock:
        m_secondBlock.assign(bytes, bytes + size);
        return kSecondBlock;
    case kState:
        // Zeroed first, so a shorter block leaves no bytes of the one before it; a longer one is
        // cut to the array's size.
        m_state.fill(0);
        if (size > 0)
            std::memcpy(m_state.data(), bytes, std::min(size, m_state.size()));
        return kState;
    default:
        return 0;
    }
}
