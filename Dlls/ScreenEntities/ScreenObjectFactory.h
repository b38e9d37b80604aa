// The constructors of the screen-object kinds by type code: one that builds an object with its
// default data, one that builds it from a record in a creation mode, and whether the part factory of
// named creation (mode 159) takes the code. A type code without an entry, or an entry without that
// constructor, yields no object.
#pragma once
#include <cstdint>
#include <vector>

class CScreenEntity;
class DataRecord;

struct ScreenObjectKind
{
    int32_t typeCode;
    CScreenEntity* (*create)();
    CScreenEntity* (*createFromRecord)(int32_t creationMode, DataRecord* record);
    bool namedCreation = false;
};

class ScreenObjectFactory
{
public:
    // construction
    explicit ScreenObjectFactory(std::vector<ScreenObjectKind> kinds) : m_kinds(std::move(kinds)) {}
    // The kinds this library builds.
    static const ScreenObjectFactory& Library();

    // attributes
    const std::vector<ScreenObjectKind>& Kinds() const { return m_kinds; }
    // True when the code's entry accepts named creation.
    bool TakesNamedCreation(int32_t typeCode) const;

    // operations: a new object owned by the caller, or null
    CScreenEntity* Create(int32_t typeCode) const;
    CScreenEntity* CreateFromRecord(int32_t typeCode, int32_t creationMode, DataRecord* record) const;

private:
    const ScreenObjectKind* Find(int32_t typeCode) const;

    std::vector<ScreenObjectKind> m_kinds;
};
