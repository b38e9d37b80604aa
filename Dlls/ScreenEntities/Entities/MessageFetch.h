// A message of the message manager with its font, as the parts draw and report it.
#pragma once
#include <cstdint>

#include "Records/Messages/TextFontRecord.h"

// The message of a number; empty when the message manager does not answer.
TextFontRecord FetchMessage(int32_t number);
// The same into a given record; true when the message manager answered.
bool FetchMessage(int32_t number, TextFontRecord& message);
// A message that carries a Windows font of its own.
bool HasOwnFont(const TextFontRecord& message);
