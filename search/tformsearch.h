#pragma once

#include "verseref.h"

#include <QStringList>
#include <QVector>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class ResultGrid;
class SearchResultsModel;
class WindowContext;

// A search window: the verses of one version that contain all or any of up to
// five keywords, listed in a grid; a double-click asks for one in a reader window.
class TFormSearch : public QWidget {
    Q_OBJECT

public:
    // A search window offering the version; its first keyword box takes the focus.
    TFormSearch(WindowContext& context, const QString& version);

    // The outer size a new search window takes.
    static QSize frameSize() { return {588, 348}; }

    // Lists the versions there are now, keeping the chosen one where it remains.
    void refreshVersions();

Q_SIGNALS:
    // A result was double-clicked: a reader window is wanted at it, showing
    // where the keywords the result was found by stand.
    void openRequested(const VerseRef& passage, const QStringList& keywords);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* createPanel1();
    void createGrid();
    void showStatus(const QString& text);
    void FormCreate(const QString& version);
    void listVersions(const QString& chosen);
    void BtnSearchClick();
    void StringGridResultsSelectCell(int row);
    void StringGridResultsDblClick();
    void Panel2Resize();
    QStringList keywords() const;
    void readVersionAhead();

    WindowContext& m_context;
    QComboBox* ComboBoxVersion = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QComboBox* ComboBoxconjunction = nullptr;
    QPushButton* BtnSearch = nullptr;
    QWidget* Panel2 = nullptr;
    ResultGrid* StringGridResults = nullptr;
    SearchResultsModel* m_results = nullptr;
    QLabel* m_status = nullptr;
    int SelectedRow = 0;
};
