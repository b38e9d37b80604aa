#include "ScriptManagerSeries.h"

namespace
{
// No build of the series' own: the canonical manager's behaviour.
constexpr ScriptManagerSeries kMivo = {"Mivo", true, true, true, true, true};
} // namespace

const ScriptManagerSeries& MivoScriptManagerSeries()
{
    return kMivo;
}
