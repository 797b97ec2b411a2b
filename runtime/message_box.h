// A modal message box with the information icon and an OK button.
#pragma once

#include <QString>

// ShowMessageBox: shows text under the given title and waits until the user
// closes the box.
void ShowMessageBox(const QString& text, const QString& title);
