#pragma once

#include "query.h"

#include <QStringList>
#include <QWidget>

class QLineEdit;
class QListView;
class QStringListModel;
class WindowContext;

// A dictionary window: the headwords that contain the text typed into its search
// box, narrowed at every keystroke; a double-click shows the entry's article.
class TFormebd : public QWidget {
    Q_OBJECT

public:
    // A dictionary window; its search box takes the focus.
    explicit TFormebd(WindowContext& context);

    // The outer size a new dictionary window takes.
    static QSize frameSize() { return {309, 329}; }

    // Searches for the text as if it had been typed into the search box.
    void lookUp(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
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
