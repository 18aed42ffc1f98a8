#pragma once

#include "biblefixture.h"
#include "displaystyle.h"
#include "readerhost.h"
#include "testmain.h"

// A reader's owner for tests: a fixture program directory and default settings.
class FakeReaderHost : public ReaderHost {
public:
    Prompt& prompt() override { return m_prompt; }
    ProgramDirectory programDirectory() const override { return fixture.programDirectory(); }
    VerseRef& pendingRef() override { return pending; }
    const DisplayStyle& displayStyle() const override { return style; }
    int readerToolbarHeight() const override { return toolbarHeight; }
    void setReaderToolbarHeight(int height) override { toolbarHeight = height; }
    void setPrintChapterEnabled(bool enabled) override { printEnabled = enabled; }

    BibleFixture fixture;
    VerseRef pending{QStringLiteral("kjv"), 1, 1, 1};
    DisplayStyle style;
    int toolbarHeight = 51;
    bool printEnabled = false;

private:
    Prompt& m_prompt = scriptedPrompt();
};
