#pragma once

#include "richtextview.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QObject>
#include <QTextBlock>
#include <QTimer>
#include <QWidget>
#include <QtGlobal>

// A window's control found by its object name, as a test drives it; a missing
// one ends the test run with its name.
template <class T> T* child(const QObject* window, const char* name)
{
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("No child %s of %s", name, qPrintable(window->objectName()));
    return found;
}

// Picks an entry of a drop-down list as a user does: the list changes and says so.
inline void pick(QComboBox* list, int index)
{
    list->setCurrentIndex(index);
    Q_EMIT list->activated(index);
}

inline void pick(QComboBox* list, const QString& text)
{
    pick(list, list->findText(text));
}

// A double-click with the left button, delivered at once: the press that moves
// the current item, then the double-click itself.
inline void doubleClick(QWidget* widget, const QPoint& at)
{
    const QPointF global = widget->mapToGlobal(QPointF(at));
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                    QEvent::MouseButtonRelease}) {
        const bool down = type != QEvent::MouseButtonRelease;
        QMouseEvent event(type, QPointF(at), global, Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
}

// The timer's tick, now, as its timeout delivers it.
inline void tick(QTimer* timer)
{
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
}

// The text of a window's status panel, counted from 0.
inline QString statusText(const QWidget* window, int panel)
{
    return child<QLabel>(window, qPrintable(QStringLiteral("StatusPanel%1").arg(panel)))->text();
}

// Where a reader's text goes on after the verse: at the next verse's number, or
// at the closing line after the last. A blank line, the heading and a blank
// line stand before the first verse.
inline int verseLineEnd(const QWidget* reader, int verse)
{
    return child<RichTextView>(reader, "RxRichEdit1")->document()->findBlockByNumber(3 + verse).position();
}
