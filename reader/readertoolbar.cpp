/*
 * A fixed-height toolbar panel that holds SpeedButtons in a row and sizes them to its height.
 * addButton() places each new button in the next slot. resizeEvent() recomputes every button's
 * size and announces the panel height through heightChanged.
 */
#include "readertoolbar.h"

#include "speedbutton.h"

#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>

ReaderToolbar::ReaderToolbar(int height, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PanelToolbar"));
    // Sized before the window first shows, so its first layout keeps the shared height.
    setFixedHeight(height);
}

SpeedButton* ReaderToolbar::addButton(const QString& name, const QString& caption, const QString& hint,
                                      const QIcon& picture)
{
    auto* button = new SpeedButton(this);
    button->setObjectName(name);
    button->setText(caption);
    button->setToolTip(hint);
    button->setIcon(picture);
    // Placed at full size at first; the next resize sets the size that fits the panel.
    button->setGeometry(int(m_buttons.size()) * 80, 0, 80, 50);
    m_buttons.append(button);
    return button;
}

SpeedButton* ReaderToolbar::buttonOfAccessKey(const QKeyEvent& key) const
{
    // Compares the key and its modifiers with each enabled button's mnemonic, Alt with the letter
    // after "&". The first match in row order wins.
    const QKeySequence pressed(key.keyCombination());
    for (SpeedButton* button : m_buttons) {
        if (button->isEnabled() && QKeySequence::mnemonic(button->text()) == pressed)
            return button;
    }
    return nullptr;
}

void ReaderToolbar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PanelToolbarResize();
}

void ReaderToolbar::PanelToolbarResize()
{
    const int panelHeight = height();
    for (int k = 0; k < m_buttons.size(); ++k) {
        SpeedButton* button = m_buttons.at(k);
        QSize size = button->size();
        // At height 1 or less a button keeps its width at height 1. From 51 up it is 80 by 50. In
        // between, a panel 30 pixels high gives 59 by 29: one pixel lower than the panel and 29
        // pixels wider than that height.
        if (panelHeight <= 1)
            size.setHeight(1);
        else if (panelHeight >= 51)
            size = QSize(80, 50);
        else
            size = QSize(panelHeight + 29, panelHeight - 1);
        button->setGeometry(k * size.width(), 0, size.width(), size.height());
    }
    // Emitted on every resize, even when the height has not changed.
    Q_EMIT heightChanged(panelHeight);
}
