#pragma once

#include <QDialog>
#include <QUrl>

class QLabel;

// The About window: the program's name, version and picture, a verse, and two
// links, to the program's page and for e-mail. Made with the main window, kept
// hidden, and shown modally by its command, the same window each time.
class TFormAbout : public QDialog {
    Q_OBJECT

public:
    // The web link opens the page, the e-mail link writes to the address.
    TFormAbout(const QUrl& webPage, const QString& feedbackAddress, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QLayout* createHeading();
    QLabel* createLink(const QString& name, const QString& text, const QUrl& target);
    void RxLabel1Click();
    void RxLabel2Click();
    // Each serves both the pointer entering and leaving its link.
    void RxLabel1MouseEnter(bool inside);
    void RxLabel2MouseEnter(bool inside);
    static void lightUp(QLabel* link, bool inside);
    static void openLink(const QLabel* link);

    QLabel* RxLabel1 = nullptr;
    QLabel* RxLabel2 = nullptr;
};
