#pragma once

#include <QString>

class QCoreApplication;
class QLocale;

// Speaks the user's language where a catalogue of it is found: the program's own
// from the folder given ("vellamor_es.qm"), Qt's own (its dialogs and buttons)
// from where Qt keeps them. English, the language of the sources, needs none.
// The translators belong to the application. True when the program's catalogue
// was installed.
bool installTranslations(QCoreApplication& application, const QString& catalogueFolder, const QLocale& locale);
