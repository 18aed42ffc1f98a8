/*
 * A dialog that lists the versions the program reads and the SWORD Bibles not yet made into
 * versions, and runs the data builder as a separate process for both the module list and each
 * conversion. At construction the builder runs with "list", and its tab-separated output fills the
 * module list. Add runs it with "version", the code, the module and a staging folder; progress
 * lines drive the bar, and on a clean exit the built page and table are moved into the writable
 * directory and recorded in AddedVersions. A non-null m_converter marks a running conversion, and
 * updateButtons reads it. Only versions recorded as added can be removed, and each change emits
 * versionsChanged.
 */
#include "tformversions.h"

#include "prompt.h"
#include "versions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QStandardPaths>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cstdio>

namespace {

// Used both as the executable's file name when looking for it and as the prefix stripped from its
// error messages.
const QString BuilderName = QStringLiteral("vellamor-databuilder");

QTreeWidget* makeList(QWidget* parent, const QString& name, const QStringList& headers)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(name);
    list->setAccessibleName(name);
    list->setHeaderLabels(headers);
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return list;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

// Empty when there is no current item or it is no longer selected; a list can keep a current item
// after its selection is cleared, so the selection check stops a deselected row from being acted
// on.
QString selectedText(const QTreeWidget& list, int column)
{
    const QTreeWidgetItem* item = list.currentItem();
    return item && item->isSelected() ? item->text(column) : QString();
}

// The builder's own message, without the program name it starts with.
QString builderMessage(const QByteArray& errors)
{
    // The builder's stderr is decoded in the local 8-bit encoding and trimmed;
    // "vellamor-databuilder: X" becomes "X", and text without that prefix stays as it is.
    QString message = QString::fromLocal8Bit(errors).trimmed();
    const QString prefix = BuilderName + QStringLiteral(": ");
    if (message.startsWith(prefix))
        message.remove(0, prefix.size());
    return message;
}

// rename() replaces a file already there in one step.
bool moveInto(const QString& from, const QString& to)
{
    // Names are encoded with QFile::encodeName for the C library call; any failure gives false,
    // with no reason passed on.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Column indices for each list; they must follow the header order set in createControls. The
// version list's module column is index 2.
enum VersionColumn { CodeColumn, DescriptionColumn, ModuleColumn, KindColumn };
enum ModuleColumn { NameColumn, LanguageColumn, ModuleDescriptionColumn, VersificationColumn };

} // namespace

// m_added is built from m_writable, which the class declares before it, so it is already set. The
// module list fills only later, because listModules starts an asynchronous process.
TFormVersions::TFormVersions(const ProgramDirectory& directory, const QString& dataBuilder, Prompt& prompt,
                             QWidget* parent)
    : QDialog(parent)
    , m_directory(directory)
    , m_writable(directory.writableFiles())
    , m_dataBuilder(dataBuilder)
    , m_prompt(prompt)
    , m_added(m_writable)
{
    setObjectName(QStringLiteral("FormVersions"));
    setWindowTitle(tr("Versions"));
    createControls();
    fillVersionList();
    listModules();
}

// A conversion still running when the window goes is stopped, and leaves nothing.
TFormVersions::~TFormVersions()
{
    // Disconnecting first keeps the finished handlers from running against a dialog that is being
    // destroyed; waitForFinished makes sure the process has exited before the staging folder is
    // removed along with its members.
    if (m_converter) {
        m_converter->disconnect(this);
        m_converter->kill();
        m_converter->waitForFinished();
    }
    if (m_lister) {
        m_lister->disconnect(this);
        m_lister->kill();
        m_lister->waitForFinished();
    }
}

// Returns the first executable candidate found, else the match on the search path, else an empty
// string, which listModules takes to mean the builder is not installed.
QString TFormVersions::dataBuilderBeside(const QString& programDirectory)
{
    const QDir dir(programDirectory);
    // A build tree keeps it in tools/; an installation beside the program, in bin/.
    for (const QString& candidate : {dir.filePath(QStringLiteral("tools/") + BuilderName), dir.filePath(BuilderName)}) {
        if (QFileInfo(candidate).isExecutable())
            return QDir::cleanPath(candidate);
    }
    return QStandardPaths::findExecutable(BuilderName);
}

void TFormVersions::createControls()
{
    // These header orders must match the column enums.
    VersionList = makeList(this, QStringLiteral("VersionList"),
                           {tr("Version"), tr("Description"), tr("SWORD module"), tr("Source")});
    ModuleList = makeList(this, QStringLiteral("ModuleList"),
                          {tr("Module"), tr("Language"), tr("Description"), tr("Versification")});
    ButtonAdd = makeButton(this, QStringLiteral("ButtonAdd"), tr("&Add"));
    ButtonRemove = makeButton(this, QStringLiteral("ButtonRemove"), tr("&Remove"));
    ButtonCancel = makeButton(this, QStringLiteral("ButtonCancel"), tr("Cancel"));
    ButtonClose = makeButton(this, QStringLiteral("ButtonClose"), tr("&Close"));
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setAccessibleName(tr("Progress of the conversion"));
    StatusLabel = new QLabel(this);
    StatusLabel->setObjectName(QStringLiteral("StatusLabel"));
    StatusLabel->setWordWrap(true);

    auto* versionsLabel = new QLabel(tr("&Versions:"), this);
    versionsLabel->setBuddy(VersionList);
    // The buddies let each label's mnemonic move focus to its list.
    auto* modulesLabel = new QLabel(tr("SWORD &Bibles on this computer that are not versions yet:"), this);
    modulesLabel->setBuddy(ModuleList);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(versionsLabel);
    layout->addWidget(VersionList);
    auto* versionButtons = new QHBoxLayout;
    versionButtons->addStretch();
    versionButtons->addWidget(ButtonRemove);
    layout->addLayout(versionButtons);
    layout->addWidget(modulesLabel);
    layout->addWidget(ModuleList);
    auto* progress = new QHBoxLayout;
    progress->addWidget(ProgressBar, 1);
    progress->addWidget(ButtonCancel);
    progress->addWidget(ButtonAdd);
    layout->addLayout(progress);
    layout->addWidget(StatusLabel);
    auto* closing = new QHBoxLayout;
    closing->addStretch();
    closing->addWidget(ButtonClose);
    layout->addLayout(closing);
    resize(720, 520);

    // Close goes through the overridden reject, so closing also cancels a running conversion.
    connect(ButtonAdd, &QPushButton::clicked, this, &TFormVersions::addSelectedModule);
    connect(ButtonRemove, &QPushButton::clicked, this, &TFormVersions::removeSelectedVersion);
    connect(ButtonCancel, &QPushButton::clicked, this, &TFormVersions::cancelConversion);
    connect(ButtonClose, &QPushButton::clicked, this, &TFormVersions::reject);
    // Any change of selection in either list re-evaluates which buttons apply.
    connect(VersionList, &QTreeWidget::itemSelectionChanged, this, &TFormVersions::updateButtons);
    connect(ModuleList, &QTreeWidget::itemSelectionChanged, this, &TFormVersions::updateButtons);
}

void TFormVersions::fillVersionList()
{
    // Rebuilt from scratch. For a version the user added, the module recorded in the settings file
    // is shown instead of the one read from its page, and the source column says so.
    VersionList->clear();
    const QMap<QString, QString> added = m_added.modulesByCode();
    for (const QString& code : installedVersions(m_directory)) {
        const VersionFacts facts = readVersionFacts(m_directory, code);
        const bool byUser = added.contains(code);
        new QTreeWidgetItem(VersionList, {code, facts.description, byUser ? added.value(code) : facts.module,
                                          byUser ? tr("added by you") : tr("installed")});
    }
    // The buttons depend on the rows just rebuilt.
    updateButtons();
}

// The builder lists the modules: the program itself never loads the SWORD library.
void TFormVersions::listModules()
{
    if (m_dataBuilder.isEmpty()) {
        StatusLabel->setText(
            tr("The data builder (%1) is not installed: no SWORD Bible can be added.").arg(BuilderName));
        return;
    }
    // The handler parses the list only after a clean exit with code 0; otherwise m_bibles stays as
    // it was and the builder's message is shown. showModules runs in either case. deleteLater is
    // used because the process is still inside its own signal.
    m_lister = new QProcess(this);
    connect(m_lister, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        if (status == QProcess::NormalExit && exitCode == 0)
            m_bibles = parseBibleList(QString::fromUtf8(m_lister->readAllStandardOutput()));
        else
            StatusLabel->setText(
                tr("The SWORD Bibles could not be listed: %1").arg(builderMessage(m_lister->readAllStandardError())));
        m_lister->deleteLater();
        m_lister = nullptr;
        showModules(m_bibles);
    });
    m_lister->start(m_dataBuilder, {QStringLiteral("list")});
}

void TFormVersions::showModules(const QList<SwordBible>& bibles)
{
    // A module already behind a version, installed or added, is left out by an exact text match on
    // the version list's module column, so fillVersionList must have run first.
    QSet<QString> versionModules;
    for (int row = 0; row < VersionList->topLevelItemCount(); ++row)
        versionModules.insert(VersionList->topLevelItem(row)->text(ModuleColumn));
    ModuleList->clear();
    for (const SwordBible& bible : bibles) {
        if (!versionModules.contains(bible.name))
            new QTreeWidgetItem(ModuleList, {bible.name, bible.language, bible.description, bible.versification});
    }
    updateButtons();
}

void TFormVersions::updateButtons()
{
    // m_converter being set is the only sign of a running conversion; while one runs, Add and
    // Remove are off and Cancel and the bar are shown.
    const bool converting = m_converter != nullptr;
    ButtonAdd->setEnabled(!converting && !selectedText(*ModuleList, NameColumn).isEmpty());
    const QTreeWidgetItem* version = VersionList->currentItem();
    // Remove is enabled only for a selected version whose code is recorded as added; installed
    // versions cannot be removed here.
    ButtonRemove->setEnabled(!converting && version && version->isSelected() &&
                             m_added.modulesByCode().contains(version->text(CodeColumn)));
    ButtonCancel->setEnabled(converting);
    ProgressBar->setVisible(converting);
    ButtonCancel->setVisible(converting);
}

void TFormVersions::addSelectedModule()
{
    // The module and code are kept in members because the messages and the install step that come
    // after the process finishes need them.
    m_module = selectedText(*ModuleList, NameColumn);
    if (m_module.isEmpty() || m_converter)
        return;
    // The same module again replaces its version; a new one takes a code of its own.
    m_code = m_added.codeOf(m_module);
    if (m_code.isEmpty())
        m_code = versionCodeFor(m_module, installedVersions(m_directory));
    // Built in a folder of its own beside where it goes, and moved in only when whole.
    m_staging = std::make_unique<QTemporaryDir>(QDir(m_writable.path()).filePath(QStringLiteral(".adding-XXXXXX")));
    if (!m_staging->isValid()) {
        m_prompt.error(this, tr("Cannot add %1: %2").arg(m_module, m_staging->errorString()));
        m_staging.reset();
        return;
    }
    // A fresh parser, so the counts and placement notes of an earlier conversion do not carry
    // over.
    m_output = BuilderOutput();
    m_cancelled = false;
    m_converter = new QProcess(this);
    // stdout carries the progress lines read as they come, and stderr is kept apart for the error
    // message read at the end.
    m_converter->setProcessChannelMode(QProcess::SeparateChannels);
    connect(m_converter, &QProcess::readyReadStandardOutput, this, &TFormVersions::readProgress);
    connect(m_converter, &QProcess::finished, this, &TFormVersions::conversionFinished);
    // A range of 0 to 0 shows a busy bar until the first progress line gives a book count.
    ProgressBar->setRange(0, 0);
    StatusLabel->setText(tr("Adding %1 as the version %2...").arg(m_module, m_code));
    updateButtons();
    m_converter->start(m_dataBuilder,
                       {QStringLiteral("version"), m_code, m_module, m_staging->path(), QStringLiteral("--progress")});
}

void TFormVersions::readProgress()
{
    // take is true only when a progress line arrived. A line such as "progress\t3\t66" sets the
    // range to 0 to 66 and the value to 3.
    if (m_output.take(m_converter->readAllStandardOutput())) {
        ProgressBar->setRange(0, m_output.bookCount());
        ProgressBar->setValue(m_output.booksDone());
    }
}

void TFormVersions::conversionFinished(int exitCode, QProcess::ExitStatus status)
{
    // Reads what is left on stdout before the process goes, so the last progress lines and the
    // moved or omitted notes count in the summary.
    readProgress();
    const QByteArray errors = m_converter->readAllStandardError();
    // deleteLater, because this runs inside the process's own finished signal.
    m_converter->deleteLater();
    m_converter = nullptr;
    StatusLabel->clear();
    // Cancellation is checked first because a killed process ends in a crash exit and would
    // otherwise be reported as an unexpected stop.
    if (m_cancelled)
        StatusLabel->setText(tr("Adding %1 was cancelled; nothing was added.").arg(m_module));
    else if (status != QProcess::NormalExit)
        m_prompt.error(this, tr("Adding %1 stopped unexpectedly; nothing was added.").arg(m_module));
    else if (exitCode != 0)
        m_prompt.error(this, tr("Cannot add %1: %2").arg(m_module, builderMessage(errors)));
    else
        installConverted();
    // Dropping the staging folder deletes it together with whatever was not moved in, whether the
    // conversion failed or succeeded.
    m_staging.reset();
    updateButtons();
}

// The page goes first: the version exists from the moment its table is in place.
void TFormVersions::installConverted()
{
    // If either move fails, this returns before anything is recorded, so the settings and both
    // lists stay as they were.
    const QDir staged(m_staging->path());
    const QDir target(m_writable.path());
    const QString table = versionTableName(m_code);
    const QString page = m_code + QStringLiteral("bible.htm");
    if (!moveInto(staged.filePath(page), target.filePath(page)) ||
        !moveInto(staged.filePath(table), target.filePath(table))) {
        m_prompt.error(this, tr("Cannot add %1: %2 cannot be written.").arg(m_module, target.path()));
        return;
    }
    // The version list is refilled before showModules, which hides modules by reading that list.
    m_added.add(m_code, m_module);
    fillVersionList();
    showModules(m_bibles);
    StatusLabel->setText(tr("%1 was added as the version %2.").arg(m_module, m_code));
    // The summary is empty when every verse found its place, and then no extra message is shown.
    const QString placement = m_output.placementSummary();
    if (!placement.isEmpty())
        m_prompt.information(this, tr("%1 was added as the version %2. ").arg(m_module, m_code) + placement);
    Q_EMIT versionsChanged();
}

void TFormVersions::cancelConversion()
{
    if (!m_converter)
        return;
    // The flag is set before kill so that the finished signal that follows reports a cancellation,
    // not a crash.
    m_cancelled = true;
    m_converter->kill();
}

void TFormVersions::reject()
{
    cancelConversion();
    QDialog::reject();
}

void TFormVersions::removeSelectedVersion()
{
    const QString code = selectedText(*VersionList, CodeColumn);
    if (code.isEmpty() || !m_added.modulesByCode().contains(code))
        return;
    // No is the default button, so pressing Enter keeps the version.
    QMessageBox question(QMessageBox::Question, tr("Remove Version"),
                         tr("Remove the version %1 from Vellamor? The SWORD module stays installed, and "
                            "can be added again.")
                             .arg(code),
                         QMessageBox::Yes | QMessageBox::No, this);
    question.setDefaultButton(QMessageBox::No);
    if (m_prompt.runDialog(question) != QMessageBox::Yes)
        return;
    const QDir target(m_writable.path());
    // The results of both removals are ignored; the entry is dropped from the settings whether or
    // not the files went.
    QFile::remove(target.filePath(versionTableName(code)));
    QFile::remove(target.filePath(code + QStringLiteral("bible.htm")));
    m_added.remove(code);
    fillVersionList();
    // Once its version row is gone, the module shows up again in the list of Bibles that can be
    // added.
    showModules(m_bibles);
    StatusLabel->setText(tr("The version %1 was removed.").arg(code));
    Q_EMIT versionsChanged();
}
