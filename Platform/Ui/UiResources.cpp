#include "UiResources.h"

static HINSTANCE s_kitResources = nullptr;

void UiSetResourceHandle(HINSTANCE resources)
{
    s_kitResources = resources;
}

HINSTANCE UiGetResourceHandle()
{
    return s_kitResources != nullptr ? s_kitResources : ::GetModuleHandleA(nullptr);
}
