// Writes the program's picture as the PNG icons of a desktop's icon theme
// ("hicolor/48x48/apps/NAME.png" and the other usual sizes) into a directory.

#include "mainpictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3) {
        QTextStream(stderr) << "usage: vellamor-icons DIRECTORY NAME\n";
        return 2;
    }
    const QDir root(arguments.at(1));
    for (int side : {16, 24, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("hicolor/%1x%1/apps").arg(side);
        if (!root.mkpath(folder) || !MainPictures::programPicture(side).save(root.filePath(
                                        folder + QLatin1Char('/') + arguments.at(2) + QStringLiteral(".png")))) {
            QTextStream(stderr) << "vellamor-icons: cannot write the icons into " << root.path() << "\n";
            return 1;
        }
    }
    return 0;
}
