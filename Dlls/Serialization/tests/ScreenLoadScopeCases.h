// The device manager's scopes an older format's screen loads hold, for a library's screen-request
// tests: every screen is held in scope 1 once (a library screen's bracket is that scope; a base screen's
// load holds it around the reading), and the finishing step of the plain load that tells the components
// (call mode 1) in scope 7; the quiet load holds no scope 7.
#pragma once
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "Contracts/Serializer/SerializerMessages.h"

namespace ScreenLoadScopeCases
{
struct Case
{
    const char* label;
    int screenKind;
    UINT request;
    std::vector<WPARAM> scopes; // in the order entered
};

inline const std::vector<Case>& Cases()
{
    static const std::vector<Case> cases = {
        {"base", 0, WM_SER_LOAD_SCREEN, {1, 7}},
        {"library", 2, WM_SER_LOAD_SCREEN, {1, 7}},
        {"quiet base", 0, WM_SER_LOAD_SCREEN_QUIET, {1}},
        {"quiet library", 2, WM_SER_LOAD_SCREEN_QUIET, {1}},
    };
    return cases;
}

// Runs each case through load(screenKind, request, entered, left) and checks the scopes entered and
// left, the last entered left first.
template <class Load> void CheckEach(Load load)
{
    for (const Case& c : Cases())
    {
        std::vector<WPARAM> entered, left;
        load(c.screenKind, c.request, entered, left);
        EXPECT_EQ(entered, c.scopes) << c.label;
        EXPECT_EQ(std::vector<WPARAM>(left.rbegin(), left.rend()), c.scopes) << c.label;
    }
}
} // namespace ScreenLoadScopeCases
