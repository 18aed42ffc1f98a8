#pragma once

#include "application.h"
#include "scriptedprompt.h"

#include <QRandomGenerator>
#include <QTest>

// Pins what a test may see of the machine: the offscreen platform, the Fusion
// style, the C locale, and configuration, data and runtime directories of its own,
// so that no test reads or writes the user's real settings.
void pinTestEnvironment();
void pinTestStyle();

// Forgets every value the program under test kept in the per-user store.
void clearUserSettings();

// The scripted prompt that the test application answers its dialogs with.
ScriptedPrompt& scriptedPrompt();

// The generator of a test's random trials, seeded from VELLAMOR_TEST_SEED where
// that is set and at random otherwise; the seed is printed, so that a failing
// run can be replayed.
QRandomGenerator seededRandom();

// A window test's cleanup: every window the test made is gone.
void verifyNoWindowLeft();

#define VELLAMOR_TEST_MAIN(TestObject)                                                                                 \
    int main(int argc, char* argv[])                                                                                   \
    {                                                                                                                  \
        pinTestEnvironment();                                                                                          \
        Application app(argc, argv);                                                                                   \
        app.setPrompt(std::make_unique<ScriptedPrompt>());                                                             \
        pinTestStyle();                                                                                                \
        TestObject test;                                                                                               \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
