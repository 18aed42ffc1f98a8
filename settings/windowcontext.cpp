/*
 * Does the work behind the window context's two actions: handing a document to the viewer program,
 * and running a command so that a DataError it raises is reported later instead of escaping.
 */
#include "windowcontext.h"

#include "busycursor.h"
#include "dataerror.h"
#include "prompt.h"
#include "viewerlauncher.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

WindowContext::WindowContext(const ProgramDirectory& directory, Prompt& prompt)
    : m_directory(directory)
    , m_prompt(prompt)
{}

void WindowContext::showDocument(const QString& relativePath) const
{
    BusyCursor busy;
    const QString path = m_directory.resolve(relativePath);
    if (!ViewerLauncher::open(m_settings.viewer, path)) {
        throw DataError(
            QCoreApplication::translate("WindowContext", "The viewer program \"%1\" could not be started to show %2.")
                .arg(m_settings.viewer, ViewerLauncher::fileAddress(path)));
    }
}

void WindowContext::runGuarded(QWidget* window, const std::function<void()>& command) const
{
    try {
        command();
    } catch (const DataError& error) {
        // The report is queued on the application object rather than the window, so it still shows
        // if the window has gone by then; the QPointer then reads as null instead of dangling.
        QTimer::singleShot(0, QCoreApplication::instance(),
                           [prompt = &m_prompt, parent = QPointer<QWidget>(window), message = error.message()] {
                               prompt->error(parent, message);
                           });
    }
}
