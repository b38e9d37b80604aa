// The dialog library's key-code converters, one per key font kind, and the kind the pages work in
// now. The library's entry creates the converters on load and destroys them on unload; every question
// made before creates them first. A kind without a converter (0 at start) answers empty texts and 0.
#pragma once
#include <cstdint>
#include <map>
#include <memory>

#include "CString.h"
#include "ObjectPages/Key/KeyCodeConverter.h"

class KeyCodeConverterRegistry
{
public:
    // The library's one registry.
    static KeyCodeConverterRegistry& Library();

    // construction
    KeyCodeConverterRegistry() = default;
    KeyCodeConverterRegistry(const KeyCodeConverterRegistry&) = delete;
    KeyCodeConverterRegistry& operator=(const KeyCodeConverterRegistry&) = delete;

    // operations
    void SetKind(int fontKind) { m_kind = fontKind; }
    int Kind() const { return m_kind; }
    CString FormatKeyCode(uint32_t keyCode);
    uint32_t KeyCodeOfText(const CString& text);
    CString FormatCharacterCode(uint32_t characterCode);
    bool IsUnavailableKeyText(CString& text);
    uint32_t KeyCodeOfIndex(int keyIndex);
    bool IsWordKey(uint32_t keyCode);
    bool IsKnownKeyCode(uint32_t keyCode);

    // Creates and loads the converters once (the label texts are read now); later calls do nothing.
    void CreateConverters();
    // The converters go; the registry stays created, so later questions get the fallbacks.
    void DestroyConverters();

private:
    // The converter of the current kind, the converters created first; null when the kind has none.
    const KeyCodeConverter* Current();

    bool m_created = false;
    std::map<int, std::unique_ptr<KeyCodeConverter>> m_converters;
    int m_kind = 0;
};
