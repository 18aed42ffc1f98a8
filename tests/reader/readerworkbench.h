#pragma once

#include "biblefixture.h"
#include "childwindow.h"
#include "testmain.h"
#include "tformbook.h"
#include "widgetdriver.h"
#include "windowcontext.h"

#include <QMdiArea>
#include <QTimer>

// A fixture program directory, the context its windows share, and a shown area
// to open readers in, made anew for each test function.
class ReaderWorkbench {
public:
    ReaderWorkbench()
        : context(fixture.programDirectory(), scriptedPrompt())
    {
        area.resize(800, 600);
        area.show();
        area.activateWindow(); // the readers' shortcuts act in the active window only
        if (!QTest::qWaitForWindowActive(&area))
            qWarning("reader area not active");
    }

    // A reader shown in the area at the passage, as the main window opens one,
    // whose caret tracker ticks only when a test calls it.
    TFormBook* openAt(const VerseRef& passage)
    {
        auto* reader = new TFormBook(context);
        addChildWindow(area, reader, ChildPlacement::Default);
        reader->FormCreate(passage);
        return reader;
    }

    BibleFixture fixture;
    WindowContext context;
    QMdiArea area;
};
