#pragma once

class QComboBox;

// Makes a drop-down list open as a list of at most ten rows with a scroll bar,
// under every style: some styles otherwise open it as tall as all its entries.
void showTenRows(QComboBox& list);
