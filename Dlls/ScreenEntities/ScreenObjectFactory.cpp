/*
 * Turns a type code into a new screen object by searching a table of kinds. The public questions
 * all go through Find, and an unknown code gives null or false rather than an error, so callers
 * must test the answer.
 */
#include "ScreenObjectFactory.h"

#include "LibraryObjectKinds.h"

const ScreenObjectFactory& ScreenObjectFactory::Library()
{
    // Built on the first call and shared from then on, so LibraryObjectKinds is asked only once.
    static const ScreenObjectFactory factory(LibraryObjectKinds());
    return factory;
}

const ScreenObjectKind* ScreenObjectFactory::Find(int32_t typeCode) const
{
    // The first entry wins if a code is listed twice. The pointer handed out points into the
    // factory's own table and lives no longer than the factory.
    for (const ScreenObjectKind& kind : m_kinds)
        if (kind.typeCode == typeCode)
            return &kind;
    return nullptr;
}

bool ScreenObjectFactory::TakesNamedCreation(int32_t typeCode) const
{
    const ScreenObjectKind* kind = Find(typeCode);
    return kind != nullptr && kind->namedCreation;
}

CScreenEntity* ScreenObjectFactory::Create(int32_t typeCode) const
{
    const ScreenObjectKind* kind = Find(typeCode);
    return kind != nullptr && kind->create != nullptr ? kind->create() : nullptr;
}

CScreenEntity* ScreenObjectFactory::CreateFromRecord(int32_t typeCode, int32_t creationMode,
                                                     DataRecord* record) const
{
    const ScreenObjectKind* kind = Find(typeCode);
    return kind != nullptr && kind->createFromRecord != nullptr ? kind->createFromRecord(creationMode, record)
                                                                : nullptr;
}
