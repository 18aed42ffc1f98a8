#pragma once

class QComboBox;

// Makes a drop-down list open as a list of at most ten rows with a scroll bar,
// under every style: some styles otherwise open it as tall as all its entries.
void showTenRows(QComboBox& list);

// Makes the list's entries the numbers 1 to count, the first current; an entry
// costs nothing, where a list of items holds each number as an item of its own.
void showNumbers(QComboBox& list, int count);
