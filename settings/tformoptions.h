#pragma once

#include "displaystyle.h"

#include <QDialog>

class ColorComboBox;
class FileNameEdit;
class OptionsHost;
class Prompt;
class QCheckBox;
class QFontComboBox;
class QFrame;
class QLabel;
class QSpinBox;
class QTabWidget;

// The options dialog: the fonts and colours of the text, with a preview, and the
// viewer program. It edits copies, which OK hands to the main window.
class TFormOptions : public QDialog {
    Q_OBJECT

public:
    TFormOptions(OptionsHost& host, Prompt& prompt, QWidget* parent = nullptr);

    // Loads the main window's values; runs each time the dialog is shown.
    void FormActivate();
    void ButtonOKClick();
    void ButtonCancelClick();
    void ButtonRestoreClick();

    // The controls of one font group, top row then bottom row.
    struct FontGroup {
        QFontComboBox* face = nullptr;
        QSpinBox* size = nullptr;
        QCheckBox* bold = nullptr;
        QCheckBox* italic = nullptr;
        QCheckBox* underline = nullptr;
        ColorComboBox* color = nullptr;
    };

    const DisplayStyle& sampleStyle() const { return m_style; }

    QTabWidget* PageControl1 = nullptr;
    FontGroup GroupBoxBook;
    FontGroup GroupBoxVerse;
    FontGroup GroupBoxText;
    ColorComboBox* ColorComboBoxBackground = nullptr;
    FileNameEdit* FilenameEdit1 = nullptr;
    QFrame* PanelSample = nullptr;
    QLabel* PanelSampleBook = nullptr;
    QLabel* PanelSampleVerse = nullptr;
    QLabel* PanelSampleText = nullptr;

private:
    QWidget* createDisplayPage();
    QWidget* createViewerPage(Prompt& prompt);
    QWidget* createFontGroup(const QString& caption, const QString& name, FontGroup& group,
                             StyledFont DisplayStyle::*font);
    // The font is a copy: the controls write into the sample while it loads.
    void loadFontGroup(const FontGroup& group, StyledFont font);
    void showSamples();

    OptionsHost& m_host;
    DisplayStyle m_style;
};
