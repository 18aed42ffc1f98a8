#pragma once

#include "query.h"

#include <QVector>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QMdiArea;
class QPushButton;
class QStatusBar;
class QTableView;
class SearchHost;
class SearchResultsModel;

// A search window: the verses of one version that contain all or any of up to
// five keywords, listed in a grid; a double-click opens one in a reader window.
class TFormSearch : public QWidget {
    Q_OBJECT

public:
    // Creates a search window in the area, centred and shown.
    static TFormSearch* open(SearchHost& host, QMdiArea& area);

    explicit TFormSearch(SearchHost& host, QWidget* parent = nullptr);

    void FormActivate();
    void BtnSearchClick();
    void StringGridResultsSelectCell(int row);
    void StringGridResultsDblClick();
    void Panel2Resize();

    QString statusText() const;
    SearchResultsModel* results() const { return m_results; }
    int resultBook(int row) const { return row > 0 && row <= ResultBooks.size() ? ResultBooks.at(row - 1) : 0; }

    QComboBox* ComboBoxVersion = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QComboBox* ComboBoxconjunction = nullptr;
    QPushButton* BtnSearch = nullptr;
    QWidget* Panel2 = nullptr;
    QTableView* StringGridResults = nullptr;
    QStatusBar* StatusBar1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* createPanel1();
    void createGrid();
    void FormCreate();
    QStringList keywords() const;
    void fillResults();

    SearchHost& m_host;
    Query QueryBible;
    SearchResultsModel* m_results = nullptr;
    QLabel* m_status = nullptr;
    // The book of each result row; the grid shows only the book's name.
    QVector<int> ResultBooks;
    int SelectedRow = 0;
};
