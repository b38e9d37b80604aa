// The rework of a loaded script list by its load mode: reference lists built from the texts (46, 47),
// reference texts rewritten from their addresses (47), within the project's station limits (48), or
// after converting tags (49). It works on a copy of the list, reads the addresses and texts from the
// device manager and rewrites only whole bracketed references in the loaded sources.
#pragma once

#include <cstdint>
#include <vector>

#include "Records/Devices/DeviceAddress.h"
#include "Records/Scripts/ScriptItemList.h"
#include "ScriptCompilerBinding.h"
#include "ScriptManagerSeries.h"

class LoadModeRework
{
public:
    LoadModeRework(const ScriptManagerSeries& series, const ScriptCompilerBinding& compiler,
                   int32_t tagSetting)
        : m_Series(series), m_Compiler(compiler), m_TagSetting(tagSetting)
    {
    }

    // Answers true when reference texts were reworked, which marks the scripts modified.
    bool Apply(int mode, ScriptItemList& loaded);

private:
    void BuildReferenceLists(ScriptItemList& loaded, ScriptItemList& work);
    void ConvertTags(ScriptItemList& loaded, ScriptItemList& work);
    void TextsFromAddresses(ScriptItemList& work, int mode);
    bool Rewrite(ScriptItemList& loaded, const ScriptItemList& work);
    void ReadStationLimits();
    DeviceAddress AddressFor(const NamedArrayRecord& reference, int mode) const;
    static void Append(ScriptItemRecord& loaded, ScriptItemRecord& work, const NamedArrayRecord& reference);

    const ScriptManagerSeries& m_Series;
    const ScriptCompilerBinding& m_Compiler;
    int32_t m_TagSetting;
    int32_t m_AddressKind = -1;
    uint16_t m_LowestStation = 0;
    uint16_t m_HighestStation = 255;
    // Scripts whose references were just read from their texts: no address was ever read for them,
    // so their texts stay as written.
    std::vector<bool> m_BuiltFromText;
};
