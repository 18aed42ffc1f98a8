#pragma once

#include "displaystyle.h"

#include <QDialog>

class ColorComboBox;
class FileNameEdit;
class WindowContext;
class QCheckBox;
class QFontComboBox;
class QFrame;
class QLabel;
class QSpinBox;
class QTabWidget;

// The options dialog: the fonts and colours of the text, with a preview, and the
// viewer program. It edits copies of the kept settings, which OK hands on.
class TFormOptions : public QDialog {
    Q_OBJECT

public:
    TFormOptions(const WindowContext& context, QWidget* parent = nullptr);

    // Loads the kept values; runs each time the dialog is shown.
    void FormActivate();

    // The style as the controls have made it so far.
    const DisplayStyle& sampleStyle() const { return m_style; }

Q_SIGNALS:
    // OK: the style and viewer to keep from now on.
    void optionsAccepted(const DisplayStyle& style, const QString& viewer);

private:
    // The controls of one font group, top row then bottom row.
    struct FontGroup {
        QFontComboBox* face = nullptr;
        QSpinBox* size = nullptr;
        QCheckBox* bold = nullptr;
        QCheckBox* italic = nullptr;
        QCheckBox* underline = nullptr;
        ColorComboBox* color = nullptr;
    };

    QWidget* createDisplayPage();
    QWidget* createViewerPage();
    QWidget* createFontGroup(const QString& caption, const QString& name, FontGroup& group,
                             StyledFont DisplayStyle::*font);
    // The font is a copy: the controls write into the sample while it loads.
    void loadFontGroup(const FontGroup& group, StyledFont font);
    void showSamples();
    void ButtonOKClick();
    void ButtonCancelClick();
    void ButtonRestoreClick();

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

    const WindowContext& m_context;
    DisplayStyle m_style;
};
