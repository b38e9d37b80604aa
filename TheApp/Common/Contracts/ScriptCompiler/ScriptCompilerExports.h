// The exports of the script compiler "PLUGINS\Quillet.dll", looked up by name: each compiles the
// DataBlockRecord's source text and answers 1, filling its compiled code and its reference list (one
// entry per "[...]" device reference, its text without the brackets); any other answer means not
// compiled, and then nothing of the record was written.
#pragma once

#include <cstdint>

class DataBlockRecord;

typedef int(__cdecl* ScriptCompileFunction)(DataBlockRecord* script);

constexpr const char* SCRIPT_COMPILER_LIBRARY = "PLUGINS\\Quillet.dll";
constexpr const char* SCRIPT_COMPILE_EXPORT = "Compile";
constexpr const char* SCRIPT_COMPILE_TRIGGER_EXPORT = "CompileTriggerCondition";

// The compiled form the compiler writes: this signature, the compile kind and the reference count (32
// bits each), then the source text.
constexpr char SCRIPT_CODE_SIGNATURE[] = "QLT1";
constexpr int SCRIPT_CODE_HEAD_SIZE = 12;

// The record's compile kind for each export.
constexpr uint32_t COMPILE_KIND_SCRIPT = 0;
constexpr uint32_t COMPILE_KIND_TRIGGER_CONDITION = 1;
