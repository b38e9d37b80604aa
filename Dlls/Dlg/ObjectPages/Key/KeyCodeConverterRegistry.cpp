#include "ObjectPages/Key/KeyCodeConverterRegistry.h"

namespace
{
// The order the converters read their labels in.
constexpr int kLoadOrder[] = {6, 2, 1, 7, 8};

KeyCodeConverterRegistry g_libraryRegistry;
} // namespace

KeyCodeConverterRegistry& KeyCodeConverterRegistry::Library()
{
    return g_libraryRegistry;
}

void KeyCodeConverterRegistry::CreateConverters()
{
    if (m_created)
        return;
    int count = 0;
    const KeyFontKind* kinds = KeyFontKinds::All(count);
    for (int i = 0; i < count; ++i)
        m_converters[kinds[i].kind] = std::make_unique<KeyCodeConverter>(kinds[i]);
    for (int kind : kLoadOrder)
        m_converters[kind]->Load();
    m_created = true;
}

void KeyCodeConverterRegistry::DestroyConverters()
{
    m_converters.clear();
}

const KeyCodeConverter* KeyCodeConverterRegistry::Current()
{
    CreateConverters();
    const auto found = m_converters.find(m_kind);
    return found != m_converters.end() ? found->second.get() : nullptr;
}

CString KeyCodeConverterRegistry::FormatKeyCode(uint32_t keyCode)
{
    const KeyCodeConverter* converter = Current();
    return converter != nullptr ? converter->FormatKeyCode(keyCode) : CString();
}

uint32_t KeyCodeConverterRegistry::KeyCodeOfText(const CString& text)
{
    const KeyCodeConverter* converter = Current();
    return converter != nullptr ? converter->KeyCodeOfText(text) : 0;
}

CString KeyCodeConverterRegistry::FormatCharacterCode(uint32_t characterCode)
{
    const KeyCodeConverter* converter = Current();
    return converter != nullptr ? converter->FormatCharacterCode(characterCode) : CString();
}

bool KeyCodeConverterRegistry::IsUnavailableKeyText(CString& text)
{
    const KeyCodeConverter* converter = Current();
    return converter != nullptr && converter->IsUnavailableKeyText(text);
}

uint32_t KeyCodeConverterRegistry::KeyCodeOfIndex(int keyIndex)
{
    const KeyCodeConverter* converter = Current();
    return converter != nullptr ? converter->KeyCodeOfIndex(keyIndex) : 0;
}

bool KeyCodeConverterRegistry::IsWordKey(uint32_t keyCode)
{
    const KeyCodeConverter* converter = Current();
    return converter != nullptr && converter->IsWordKey(keyCode);
}

bool KeyCodeConverterRegistry::IsKnownKeyCode(uint32_t keyCode)
{
    const KeyCodeConverter* converter = Current();
    return converter != nullptr && converter->IsKnownKeyCode(keyCode);
}
