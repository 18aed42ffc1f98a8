#include "application.h"

#include <QMainWindow>
#include <QMdiArea>

int main(int argc, char* argv[]) {
    Application app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(Application::title());
    window.setCentralWidget(new QMdiArea);
    window.resize(640, 374);
    window.show();
    return app.exec();
}
