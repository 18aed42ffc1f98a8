// The data builder: writes the tables and documents of a Vellamor program
// directory from the SWORD modules installed on this machine.

#include "databuilder.h"
#include "outputfiles.h"
#include "swordlibrary.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <functional>
#include <map>

namespace {

// Printed to stdout, exit status 0, for -h or --help, and to stderr, exit status 1, when no
// command is given; keep the commands here in step with the table in commands().
const char* const Usage = R"(Usage: vellamor-databuilder COMMAND ARGUMENTS

Writes the tables and documents of a Vellamor data directory (the folder of the
vellamor program in a build tree, <prefix>/share/vellamor where it is installed)
from the SWORD modules installed on this machine.

Commands:
  all DIR                         every data file: the King James, World English
                                  and Reina-Valera 1909 versions, the book tables,
                                  Matthew Henry's Concise Commentary, the dictionary
                                  (Easton's where installed, otherwise Nave's), the
                                  reference pages and an empty saved window list
  version CODE MODULE DIR         install the SWORD Bible MODULE as the version CODE
                                  (letters and digits): CODEbible.db and CODEbible.htm
  commentary jfb MODULE DIR       fill the Jamieson-Fausset-Brown slot with MODULE
  commentary mhcw MODULE DIR      fill the whole-Bible commentary slot with MODULE
  dictionary MODULE DIR           replace the dictionary with MODULE
  settings DIR                    create the empty saved window list if there is none
  list                            the installed SWORD Bible modules, a line each:
                                  name, language, description and versification,
                                  separated by tabs
  --progress                      with version: a tab-separated line after each
                                  book of the module ("progress", book, books),
                                  for each verse joined to the verse before it for
                                  want of a King James place ("moved", its
                                  reference, where it went) and for each book the
                                  King James Version lacks ("omitted", book, verses)
  -h, --help                      show this text

Existing files are replaced only when their replacement is complete; settings.db,
which holds the user's windows, is never overwritten.
)";

// Writes the message to standard error with the tool's name in front and returns 1, so a caller
// can return its result as the exit status.
int fail(const QString& message)
{
    QTextStream(stderr) << "vellamor-databuilder: " << message << "\n";
    return 1;
}

using Command = std::function<void(DataBuilder&, const QStringList&)>;

// One command's expected argument count and its action; run receives the arguments without DIR.
struct CommandSpec {
    int argumentCount; // including DIR, which is always last
    Command run;
};

const std::map<QString, CommandSpec>& commands()
{
    // Built once, on the first call; a name absent here is reported as unknown, and "list" is
    // handled before the lookup, so it has no entry.
    static const std::map<QString, CommandSpec> table{
        {QStringLiteral("all"),
         {1,
          [](DataBuilder& b, const QStringList&) {
              b.writeAll();
          }}},
        {QStringLiteral("settings"),
         {1,
          [](DataBuilder& b, const QStringList&) {
              b.ensureSettings();
          }}},
        {QStringLiteral("version"),
         {3,
          [](DataBuilder& b, const QStringList& a) {
              b.writeVersion(a.at(0), a.at(1));
          }}},
        {QStringLiteral("dictionary"),
         {2,
          [](DataBuilder& b, const QStringList& a) {
              b.writeDictionary(a.at(0));
          }}},
        {QStringLiteral("commentary"),
         {3,
          [](DataBuilder& b, const QStringList& a) {
              // The slot name is matched without regard to case, so "JFB" works too, while the
              // error message shows it as typed.
              const QString slot = a.at(0).toLower();
              if (slot != QLatin1String("jfb") && slot != QLatin1String("mhcw"))
                  throw BuildError(QStringLiteral("The commentary slot must be jfb or mhcw, not \"%1\".").arg(a.at(0)));
              b.writeCommentarySlot(slot == QLatin1String("jfb") ? DataBuilder::CommentarySlot::JamiesonFaussetBrown
                                                                 : DataBuilder::CommentarySlot::WholeBible,
                                    a.at(1));
          }}},
    };
    return table;
}

// The installed Bible modules, for a program that offers them to the user.
int listBibleModules()
{
    QTextStream out(stdout);
    for (const BibleModuleEntry& module : SwordLibrary().bibleModules()) {
        const QStringList fields{module.name, module.language, module.description, module.versification};
        // Tabs and line breaks inside a field become spaces so each module stays on one line of
        // exactly four tab-separated fields; the last field is recognised by its address, which
        // holds even when two fields have equal text.
        for (const QString& field : fields)
            out << QString(field)
                       .replace(QLatin1Char('\t'), QLatin1Char(' '))
                       .replace(QLatin1Char('\n'), QLatin1Char(' '))
                << (&field == &fields.last() ? '\n' : '\t');
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    // --progress is taken out wherever it stands, before the command and argument count are
    // checked, so it may come first or last; given alone, it leaves nothing and the usage text is
    // shown as an error.
    const bool machineLines = arguments.removeAll(QStringLiteral("--progress")) > 0;
    if (arguments.isEmpty() || arguments.contains(QLatin1String("--help")) || arguments.contains(QLatin1String("-h"))) {
        std::fputs(Usage, arguments.isEmpty() ? stderr : stdout);
        return arguments.isEmpty() ? 1 : 0;
    }
    const QString name = arguments.takeFirst();
    // list takes no arguments; given any, it falls through to the table lookup and is reported as
    // an unknown command.
    if (name == QLatin1String("list") && arguments.isEmpty())
        return listBibleModules();
    const auto command = commands().find(name);
    if (command == commands().end())
        return fail(QStringLiteral("unknown command \"%1\"; see --help.").arg(name));
    // The count includes DIR: "version KJV2 MyMod out" leaves three arguments after the name and
    // matches 3, while "version KJV2 out" is refused here.
    if (arguments.size() != command->second.argumentCount)
        return fail(QStringLiteral("%1 takes %2 arguments; see --help.").arg(name).arg(command->second.argumentCount));

    // The library and builder are made inside the try so that a BuildError raised while making
    // them, as well as one from the command, ends as a one-line message and exit status 1.
    try {
        SwordLibrary library;
        // takeLast removes DIR, so the command's action gets only what came before it: for the
        // version example, "KJV2" and "MyMod".
        DataBuilder builder(library, arguments.takeLast());
        builder.setMachineLines(machineLines);
        command->second.run(builder, arguments);
    } catch (const BuildError& error) {
        return fail(QString::fromStdString(error.what()));
    }
    return 0;
}
