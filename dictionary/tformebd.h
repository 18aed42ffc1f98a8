#pragma once

#include "query.h"

#include <QStringList>
#include <QWidget>

class QLineEdit;
class QListView;
class QMdiArea;
class QStringListModel;
class WindowContext;

// A dictionary window: the headwords that contain the text typed into its search
// box, narrowed at every keystroke; a double-click shows the entry's article.
class TFormebd : public QWidget {
    Q_OBJECT

public:
    // Creates a dictionary window in the area, centred and shown.
    static TFormebd* open(WindowContext& context, QMdiArea& area);

    // Searches for the text as if it had been typed into the search box.
    void lookUp(const QString& text);
    // The headwords listed.
    QStringList words() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TFormebd(WindowContext& context);

    void Edit1Change();
    void RxDBLookupList1DblClick();
    void fillList();

    WindowContext& m_context;
    QLineEdit* Edit1 = nullptr;
    QListView* RxDBLookupList1 = nullptr;
    Query Queryebd;
    QStringListModel* m_words = nullptr;
    QStringList m_links;
};
