// The module functions with real libraries: two copies of a resource library that join the chain
// of resource modules and the class registry at load and leave both at unload.
#include "Module.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace
{
const UINT kFixtureStringId = 40001;
const char kFixtureClass[] = "CModuleFixtureObject";

HINSTANCE FindStringModule(UINT id)
{
    return AfxFindResourceHandle(MAKEINTRESOURCE((id >> 4) + 1), RT_STRING);
}

HMODULE ModuleOfAddress(const void* address)
{
    HMODULE hModule = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       static_cast<LPCSTR>(address), &hModule);
    return hModule;
}

std::string LoadText(HINSTANCE hModule, UINT id)
{
    char text[64] = "";
    LoadStringA(hModule, id, text, sizeof text);
    return text;
}
} // namespace

TEST(Module, ResourceHandleDefaultsToTheProgramAndCanBeSet)
{
    HINSTANCE hProgram = GetModuleHandleA(nullptr);
    EXPECT_EQ(hProgram, AfxGetInstanceHandle());
    EXPECT_EQ(hProgram, AfxGetResourceHandle());
    HINSTANCE hKernel = GetModuleHandleA("kernel32.dll");
    AfxSetResourceHandle(hKernel);
    EXPECT_EQ(hKernel, AfxGetResourceHandle());
    AfxSetResourceHandle(hProgram);
    EXPECT_EQ(hProgram, AfxGetResourceHandle());
}

TEST(Module, MissingLibraryAndMissingResource)
{
    EXPECT_EQ(nullptr, AfxLoadLibrary("NoSuchModuleFixture.dll"));
    EXPECT_FALSE(AfxFreeLibrary(nullptr));
    EXPECT_EQ(AfxGetResourceHandle(), FindStringModule(kFixtureStringId));
    EXPECT_EQ(nullptr, CRuntimeClass::FromName(kFixtureClass));
}

TEST(Module, LoadedLibrariesAreSearchedInLoadOrderUntilUnloaded)
{
    HINSTANCE hFirst = AfxLoadLibrary("ModuleFixtureA.dll");
    ASSERT_NE(nullptr, hFirst);
    HINSTANCE hSecond = AfxLoadLibrary("ModuleFixtureB.dll");
    ASSERT_NE(nullptr, hSecond);

    // LoadString's own search finds the text in the first library that joined
    HINSTANCE hFound = FindStringModule(kFixtureStringId);
    EXPECT_EQ(hFirst, hFound);
    EXPECT_EQ("Fixture text", LoadText(hFound, kFixtureStringId));

    CRuntimeClass* pClass = CRuntimeClass::FromName(kFixtureClass);
    ASSERT_NE(nullptr, pClass);
    EXPECT_EQ(hFirst, ModuleOfAddress(pClass));
    EXPECT_TRUE(pClass->IsDerivedFrom(RUNTIME_CLASS(CObject)));
    {
        std::unique_ptr<CObject> created(pClass->CreateObject());
        ASSERT_NE(nullptr, created);
        EXPECT_EQ(pClass, created->GetRuntimeClass());
        EXPECT_TRUE(created->IsKindOf(RUNTIME_CLASS(CObject)));
    }

    // the main resource module comes before the chain
    AfxSetResourceHandle(hSecond);
    EXPECT_EQ(hSecond, FindStringModule(kFixtureStringId));
    AfxSetResourceHandle(GetModuleHandleA(nullptr));

    // unloading the first leaves the second's resources and class
    ASSERT_TRUE(AfxFreeLibrary(hFirst));
    EXPECT_EQ(hSecond, FindStringModule(kFixtureStringId));
    pClass = CRuntimeClass::FromName(kFixtureClass);
    ASSERT_NE(nullptr, pClass);
    EXPECT_EQ(hSecond, ModuleOfAddress(pClass));

    ASSERT_TRUE(AfxFreeLibrary(hSecond));
    EXPECT_EQ(AfxGetResourceHandle(), FindStringModule(kFixtureStringId));
    EXPECT_EQ(nullptr, CRuntimeClass::FromName(kFixtureClass));
}

TEST(Module, TermExtensionModuleLeavesTheChain)
{
    HINSTANCE hLibrary = AfxLoadLibrary("ModuleFixtureA.dll");
    ASSERT_NE(nullptr, hLibrary);
    // a second link of the same module, as a library might make; termination removes both
    AFX_EXTENSION_MODULE state = {};
    ASSERT_TRUE(AfxInitExtensionModule(state, hLibrary));
    new CDynLinkLibrary(state);
    EXPECT_EQ(hLibrary, FindStringModule(kFixtureStringId));
    AfxTermExtensionModule(state);
    EXPECT_FALSE(state.bInitialized);
    EXPECT_EQ(AfxGetResourceHandle(), FindStringModule(kFixtureStringId));
    EXPECT_FALSE(AfxInitExtensionModule(state, nullptr));
    EXPECT_TRUE(AfxFreeLibrary(hLibrary));
}
