#include "tformoptions.h"

TFormOptions::TFormOptions(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TFormOptions"));
    setWindowTitle(QStringLiteral("Options"));
    resize(349, 417);
}
