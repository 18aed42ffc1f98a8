#pragma once

#include "biblefixture.h"
#include "displaystyle.h"
#include "readerhost.h"
#include "testmain.h"
#include "tformbook.h"

#include <QMdiArea>
#include <QTimer>

// A reader's owner for tests: a fixture program directory and default settings.
class FakeReaderHost : public ReaderHost {
public:
    QString viewerProgram() const override { return viewer; }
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
    QString viewer = QStringLiteral("iexplore.exe");

private:
    Prompt& m_prompt = scriptedPrompt();
};

// A host and a shown area to open readers in, made anew for each test function.
class ReaderWorkbench {
public:
    ReaderWorkbench()
    {
        area.resize(800, 600);
        area.show();
        if (!QTest::qWaitForWindowExposed(&area))
            qWarning("reader area not exposed");
    }

    // A reader whose caret tracker ticks only when a test calls it.
    TFormBook* openAt(const VerseRef& passage)
    {
        host.pending = passage;
        TFormBook* reader = TFormBook::open(host, area);
        reader->Timer1->stop();
        return reader;
    }

    FakeReaderHost host;
    QMdiArea area;
};
