// The exports of "PLUGINS\Quillet.dll".
#include "Contracts/ScriptCompiler/ScriptCompilerExports.h"
#include "QuilletCompiler.h"

// Exported under its plain C name for lookup by name; the text is checked as a list of statements.
extern "C" __declspec(dllexport) int __cdecl Compile(DataBlockRecord* script)
{
    return QuilletCompiler::Compile(script, COMPILE_KIND_SCRIPT);
}

// Takes the same path, but the text must be a single expression.
extern "C" __declspec(dllexport) int __cdecl CompileTriggerCondition(DataBlockRecord* script)
{
    return QuilletCompiler::Compile(script, COMPILE_KIND_TRIGGER_CONDITION);
}
