#pragma once

#include "query.h"

#include <QStringList>
#include <QWidget>

class DictionaryHost;
class QLineEdit;
class QListView;
class QMdiArea;
class QStringListModel;

// A dictionary window: the headwords that contain the text typed into its search
// box, narrowed at every keystroke; a double-click shows the entry's article.
class TFormebd : public QWidget {
    Q_OBJECT

public:
    // Creates a dictionary window in the area, centred and shown.
    static TFormebd* open(DictionaryHost& host, QMdiArea& area);

    explicit TFormebd(DictionaryHost& host, QWidget* parent = nullptr);

    void Edit1Change();
    void RxDBLookupList1DblClick();
    void FormActivate();

    QStringList words() const;

    QLineEdit* Edit1 = nullptr;
    QListView* RxDBLookupList1 = nullptr;

private:
    void fillList();

    DictionaryHost& m_host;
    Query Queryebd;
    QStringListModel* m_words = nullptr;
    QStringList m_links;
};
