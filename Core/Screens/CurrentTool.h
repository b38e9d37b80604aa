// The tool armed for placing new objects, shared by every editing view of the process: the object's
// type code, the list section it goes into and the tool class that says how it is placed. The tool
// commands set it; the views read it when a click places an object.
#pragma once
#include <cstdint>

// The tool classes that place objects; any other class places nothing.
constexpr int32_t kToolPlacesPart = 76;
constexpr int32_t kToolPlacesFigure = 77;

int32_t CurrentToolCode();
int32_t CurrentToolSection();
int32_t CurrentToolPlacement();
void SetCurrentToolCode(int32_t code);
void SetCurrentToolSection(int32_t section);
void SetCurrentToolPlacement(int32_t placement);
