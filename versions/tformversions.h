#pragma once

#include "programdirectory.h"
#include "versioncatalogue.h"

#include <QDialog>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

class Prompt;
class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;

// Tools > Versions: the versions the program reads, and the SWORD Bibles on this
// machine that are not versions yet, which it adds by running the data builder
// as a separate process; the versions the user added can be removed again.
class TFormVersions : public QDialog {
    Q_OBJECT

public:
    TFormVersions(const ProgramDirectory& directory, const QString& dataBuilder, Prompt& prompt,
                  QWidget* parent = nullptr);
    ~TFormVersions() override;

    // The data builder beside the program, in a build tree or an installation.
    static QString dataBuilderBeside(const QString& programDirectory);

Q_SIGNALS:
    // A version was added or removed: every list of versions is out of date.
    void versionsChanged();

protected:
    void reject() override;

private:
    void createControls();
    void fillVersionList();
    void listModules();
    void showModules(const QList<SwordBible>& bibles);
    void updateButtons();

    void addSelectedModule();
    void readProgress();
    void conversionFinished(int exitCode, QProcess::ExitStatus status);
    void installConverted();
    void cancelConversion();
    void removeSelectedVersion();

    ProgramDirectory m_directory;
    ProgramDirectory m_writable;
    QString m_dataBuilder;
    Prompt& m_prompt;
    AddedVersions m_added;
    QList<SwordBible> m_bibles;

    QProcess* m_lister = nullptr;
    QProcess* m_converter = nullptr;
    std::unique_ptr<QTemporaryDir> m_staging;
    BuilderOutput m_output;
    QString m_module;
    QString m_code;
    bool m_cancelled = false;

    QTreeWidget* VersionList = nullptr;
    QTreeWidget* ModuleList = nullptr;
    QPushButton* ButtonAdd = nullptr;
    QPushButton* ButtonRemove = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonClose = nullptr;
    QProgressBar* ProgressBar = nullptr;
    QLabel* StatusLabel = nullptr;
};
