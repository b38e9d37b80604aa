// What a series build of the script manager is: its name and where it departs from the canonical
// manager. Each series folder defines one constant table; the manager asks it, never the build.
#pragma once

struct ScriptManagerSeries
{
    const char* name;          // "Seva"
    bool refreshesTags;        // a script handed out gets its tag references brought up to date
    bool keepsAddressList;     // collects the project scripts' addresses and compiles all on request
    bool rewritesOnLoad;       // load mode 47 rewrites reference texts (else it only builds lists)
    bool asksAddressKind;      // load modes 47 to 49 format with the project's address kind
    bool browserReadsSettings; // the browser's changes wait on the project's tag-file kind
};

const ScriptManagerSeries& SevaScriptManagerSeries();
const ScriptManagerSeries& RaskScriptManagerSeries();
const ScriptManagerSeries& TavoScriptManagerSeries();
const ScriptManagerSeries& LobiScriptManagerSeries();
const ScriptManagerSeries& MivoScriptManagerSeries();
const ScriptManagerSeries& BraxScriptManagerSeries();
const ScriptManagerSeries& CimoScriptManagerSeries();
