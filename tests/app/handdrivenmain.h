#pragma once

#include "tformmain.h"
#include "widgetdriver.h"

#include <QTest>
#include <QTimer>

#include <memory>

// A main window that runs nothing by itself: its start-up, hand-off and
// open-book timers are stopped for the test to drive. It is shown, sized for a
// few readers, and active, since readers' shortcuts act in the active window only.
inline std::unique_ptr<TFormMain> startHandDrivenMain(const ProgramDirectory& directory, Prompt& prompt)
{
    auto main = std::make_unique<TFormMain>(directory, prompt);
    for (const char* timer : {"TimerStartup", "TimerParameterFile", "TimerOpenBook"})
        child<QTimer>(main.get(), timer)->stop();
    main->resize(1000, 800);
    main->show();
    main->activateWindow();
    if (!QTest::qWaitForWindowActive(main.get()))
        qWarning("main window not active");
    return main;
}
