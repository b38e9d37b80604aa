// Run-time classes: derivation, dynamic creation and the registry by name.
#include "CObject.h"
#include <gtest/gtest.h>
#include <memory>

namespace
{
class CShape : public CObject
{
    DECLARE_DYNAMIC(CShape)
};

// Dynamic creation default-constructs the object, so a radius of 7 on a created circle shows that
// the initialiser ran.
class CCircle : public CShape
{
    DECLARE_DYNCREATE(CCircle)
public:
    int m_radius = 7;
};

// Carries no run-time class macro, so the inherited GetRuntimeClass answers CObject's record and
// IsKindOf(CShape) is FALSE.
class CPlain : public CObject
{
};
} // namespace

// The second argument names the base whose record is linked in; a wrong one would break the chain
// that IsKindOf climbs.
IMPLEMENT_DYNAMIC(CShape, CObject)
IMPLEMENT_DYNCREATE(CCircle, CShape)

TEST(CRuntimeClass, IsKindOfFollowsTheBaseChain)
{
    CCircle circle;
    CShape shape;
    CPlain plain;
    struct Case
    {
        const CObject* object;
        // May be null: the last case expects FALSE for it, not a crash.
        const CRuntimeClass* asked;
        BOOL expected;
    } cases[] = {
        {&circle, RUNTIME_CLASS(CCircle), TRUE}, {&circle, RUNTIME_CLASS(CShape), TRUE},
        {&circle, RUNTIME_CLASS(CObject), TRUE}, {&shape, RUNTIME_CLASS(CCircle), FALSE},
        {&shape, RUNTIME_CLASS(CShape), TRUE},   {&plain, RUNTIME_CLASS(CShape), FALSE},
        {&plain, RUNTIME_CLASS(CObject), TRUE},  {&circle, nullptr, FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, c.object->IsKindOf(c.asked))
            << c.object->GetRuntimeClass()->m_lpszClassName << " asked "
            << (c.asked ? c.asked->m_lpszClassName : "null");
    // a class without its own record answers its base's
    EXPECT_EQ(RUNTIME_CLASS(CObject), plain.GetRuntimeClass());
}

TEST(CRuntimeClass, RecordsNameSizeAndBase)
{
    const CRuntimeClass* pClass = RUNTIME_CLASS(CCircle);
    EXPECT_STREQ("CCircle", pClass->m_lpszClassName);
    EXPECT_EQ(int(sizeof(CCircle)), pClass->m_nObjectSize);
    EXPECT_EQ(RUNTIME_CLASS(CShape), pClass->m_pBaseClass);
    EXPECT_EQ(nullptr, RUNTIME_CLASS(CObject)->m_pBaseClass);
}

TEST(CRuntimeClass, CreatesOnlyDynCreateClasses)
{
    // The caller owns what CreateObject returns, hence the smart pointer.
    std::unique_ptr<CObject> created(RUNTIME_CLASS(CCircle)->CreateObject());
    ASSERT_NE(nullptr, created);
    // This check has to be fatal, because the static_cast below verifies nothing and would read
    // m_radius from an object of the wrong type.
    ASSERT_EQ(RUNTIME_CLASS(CCircle), created->GetRuntimeClass());
    EXPECT_EQ(7, static_cast<CCircle*>(created.get())->m_radius);

    // A record made without dynamic creation answers null, for CShape as for the root class.
    EXPECT_EQ(nullptr, RUNTIME_CLASS(CShape)->CreateObject());
    EXPECT_EQ(nullptr, RUNTIME_CLASS(CObject)->CreateObject());
}

TEST(CRuntimeClass, FromNameFindsRegisteredClassesOfEveryModule)
{
    EXPECT_EQ(RUNTIME_CLASS(CCircle), CRuntimeClass::FromName("CCircle"));
    EXPECT_EQ(RUNTIME_CLASS(CObject), CRuntimeClass::FromName("CObject")); // the framework DLL's
    EXPECT_EQ(nullptr, CRuntimeClass::FromName("ccircle"));                // names are exact
    EXPECT_EQ(nullptr, CRuntimeClass::FromName("CNoSuchClass"));
    EXPECT_EQ(nullptr, CRuntimeClass::FromName(""));
    EXPECT_EQ(nullptr, CRuntimeClass::FromName(nullptr));
}

TEST(CRuntimeClass, RegistrationLastsAsLongAsItsObject)
{
    // Both records carry one name, so only their addresses tell which one a lookup found. They
    // stand outside the blocks because a registration is given a pointer to its record, which must
    // outlive it.
    CRuntimeClass first = {"CScopedClass", 4, nullptr, RUNTIME_CLASS(CObject), nullptr};
    CRuntimeClass second = {"CScopedClass", 8, nullptr, RUNTIME_CLASS(CObject), nullptr};
    {
        CRuntimeClassRegistration registerFirst(&first);
        {
            // Ends before registerFirst, so its destructor must take out just its own record and
            // leave the other one of the same name.
            CRuntimeClassRegistration registerSecond(&second);
            EXPECT_EQ(&first, CRuntimeClass::FromName("CScopedClass")) << "the first registered wins";
        }
        EXPECT_EQ(&first, CRuntimeClass::FromName("CScopedClass"));
        EXPECT_EQ(RUNTIME_CLASS(CCircle), CRuntimeClass::FromName("CCircle")) << "others stay registered";
    }
    EXPECT_EQ(nullptr, CRuntimeClass::FromName("CScopedClass"));
    {
        // A record that was taken out can be registered again, and with first gone the lookup now
        // reaches second.
        CRuntimeClassRegistration registerSecond(&second);
        EXPECT_EQ(&second, CRuntimeClass::FromName("CScopedClass"));
    }
    EXPECT_EQ(nullptr, CRuntimeClass::FromName("CScopedClass"));
}
