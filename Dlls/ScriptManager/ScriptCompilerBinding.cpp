/*
 * Holds one handle to the compiler library, which Load fills and Compile uses for its calls.
 */
#include "ScriptCompilerBinding.h"

#include "Contracts/ScriptCompiler/ScriptCompilerExports.h"
#include "Records/Monitor/DataBlockRecord.h"

BOOL ScriptCompilerBinding::Load()
{
    // After a failed load the handle is still null, so the next call tries again.
    if (m_library == nullptr)
        m_library = LoadLibraryA(InstallationFolder() + SCRIPT_COMPILER_LIBRARY);
    return m_library != nullptr;
}

// This library sits in its series' folder of the installation.
CString ScriptCompilerBinding::InstallationFolder()
{
    HMODULE self = nullptr;
    // Found by the address of a function in this library, because a null module would give the
    // path of the host program.
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&ScriptCompilerBinding::InstallationFolder), &self);
    char path[MAX_PATH] = {};
    GetModuleFileNameA(self, path, MAX_PATH);
    CString folder(path);
    folder = folder.Left(folder.ReverseFind('\\'));
    return folder.Left(folder.ReverseFind('\\') + 1);
}

int ScriptCompilerBinding::Compile(DataBlockRecord& script, uint32_t kind) const
{
    if (m_library == nullptr)
        return 0;
    const char* name =
        kind == COMPILE_KIND_TRIGGER_CONDITION ? SCRIPT_COMPILE_TRIGGER_EXPORT : SCRIPT_COMPILE_EXPORT;
    auto compile = reinterpret_cast<ScriptCompileFunction>(GetProcAddress(m_library, name));
    if (compile == nullptr)
        return 0;
    // The export receives only the record, so the kind has to be in it before the call.
    script.SetCompileKind(kind);
    return compile(&script);
}
