/*
 * Turns vertical mouse drags into dragged(dy) signals. A press records the global y, and each move
 * with the left button held reports the change since the last position.
 */
#include "splitterbar.h"

#include <QMouseEvent>

SplitterBar::SplitterBar(QWidget* parent)
    : QWidget(parent)
{
    setFixedHeight(2);
    setCursor(Qt::SizeVerCursor);
}

void SplitterBar::mousePressEvent(QMouseEvent* event)
{
    m_lastY = int(event->globalPosition().y());
}

void SplitterBar::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const int y = int(event->globalPosition().y());
    if (y != m_lastY)
        Q_EMIT dragged(y - m_lastY);
    m_lastY = y;
}
