// What the screen documents need of the serializer's service window: the components they ask, by slot
// and message. The window implements it and keeps the current document.
#pragma once
#include <windows.h>

class ScreenDocumentHost
{
public:
    virtual ~ScreenDocumentHost() = default;

    // One synchronous request to the component in the slot; 0 when the slot is empty.
    virtual LRESULT SendToComponent(int slot, UINT message, WPARAM wParam, LPARAM lParam) = 0;
};
