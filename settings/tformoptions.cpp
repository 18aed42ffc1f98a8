/*
 * Builds the Options dialog: a Display page with three font groups, a background colour and a live
 * sample, and an HTML Viewer page for the viewer program. Each time the dialog is to show,
 * FormActivate copies the kept style and viewer from the window context into m_style and the
 * controls, so it needs to run before the user edits. Each control then writes its one value into
 * m_style and redraws the sample. OK emits optionsAccepted with m_style and the viewer text, then
 * closes; Cancel closes and leaves the kept settings as they were.
 */
#include "tformoptions.h"

#include "colorcombobox.h"
#include "dropdownlist.h"
#include "filenameedit.h"
#include "windowcontext.h"

#include <QCheckBox>
#include <QFontComboBox>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <climits>

namespace {

// The viewer the page starts with, and the one Restore Default puts back.
const QString DefaultViewer = QStringLiteral("iexplore.exe");

void showFont(QLabel* sample, const StyledFont& font)
{
    // A QLabel draws its text in the WindowText colour.
    sample->setFont(font.font());
    QPalette colours = sample->palette();
    colours.setColor(QPalette::WindowText, font.color);
    sample->setPalette(colours);
}

} // namespace

TFormOptions::TFormOptions(const WindowContext& context, QWidget* parent)
    : QDialog(parent)
    , m_context(context)
{
    setObjectName(QStringLiteral("TFormOptions"));
    setWindowTitle(tr("Options"));

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setAccessibleName(tr("Options"));
    PageControl1->addTab(createDisplayPage(), tr("Display"));
    PageControl1->addTab(createViewerPage(), tr("HTML Viewer"));
    // Index 1 is the HTML Viewer page, so the dialog opens there.
    PageControl1->setCurrentIndex(1);

    auto* ButtonOK = new QPushButton(tr("OK"), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    // As the default button, OK is pressed by Enter in the dialog.
    ButtonOK->setDefault(true);
    connect(ButtonOK, &QPushButton::clicked, this, &TFormOptions::ButtonOKClick);
    auto* ButtonCancel = new QPushButton(tr("Cancel"), this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    connect(ButtonCancel, &QPushButton::clicked, this, &TFormOptions::ButtonCancelClick);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1, 1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetNoConstraint); // its size is set at each showing
}

QWidget* TFormOptions::createDisplayPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("TabDisplay"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(
        createFontGroup(tr("Book and Chapter"), QStringLiteral("Book"), GroupBoxBook, &DisplayStyle::PanelSampleBook));
    layout->addWidget(
        createFontGroup(tr("Verse Number"), QStringLiteral("Verse"), GroupBoxVerse, &DisplayStyle::PanelSampleVerse));
    layout->addWidget(
        createFontGroup(tr("Scripture Text"), QStringLiteral("Text"), GroupBoxText, &DisplayStyle::PanelSampleText));

    auto* background = new QHBoxLayout;
    auto* backgroundLabel = new QLabel(tr("Background Color: "), page);
    background->addWidget(backgroundLabel);
    ColorComboBoxBackground = new ColorComboBox(page);
    backgroundLabel->setBuddy(ColorComboBoxBackground);
    ColorComboBoxBackground->setObjectName(QStringLiteral("ColorComboBoxBackground"));
    // Background changes go straight into the working copy and the preview; the kept style is
    // untouched until OK.
    connect(ColorComboBoxBackground, &ColorComboBox::colorChanged, this, [this](const QColor& color) {
        m_style.PanelSample = color;
        showSamples();
    });
    background->addWidget(ColorComboBoxBackground, 1);
    layout->addLayout(background);

    PanelSample = new QFrame(page);
    PanelSample->setObjectName(QStringLiteral("PanelSample"));
    PanelSample->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // Without auto-fill, the frame would not paint the Window colour that showSamples sets.
    PanelSample->setAutoFillBackground(true);
    PanelSampleBook = new QLabel(tr("John 1"), PanelSample);
    PanelSampleBook->setObjectName(QStringLiteral("PanelSampleBook"));
    PanelSampleBook->setAlignment(Qt::AlignHCenter);
    PanelSampleVerse = new QLabel(QStringLiteral("1"), PanelSample);
    PanelSampleVerse->setObjectName(QStringLiteral("PanelSampleVerse"));
    PanelSampleText = new QLabel(tr("In the beginning was the Word..."), PanelSample);
    PanelSampleText->setObjectName(QStringLiteral("PanelSampleText"));
    auto* sample = new QGridLayout(PanelSample);
    // The heading spans both columns, and only the text column stretches, so the verse number
    // keeps its natural width.
    sample->addWidget(PanelSampleBook, 0, 0, 1, 2);
    sample->addWidget(PanelSampleVerse, 1, 0);
    sample->addWidget(PanelSampleText, 1, 1);
    sample->setColumnStretch(1, 1);
    layout->addWidget(PanelSample, 1);
    return page;
}

// Every control previews its one property at once; the style changes only on OK.
QWidget* TFormOptions::createFontGroup(const QString& caption, const QString& name, FontGroup& group,
                                       StyledFont DisplayStyle::*font)
{
    auto* box = new QGroupBox(caption, this);
    // Object names are built from the group's name, for example GroupBoxBook and FontComboBoxBook.
    box->setObjectName(QStringLiteral("GroupBox") + name);
    group.face = new QFontComboBox(box);
    group.face->setObjectName(QStringLiteral("FontComboBox") + name);
    group.face->setAccessibleName(tr("%1 font").arg(caption));
    group.face->setEditable(false); // only the faces installed
    showTenRows(*group.face);
    group.size = new QSpinBox(box);
    group.size->setObjectName(name == QLatin1String("Text") ? QStringLiteral("SpinEditFontSizetext")
                                                            : QStringLiteral("SpinEditFontSize") + name);
    group.size->setRange(INT_MIN, INT_MAX);
    group.bold = new QCheckBox(tr("Bold"), box);
    group.bold->setObjectName(QStringLiteral("CheckBoxBold") + name);
    group.italic = new QCheckBox(tr("Italic"), box);
    group.italic->setObjectName(QStringLiteral("CheckBoxItalic") + name);
    group.underline = new QCheckBox(tr("Underline"), box);
    group.underline->setObjectName(QStringLiteral("CheckBoxUnderline") + name);
    group.color = new ColorComboBox(box);
    group.color->setObjectName(QStringLiteral("ColorComboBox") + name);
    group.color->setAccessibleName(tr("%1 color").arg(caption));

    auto* grid = new QGridLayout(box);
    grid->addWidget(group.face, 0, 0, 1, 2);
    auto* sizeLabel = new QLabel(tr("Font Size:"), box);
    sizeLabel->setBuddy(group.size);
    group.size->setAccessibleName(tr("%1 font size").arg(caption));
    grid->addWidget(sizeLabel, 0, 2);
    grid->addWidget(group.size, 0, 3);
    grid->addWidget(group.bold, 1, 0);
    grid->addWidget(group.italic, 1, 1);
    grid->addWidget(group.underline, 1, 2);
    grid->addWidget(group.color, 1, 3);

    // change takes a setter and returns the slot: the slot applies the signal's value to
    // m_style.*font, this group's own font, and then redraws all the samples.
    const auto change = [this, font](auto apply) {
        return [this, font, apply](const auto& value) {
            apply(m_style.*font, value);
            showSamples();
        };
    };
    connect(group.face, &QFontComboBox::currentTextChanged, this, change([](StyledFont& f, const QString& face) {
                if (!face.isEmpty()) // a face the list lacks leaves the font's own
                    f.face = face;
            }));
    connect(group.size, &QSpinBox::valueChanged, this, change([](StyledFont& f, int size) { f.pointSize = size; }));
    connect(group.bold, &QCheckBox::toggled, this, change([](StyledFont& f, bool on) { f.bold = on; }));
    connect(group.italic, &QCheckBox::toggled, this, change([](StyledFont& f, bool on) { f.italic = on; }));
    connect(group.underline, &QCheckBox::toggled, this, change([](StyledFont& f, bool on) { f.underline = on; }));
    connect(group.color, &ColorComboBox::colorChanged, this,
            change([](StyledFont& f, const QColor& color) { f.color = color; }));
    return box;
}

QWidget* TFormOptions::createViewerPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("TabViewer"));
    auto* layout = new QVBoxLayout(page);
    auto* explanation =
        new QLabel(tr("Enter the filename of the application to be used for viewing viewing the dictionary and "
                      "commentaries. These documents are in html format, so this will usually be your web browser."),
                   page);
    explanation->setWordWrap(true);
    layout->addWidget(explanation);
    auto* fileNameLabel = new QLabel(tr("Filename:"), page);
    layout->addWidget(fileNameLabel);
    FilenameEdit1 = new FileNameEdit(m_context.prompt(), page);
    FilenameEdit1->setObjectName(QStringLiteral("FilenameEdit1"));
    FilenameEdit1->setFieldName(tr("HTML viewer program"));
    fileNameLabel->setBuddy(FilenameEdit1);
    // A starting text only: FormActivate replaces it with the kept viewer at each showing.
    FilenameEdit1->setText(DefaultViewer);
    layout->addWidget(FilenameEdit1);
    auto* ButtonRestore = new QPushButton(tr("&Restore Default"), page);
    ButtonRestore->setObjectName(QStringLiteral("ButtonRestore"));
    connect(ButtonRestore, &QPushButton::clicked, this, &TFormOptions::ButtonRestoreClick);
    auto* restoreRow = new QHBoxLayout;
    restoreRow->addWidget(ButtonRestore);
    restoreRow->addStretch();
    layout->addLayout(restoreRow);
    layout->addStretch();
    return page;
}

void TFormOptions::FormActivate()
{
    // The focus away from a button the last showing left it on, so that OK is the default.
    PageControl1->setFocus();
    // m_style is a copy, so what the controls change is dropped on Cancel, and the next showing
    // starts again from the kept settings.
    m_style = m_context.settings().style;
    FilenameEdit1->setText(m_context.settings().viewer);
    ColorComboBoxBackground->setColor(m_style.PanelSample);
    // Each control writes back what it is given: the samples keep these values.
    loadFontGroup(GroupBoxBook, m_style.PanelSampleBook);
    loadFontGroup(GroupBoxVerse, m_style.PanelSampleVerse);
    loadFontGroup(GroupBoxText, m_style.PanelSampleText);
    showSamples();
    // The standard size, or what the controls and the samples in the kept style
    // need; a larger preview shows what fits of it and leaves the size alone.
    // The hidden dialog lays nothing out: the samples' new needs are passed up by hand.
    for (QWidget* level = PanelSample; level != this; level = level->parentWidget())
        level->updateGeometry();
    setMinimumSize(minimumSizeHint());
    // Example: if the controls and samples need 400 by 450, the dialog opens at 400 by 450;
    // otherwise it opens at 349 by 417.
    resize(QSize(349, 417).expandedTo(minimumSize()));
}

void TFormOptions::loadFontGroup(const FontGroup& group, StyledFont font)
{
    // A face that is not installed shows the face drawn in its place; the style
    // keeps the stored name until the user picks another.
    int face = int(group.face->findText(font.face, Qt::MatchFixedString));
    if (face < 0) {
        // Blocking the signal stops the slot from writing the substitute family into m_style.
        const QSignalBlocker keepTheStoredName(group.face);
        // If even the drawn family is not listed, the index is -1 and the list shows no face.
        group.face->setCurrentIndex(int(group.face->findText(QFontInfo(font.font()).family(), Qt::MatchFixedString)));
    } else {
        group.face->setCurrentIndex(face);
    }
    // Each setter fires its slot, which writes the same value into m_style; because font is a
    // copy, the values still to be set stay as they were loaded.
    group.size->setValue(font.pointSize);
    group.bold->setChecked(font.bold);
    group.italic->setChecked(font.italic);
    group.underline->setChecked(font.underline);
    group.color->setColor(font.color);
}

// Redraws the background and the three samples from m_style alone; every control's slot calls it
// after each change.
void TFormOptions::showSamples()
{
    QPalette colours = PanelSample->palette();
    colours.setColor(QPalette::Window, m_style.PanelSample);
    PanelSample->setPalette(colours);
    showFont(PanelSampleBook, m_style.PanelSampleBook);
    showFont(PanelSampleVerse, m_style.PanelSampleVerse);
    showFont(PanelSampleText, m_style.PanelSampleText);
}

void TFormOptions::ButtonOKClick()
{
    // The signal goes out before accept(), so receivers take the style and viewer while the dialog
    // is still open; Cancel emits nothing.
    Q_EMIT optionsAccepted(m_style, FilenameEdit1->text());
    accept();
}

void TFormOptions::ButtonCancelClick()
{
    reject();
}

void TFormOptions::ButtonRestoreClick()
{
    // Only the field changes; the viewer is taken when OK is pressed.
    FilenameEdit1->setText(DefaultViewer);
}
