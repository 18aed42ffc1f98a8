/*
 * Builds the About dialog: a fixed 409 by 254 window holding a heading (picture, name and
 * version), a framed verse, a note, two clickable labels used as links, a closing line and a Close
 * button. The links are plain QLabels whose events the dialog filters: entering or leaving
 * recolours a link, and releasing the mouse over it opens the address that createLink stored in
 * its "target" property. Each time the dialog shows, it recentres itself on its screen.
 */
#include "tformabout.h"

#include "busycursor.h"
#include "mainpictures.h"

#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Navy is a link's resting colour; LitLink is its colour while the pointer is over it.
const QColor Navy(0, 0, 128);
const QColor LitLink(0, 0, 255);

// Word wrap lets long or translated text break into lines within the dialog's fixed width instead
// of widening the label.
QLabel* wrappedLabel(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

// Without auto-fill, the white Window colour set in the palette would not be painted behind the
// picture.
QWidget* createPicturePanel(QWidget* parent)
{
    auto* Panel2 = new QLabel(parent);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFixedSize(133, 85);
    Panel2->setFrameStyle(QFrame::Box | QFrame::Plain);
    Panel2->setAutoFillBackground(true);
    QPalette white = Panel2->palette();
    white.setColor(QPalette::Window, Qt::white);
    Panel2->setPalette(white);
    Panel2->setAlignment(Qt::AlignCenter);
    Panel2->setPixmap(MainPictures::programPicture(72));
    return Panel2;
}

QWidget* createVersePanel(QWidget* parent)
{
    auto* Panel1 = wrappedLabel(QStringLiteral("Label3"),
                                TFormAbout::tr("All scripture is given by inspiration of God, and is profitable for "
                                               "doctrine, for reproof, for correction, for instruction in "
                                               "righteousness.  (2 Timothy 3:16)"),
                                parent);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setMargin(2);
    return Panel1;
}

} // namespace

// The e-mail link's target is the address behind "mailto:", so "a@b" becomes "mailto:a@b". The
// window flags ask for a title bar without the default buttons.
TFormAbout::TFormAbout(const QUrl& webPage, const QString& feedbackAddress, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("TFormAbout"));
    setWindowTitle(tr("About Vellamor"));
    setFixedSize(409, 254);
    // The 8-point font set on the dialog reaches every child. The heading and the links then
    // change their own copies of it.
    QFont font = this->font();
    font.setPointSize(8);
    setFont(font);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(2);
    layout->addLayout(createHeading());
    layout->addWidget(createVersePanel(this));
    layout->addWidget(wrappedLabel(QStringLiteral("Label4"),
                                   tr("Vellamor is free to share. We welcome your comments or questions."), this));
    RxLabel1 = createLink(QStringLiteral("RxLabel1"), tr("The Vellamor page"), webPage);
    RxLabel2 =
        createLink(QStringLiteral("RxLabel2"), feedbackAddress, QUrl(QStringLiteral("mailto:") + feedbackAddress));
    layout->addWidget(RxLabel1);
    layout->addWidget(RxLabel2);
    auto* Label5 = new QLabel(tr("May God bless you!"), this);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setAlignment(Qt::AlignHCenter);
    layout->addWidget(Label5);
    // The stretch takes the spare height, so the Close button stays at the bottom.
    layout->addStretch();

    auto* Button1 = new QPushButton(tr("Close"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setFixedSize(81, 27);
    Button1->setDefault(true);
    // Rejecting only hides the dialog, so the same window can be shown again.
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(Button1, 0, Qt::AlignRight);
}

QLayout* TFormAbout::createHeading()
{
    auto* Label7 = new QLabel(QStringLiteral("Vellamor"), this);
    Label7->setObjectName(QStringLiteral("Label7"));
    QFont title = Label7->font();
    title.setPointSize(12);
    Label7->setFont(title);
    auto* Label10 = new QLabel(tr("Version %1").arg(QStringLiteral(VELLAMOR_VERSION)), this);
    Label10->setObjectName(QStringLiteral("Label10"));
    auto* names = new QVBoxLayout;
    names->addWidget(Label7, 0, Qt::AlignRight);
    names->addWidget(Label10, 0, Qt::AlignRight);
    names->addStretch();
    auto* heading = new QHBoxLayout;
    heading->addWidget(createPicturePanel(this));
    // Stretch factor 1 gives the spare width to the name column, whose labels then sit at the
    // right edge.
    heading->addLayout(names, 1);
    return heading;
}

QLabel* TFormAbout::createLink(const QString& name, const QString& text, const QUrl& target)
{
    auto* link = new QLabel(text, this);
    link->setObjectName(name);
    link->setAlignment(Qt::AlignHCenter);
    link->setToolTip(target.toString());
    // openLink reads this property back. The tooltip shows the full address, including any
    // "mailto:".
    link->setProperty("target", target);
    link->setCursor(Qt::PointingHandCursor);
    QFont bold = link->font();
    bold.setBold(true);
    link->setFont(bold);
    // Starts the link navy before any pointer has entered it.
    lightUp(link, false);
    link->installEventFilter(this);
    return link;
}

// Enter and Leave recolour the link and still pass on to QDialog. Only the mouse release opens the
// link, so a press alone does nothing.
bool TFormAbout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != RxLabel1 && watched != RxLabel2)
        return QDialog::eventFilter(watched, event);
    const bool first = watched == RxLabel1;
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        const bool inside = event->type() == QEvent::Enter;
        if (first)
            RxLabel1MouseEnter(inside);
        else
            RxLabel2MouseEnter(inside);
    } else if (event->type() == QEvent::MouseButtonRelease) {
        if (first)
            RxLabel1Click();
        else
            RxLabel2Click();
        // Consuming the release keeps the label from handling it a second time.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TFormAbout::RxLabel1Click()
{
    openLink(RxLabel1);
}

void TFormAbout::RxLabel2Click()
{
    openLink(RxLabel2);
}

void TFormAbout::RxLabel1MouseEnter(bool inside)
{
    lightUp(RxLabel1, inside);
}

void TFormAbout::RxLabel2MouseEnter(bool inside)
{
    lightUp(RxLabel2, inside);
}

// The colour is changed on a copy of the label's palette, because it only works once the copy is
// set back.
void TFormAbout::lightUp(QLabel* link, bool inside)
{
    QPalette colours = link->palette();
    colours.setColor(QPalette::WindowText, inside ? LitLink : Navy);
    link->setPalette(colours);
}

// The desktop opens the address in its own browser or mail program; what comes
// of it is the desktop's to tell.
void TFormAbout::openLink(const QLabel* link)
{
    // The busy cursor lasts only for the openUrl call. Its result is not checked.
    BusyCursor busy;
    QDesktopServices::openUrl(link->property("target").toUrl());
}

// Centred on the screen each time it shows.
void TFormAbout::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The screen can be null, and then the window stays where it is. frameGeometry includes the
    // title bar, so the whole frame is centred: a 411 by 280 frame on an available area of 1920 by
    // 1040 at the origin gets its top-left at (754, 380).
    if (const QScreen* screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}
