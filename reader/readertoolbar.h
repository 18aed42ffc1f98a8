#pragma once

#include <QList>
#include <QWidget>

class QIcon;
class QKeyEvent;
class SpeedButton;

// The reader's toolbar panel: a row of 80 x 50 buttons that shrink with the
// panel when the splitter below it makes it lower than 51 pixels.
class ReaderToolbar : public QWidget {
    Q_OBJECT

public:
    ReaderToolbar(int height, QWidget* parent);

    // A button at the end of the row; an "&" in the caption marks its access key.
    SpeedButton* addButton(const QString& name, const QString& caption, const QString& hint, const QIcon& picture);

    // The enabled button whose access key is the key pressed (Alt and a letter), if any.
    SpeedButton* buttonOfAccessKey(const QKeyEvent& key) const;

Q_SIGNALS:
    // The height every reader's toolbar takes from now on.
    void heightChanged(int height);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PanelToolbarResize();

    QList<SpeedButton*> m_buttons;
};
