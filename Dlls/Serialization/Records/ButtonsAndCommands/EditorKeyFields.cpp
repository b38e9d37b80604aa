/*
 * Gives the key button's and the key command's editor records one common view, KeyFields, so that
 * a key operation can be copied between them without regard to the record type. The view refers to
 * the record's own fields, so it must not outlive the record.
 */
#include "Records/ButtonsAndCommands/EditorKeyFields.h"

#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/KeyCommandRecord.h"

namespace EditorKeyFields
{
KeyFields Of(KeyButtonRecord& r)
{
    return {r.KeyCode(),       r.KeyArgument(),    r.KeyTarget(),  r.KeySubKind(),
            r.KeyStation(),    r.KeyTextA(),       r.KeyTextB(),   r.KeyLinkMode(),
            r.KeyLinkNumber(), r.KeyLinkStation(), r.KeyLinkText()};
}

KeyFields Of(KeyCommandRecord& r)
{
    // The values are listed in KeyFields' member order. The two link words are bound by reference
    // casts, so that a write through the view lands in the record and not in a temporary.
    return {r.m_KeyCode,
            r.m_KeyArgument,
            r.m_KeyTarget,
            r.m_KeySubKind,
            r.m_KeyStation,
            r.m_KeyTextA,
            r.m_KeyTextB,
            r.m_KeyLinkMode,
            reinterpret_cast<uint16_t&>(r.m_KeyLinkNumber),
            reinterpret_cast<uint16_t&>(r.m_KeyLinkStation),
            r.m_KeyLinkText};
}

// The target comes first. It can be const because the assignments go through its references into
// the record behind it.
void Copy(const KeyFields& to, const KeyFields& from)
{
    to.keyCode = from.keyCode;
    to.keyArgument = from.keyArgument;
    to.keyTarget = from.keyTarget;
    to.keySubKind = from.keySubKind;
    to.keyStation = from.keyStation;
    to.keyTextA = from.keyTextA;
    to.keyTextB = from.keyTextB;
    to.keyLinkMode = from.keyLinkMode;
    to.keyLinkNumber = from.keyLinkNumber;
    to.keyLinkStation = from.keyLinkStation;
    to.keyLinkText = from.keyLinkText;
}
} // namespace EditorKeyFields
