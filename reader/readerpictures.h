#pragma once

#include <QIcon>

// The pictures of the reader toolbar, drawn here so they scale with no files.
namespace ReaderPictures {

QIcon previousChapter(); // with its own disabled picture
QIcon nextChapter();     // with its own disabled picture
QIcon versionInformation();
QIcon dictionary();
QIcon conciseCommentary();
QIcon wholeCommentary();
QIcon thirdCommentary();

} // namespace ReaderPictures
