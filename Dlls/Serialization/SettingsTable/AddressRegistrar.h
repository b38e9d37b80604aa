// The device addresses of a settings table read back: an address text checked and registered with the
// device manager for its use, the handles this reading registered anew (so that a refused table can
// give them back), and the text of a handle for the writer.
#pragma once
#include <cstdint>

#include "CDWordArray.h"
#include "CString.h"

class AddressRegistrar
{
public:
    // construction: the list that keeps the handles registered anew, in registration order
    explicit AddressRegistrar(CDWordArray& registered) : m_registered(registered) {}

    // The device manager's text of the handle; empty when it gives none.
    static CString AddressText(uint32_t handle);
    // The text validated for the use, then registered: its handle, 0 when the text is refused.
    uint32_t TextToAddress(const CString& text, int useCode);
    // The text registered without validation: 1 with the handle, 0 (handle 0) when refused; any other
    // answer of the device manager is passed on.
    LRESULT RegisterText(int useCode, const CString& text, uint32_t& handle);
    // Every handle registered anew is released, and the list emptied.
    void ReleaseAll();
    // The handles another reading registered anew join this list, so they are released with it.
    void Adopt(const CDWordArray& handles);

private:
    CDWordArray& m_registered;
};
